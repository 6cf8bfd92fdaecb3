// The service worker in headless Chromium: a first visit moves each file of the game once (the
// worker keeps what the page fetched instead of downloading it again) and leaves every file it
// needs offline in its cache; a new build replaces them. The server counts what it sends.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before, test } from "node:test";

import {
  collectErrors, kTestTimeout, launchChromium, serveSite, siteDir, waitForScene,
  waitForServiceWorker,
} from "./browser.mjs";

let browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
});

// A copy of the site that a test may change, served until the test ends.
async function servedCopy(t) {
  const dir = mkdtempSync(`${tmpdir()}/roomlock-site-`);
  cpSync(siteDir, dir, { recursive: true });
  const server = await serveSite({ dir, answers: true });
  t.after(() => {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  });
  return { dir, server };
}

// What the worker's cache answers for each file it keeps, read from the page.
function keptFiles(page) {
  return page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith("roomlock-"));
    const cache = await caches.open(names[0]);
    const kept = {};
    for (const request of await cache.keys())
      kept[new URL(request.url).pathname] = await (await cache.match(request)).text();
    return { names, kept };
  });
}

test("a first visit moves each file once and keeps all the game needs offline",
     { timeout: kTestTimeout }, async (t) => {
  const { dir, server } = await servedCopy(t);
  const context = await browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.goto(server.url);
  await waitForScene(page, 5);
  await waitForServiceWorker(page);

  const whole = new Map();
  for (const answer of server.answers.filter((a) => a.status === 200))
    whole.set(answer.path, (whole.get(answer.path) ?? 0) + 1);
  assert.deepEqual([...whole].filter(([, times]) => times > 1), []);
  const { kept } = await keptFiles(page);
  for (const file of ["/", "/roomlock.js", "/roomlock.wasm", "/manifest.webmanifest",
                      "/icon-maskable-512.png", "/comfortaa-bold.woff2"])
    assert.ok(file in kept, `${file} is kept`);
  assert.equal(kept["/"], readFileSync(`${dir}/index.html`, "utf8"));
  assert.deepEqual(errors, []);
});

test("a new build replaces every kept file", { timeout: kTestTimeout }, async (t) => {
  const { dir, server } = await servedCopy(t);
  const context = await browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForServiceWorker(page);

  // The new build: another page, another worker. Written a moment later than the first, as a
  // build always is, so the server's dates tell the files apart.
  const later = new Date(Date.now() + 10000);
  const newPage = readFileSync(`${dir}/index.html`, "utf8") + "<!-- the next build -->\n";
  writeFileSync(`${dir}/index.html`, newPage);
  const worker = readFileSync(`${dir}/service-worker.js`, "utf8")
    .replace(/^const VERSION = ".*";$/m, 'const VERSION = "next";');
  writeFileSync(`${dir}/service-worker.js`, worker);
  for (const file of ["index.html", "service-worker.js"]) utimesSync(`${dir}/${file}`, later, later);

  await page.reload();
  // A browser looks for a new worker after a navigation when it sees fit (Chromium waits until
  // the old one is idle, seconds or more); a player's next visit finds it. The test asks at once.
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  const until = Date.now() + 30000;
  while ((await keptFiles(page)).names.join() !== "roomlock-next") {
    assert.ok(Date.now() < until, "the new build's worker never took over");
    await page.waitForTimeout(100);
  }
  const { kept } = await keptFiles(page);
  assert.equal(kept["/"], newPage);
});
