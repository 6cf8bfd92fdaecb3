// What the browser test and the browser benchmark share: the built site served on a free port of
// 127.0.0.1, Debian's Chromium from PATH driven headless, and the game's own hooks on the page
// (Module.rl: the scene shown, where an object is).
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const root = fileURLToPath(new URL("../..", import.meta.url));
// The native build (build/) and the browser build (build-web/, its page in build-web/site).
export const buildDir = `${root}build`;
export const webBuildDir = `${root}build-web`;
export const siteDir = `${webBuildDir}/site`;

// A page that hangs (waiting for a scene that never comes) fails its test, not the whole run.
export const kTestTimeout = 120000;

// Serves `dir` (build-web/site, which scripts/build-web.sh makes) until close(). With `answers`,
// every answer the server gives is listed in `answers` as it goes: { status, path, bytes }.
export async function serveSite({ dir = siteDir, answers = false } = {}) {
  const server = spawn("python3",
                       [`${root}scripts/serve_web.py`, dir, "0", ...(answers ? ["--answers"] : [])],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const lines = createInterface({ input: server.stdout });
  const [line] = await Promise.race([
    once(lines, "line"),
    once(server, "exit").then(([code]) => { throw new Error(`serve_web.py exited with ${code}`); }),
  ]);
  const given = [];
  lines.on("line", (answer) => {
    const [, status, path, bytes] = answer.split(" ");
    given.push({ status: Number(status), path, bytes: Number(bytes) });
  });
  return { url: line.trim(), answers: given, close: () => server.kill() };
}

export async function launchChromium() {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({ executablePath, headless: true });
}

// The site served and Chromium launched for the tests of one file, both closed after them:
// `site.server` and `site.browser` once the file's tests run.
export function servedSiteAndChromium() {
  const site = {};
  before(async () => {
    site.server = await serveSite();
    site.browser = await launchChromium();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
  });
  return site;
}

// Every error the page reports, on its console or thrown, and every request that failed.
export function collectErrors(page) {
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => errors.push(`page: ${error.message}`));
  page.on("requestfailed", (request) =>
    errors.push(`request: ${request.url()} ${request.failure()?.errorText}`));
  return errors;
}

// Resolves once the game has had a frame to draw what it last changed.
export async function nextFrame(page) {
  await page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(done));
  }));
}

// Once the service worker has cached the game and taken charge of the page.
export async function waitForServiceWorker(page, timeout = 30000) {
  try {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                               { timeout });
  } catch (error) {
    throw new Error("the service worker never took charge of the page: could it fetch every " +
                    "file it keeps?", { cause: error });
  }
}

export async function waitForScene(page, scene, timeout = 30000) {
  await page.waitForFunction((n) => window.Module?.rl?.scene === n, scene, { timeout });
}

export async function waitForOverlay(page, state, timeout = 15000) {
  await page.waitForFunction((n) => (window.Module?.rl?.overlay ?? 0) === n, state, { timeout });
}

// The centre of the shown, tappable object `name` in stage units (1280 x 720), once there is one.
export async function stageCentre(page, name, timeout = 15000) {
  const handle = await page.waitForFunction((n) => window.Module?.rl?.where?.(n), name,
                                            { timeout });
  return handle.jsonValue();
}

// Where stage point (x, y) is on the page, in CSS pixels: the stage fills the canvas's box as far
// as its aspect allows, centred across and aligned to the top. Worked out here from the box alone,
// so a tap checks the game's own mapping rather than repeating it.
export async function pagePoint(page, [x, y]) {
  const box = await page.locator("#stage").boundingBox();
  const scale = Math.min(box.width / 1280, box.height / 720);
  return [box.x + (box.width - 1280 * scale) / 2 + x * scale, box.y + y * scale];
}

// Taps each object where the stage model has it, by touch or the mouse, and waits for what the
// tap should show.
export async function play(page, steps, input) {
  for (const [name, shows] of steps) {
    const [x, y] = await pagePoint(page, await stageCentre(page, name));
    if (input === "touch") await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
    try {
      if (shows.scene !== undefined) await waitForScene(page, shows.scene);
      if (shows.overlay !== undefined) await waitForOverlay(page, shows.overlay);
    } catch (error) {
      const now = await page.evaluate(() => [Module.rl.scene, Module.rl.overlay ?? 0]);
      throw new Error(`a tap on ${name} at (${x}, ${y}) did not show ${JSON.stringify(shows)}: ` +
                      `scene ${now[0]}, close-up ${now[1]}`, { cause: error });
    }
  }
}
