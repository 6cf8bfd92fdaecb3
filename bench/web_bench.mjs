// Figures of the browser build: the files of the site, as they are and gzipped; what a first
// visit in headless Chromium moves, counted by the server (each answer, and the files asked for
// more than once: the page's own fetches and the service worker's keeping them for offline
// play); the time from navigation to the first drawn frame, on a first visit (nothing cached)
// and on a later one (served by the service worker), medians of five; and the main thread's busy
// time over 10 s idle on the main menu. Then the same game on a cheap phone's terms: a landscape
// phone screen at twice the pixels, the processor slowed four times, the first frame and the time
// from a finger's lift to the drawn answer: into the level select, the busiest menu, and back,
// twice (the first touch also opens the sound), then between room 01's main view and its
// right-hand view, twice each way, once the views one tap away are drawn ahead: the first of
// these shows the right-hand view for the first time.
//   node bench/web_bench.mjs [SITE]   (after scripts/build-web.sh; bench/web_bench.sh does both)
// SITE is another build's site folder, to set this one's figures beside.
import { readdirSync, readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import {
  launchChromium, pagePoint, play, serveSite, siteDir, stageCentre, waitForScene,
  waitForServiceWorker,
} from "../tests/web/browser.mjs";

const site = process.argv[2] ?? siteDir;
const kRuns = 5;
const kTargetGzip = 400 * 1024;
const kTargetFirstVisitGzip = 300 * 1024;
const kTargetFirstFrameMs = 500;
const kCheapPhoneSlowdown = 4;

function kind(file) {
  if (file.endsWith(".wasm")) return "wasm";
  if (file === "roomlock.js") return "js";
  if (file.endsWith(".woff2")) return "fonts";
  if (file.endsWith(".png") || file.endsWith(".svg")) return "icons";
  return "page";
}

const gzipped = (file) => gzipSync(readFileSync(`${site}/${file}`), { level: 9 }).length;

function transferSizes() {
  const totals = new Map();
  for (const file of readdirSync(site).sort()) {
    const bytes = readFileSync(`${site}/${file}`);
    const sum = totals.get(kind(file)) ?? { raw: 0, gzip: 0, files: [] };
    sum.raw += bytes.length;
    sum.gzip += gzipSync(bytes, { level: 9 }).length;
    sum.files.push(file);
    totals.set(kind(file), sum);
  }
  return totals;
}

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation start to the game's "first-frame" mark, in ms.
async function firstFrame(page) {
  const handle = await page.waitForFunction(
    () => performance.getEntriesByName("first-frame")[0]?.startTime, null, { timeout: 10000 });
  return handle.jsonValue();
}

async function firstFrameTimes(browser, url) {
  const cold = [];
  const warm = [];
  for (let run = 0; run < kRuns; run++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(url);
    cold.push(await firstFrame(page));
    await waitForServiceWorker(page);
    await page.reload();
    warm.push(await firstFrame(page));
    await context.close();
  }
  return { cold, warm };
}

// The page's main-thread task time over `seconds` idle on the main menu, as a share of the time.
async function idleBusy(browser, url, seconds) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.rl?.scene === 5, null, { timeout: 15000 });
  const session = await page.context().newCDPSession(page);
  await session.send("Performance.enable");
  const taskSeconds = async () => (await session.send("Performance.getMetrics")).metrics
    .find((metric) => metric.name === "TaskDuration").value;
  const before = await taskSeconds();
  await page.waitForTimeout(seconds * 1000);
  const busy = (await taskSeconds()) - before;
  await page.close();
  return busy / seconds;
}

// From the lift of a touch on `name` to the frame that shows `scene`, timed in the page: the
// lift's time, then the second animation frame after the scene changed (the game draws in the
// first). The page listens for the lift before the finger goes down: slowed four times, it may
// not have run the listening yet when a tap it was sent alongside arrives.
async function tapToFrame(page, name, scene) {
  const [x, y] = await pagePoint(page, await stageCentre(page, name));
  await page.evaluate((n) => {
    window.answered = new Promise((done) => {
      addEventListener("pointerup", () => {
        const lifted = performance.now();
        const frame = () => {
          if (Module.rl.scene !== n) return requestAnimationFrame(frame);
          requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - lifted)));
        };
        frame();
      }, { capture: true, once: true });
    });
  }, scene);
  await page.touchscreen.tap(x, y);
  // A tap that never shows its scene fails the run, saying where the game stood.
  let timer;
  const late = new Promise((done) => { timer = setTimeout(done, 10000); }).then(async () => {
    const shown = await page.evaluate(() => Module.rl.scene);
    throw new Error(`a tap on ${name} showed no scene ${scene} in 10 s: scene ${shown}`);
  });
  try {
    return await Promise.race([page.evaluate(() => window.answered), late]);
  } finally {
    clearTimeout(timer);
  }
}

// A first visit on a fresh browser profile, until the service worker has the page in its charge
// and the browser has asked for what it wanted besides (the manifest's icons): the bytes of every
// answer the server gave, what they would be gzipped, and the files it sent whole more than once.
async function firstVisitMoves(browser) {
  const server = await serveSite({ dir: site, answers: true });
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await waitForServiceWorker(page);
    await page.waitForTimeout(2000);
    await context.close();
    const file = (path) => (path === "/" ? "index.html" : path.slice(1).split("?")[0]);
    const whole = server.answers.filter((a) => a.status === 200);
    const times = new Map();
    for (const a of whole) times.set(file(a.path), (times.get(file(a.path)) ?? 0) + 1);
    return {
      answers: server.answers.length,
      bytes: server.answers.reduce((sum, a) => sum + a.bytes, 0),
      gzip: whole.reduce((sum, a) => sum + gzipped(file(a.path)), 0),
      twice: [...times].filter(([, n]) => n > 1).map(([f, n]) => `${f} x${n}`),
      notModified: server.answers.filter((a) => a.status === 304).length,
    };
  } finally {
    server.close();
  }
}

// Once the game has drawn the views one tap away (a build that draws none ahead has none to wait
// for), and a moment more for the page to settle.
async function viewsDrawnAhead(page) {
  await page.waitForFunction(() => (window.Module?.rl?.ahead ?? 0) === 0, null, { timeout: 30000 });
  await page.waitForTimeout(300);
}

async function cheapPhone(browser, url) {
  const first = [];
  const firstTap = [];  // opens the sound as well, and draws the level select for the first time
  const taps = [];
  // In room 01, between its main view and its right-hand view: the first showing of the
  // right-hand view, then the taps after it.
  const firstView = [];
  const views = [];
  for (let run = 0; run < kRuns; run++) {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: kCheapPhoneSlowdown });
    await page.goto(url);
    first.push(await firstFrame(page));
    await waitForScene(page, 5);
    firstTap.push(await tapToFrame(page, "play_btn", 9));
    taps.push(await tapToFrame(page, "backmm_btn", 5));
    taps.push(await tapToFrame(page, "play_btn", 9));
    taps.push(await tapToFrame(page, "backmm_btn", 5));
    await play(page, [["play_btn", { scene: 9 }], ["selectlvl_btn1", { scene: 19 }],
                      ["tut_btn0", {}], ["tut_no", { scene: 20 }]], "touch");
    for (let pair = 0; pair < 2; pair++) {
      await viewsDrawnAhead(page);
      (pair === 0 ? firstView : views).push(await tapToFrame(page, "s01_goright", 21));
      await viewsDrawnAhead(page);
      views.push(await tapToFrame(page, "s01_back1", 20));
    }
    await context.close();
  }
  return { first, firstTap, taps, firstView, views };
}

const totals = transferSizes();
let raw = 0;
let gzip = 0;
for (const [name, sum] of totals) {
  raw += sum.raw;
  gzip += sum.gzip;
  console.log(`${name.padEnd(6)} ${kb(sum.raw).padStart(9)} raw ${kb(sum.gzip).padStart(9)} ` +
              `gzip  (${sum.files.join(", ")})`);
}
console.log(`total  ${kb(raw).padStart(9)} raw ${kb(gzip).padStart(9)} gzip  ` +
            `(target ${kb(kTargetGzip)} gzip: ${gzip <= kTargetGzip ? "met" : "MISSED"})`);

const server = await serveSite({ dir: site });
const browser = await launchChromium();
try {
  const moved = await firstVisitMoves(browser);
  const once = moved.twice.length === 0;
  const movedMet = once && moved.gzip <= kTargetFirstVisitGzip ? "met" : "MISSED";
  console.log(`first visit moves ${kb(moved.bytes)} in ${moved.answers} answers ` +
              `(${moved.notModified} of them "not modified"), ${kb(moved.gzip)} as gzip; ` +
              `files sent whole more than once: ${once ? "none" : moved.twice.join(", ")} ` +
              `(target each file once, ${kb(kTargetFirstVisitGzip)} gzip: ${movedMet})`);
  const { cold, warm } = await firstFrameTimes(browser, server.url);
  const show = (times) => times.map((t) => t.toFixed(0)).join(" ");
  const worst = Math.max(median(cold), median(warm));
  const met = worst <= kTargetFirstFrameMs ? "met" : "MISSED";
  console.log(`first frame after navigation: first visit ${median(cold).toFixed(0)} ms ` +
              `(runs: ${show(cold)}), later visit ${median(warm).toFixed(0)} ms ` +
              `(runs: ${show(warm)}) (target ${kTargetFirstFrameMs} ms: ${met})`);
  const busy = await idleBusy(browser, server.url, 10);
  console.log(`idle on the main menu: the page's main thread busy ${(busy * 100).toFixed(2)} % ` +
              "of the time over 10 s");
  const phone = await cheapPhone(browser, server.url);
  console.log(`a cheap phone (844 x 390 at 2x, processor ${kCheapPhoneSlowdown} times slower): ` +
              `first frame ${median(phone.first).toFixed(0)} ms (runs: ${show(phone.first)}), ` +
              `lift to drawn answer: the first touch ${median(phone.firstTap).toFixed(0)} ms ` +
              `(runs: ${show(phone.firstTap)}), later ones ${median(phone.taps).toFixed(0)} ms ` +
              `(taps: ${show(phone.taps)}); a view change in room 01, to a view shown for the ` +
              `first time ${median(phone.firstView).toFixed(0)} ms (runs: ${show(phone.firstView)}), ` +
              `later ones ${median(phone.views).toFixed(0)} ms (taps: ${show(phone.views)}) ` +
              `(target 100 ms: ${Math.max(...phone.firstView, median(phone.views)) < 100
                ? "met" : "MISSED"})`);
} finally {
  await browser.close();
  server.close();
}
