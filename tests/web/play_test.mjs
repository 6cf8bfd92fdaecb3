// The browser build played for real in headless Chromium, on a phone-sized landscape screen with
// touch: the tutorial declined, room 01 played to its exit by taps at stage coordinates, then the
// page reloaded with the network gone (the service worker serves it), the phone turned upright
// and level 2 found open, by the mouse this time; and the page's visibility as the game's
// deactivate and activate. Any
// error on the page fails the test. The game's rules are tested natively; this shows the input
// mapping, the drawing loop, the store and the offline page.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  collectErrors, kTestTimeout, nextFrame, pagePoint, play, servedSiteAndChromium, stageCentre,
  waitForScene, waitForServiceWorker,
} from "./browser.mjs";

// The walkthrough of tests/walkthroughs/tutorial_declined.txt: each tap and what it shows.
const declineTutorial = [
  ["play_btn", { scene: 9 }],
  ["selectlvl_btn1", { scene: 19 }],
  ["tut_btn0", {}],
  ["tut_no", { scene: 20 }],
];
const room01 = [
  ["s01_goright", { scene: 21 }],
  ["s01_gethammer", { scene: 22 }],
  ["s01_back1", { scene: 20 }],
  ["s01_goleft", { scene: 23 }],
  ["s01_getbox", { scene: 24 }],
  ["s01_back1", { scene: 20 }],
  ["s01_box", { overlay: 2 }],
  ["s01_hammer", { overlay: 2 }],
  ["s01_usehammer", { overlay: 3 }],
  ["s01_getkey2", { overlay: 0 }],
  ["s01_godoor", { scene: 25 }],
  ["s01_key2", { scene: 25 }],
  ["s01_opendoor", { scene: 26 }],
  ["s01_endlevel", { scene: 28 }],
];

const site = servedSiteAndChromium();

async function canvasSize(page) {
  return page.evaluate(() => {
    const stage = document.getElementById("stage");
    return [stage.width, stage.height];
  });
}

test("room 01 played by touch opens level 2, which an offline reload still has",
     { timeout: kTestTimeout }, async () => {
  const context = await site.browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const errors = collectErrors(page);

  await page.goto(site.server.url);
  await waitForScene(page, 5);
  // Drawn at the device's pixels, not the page's.
  assert.deepEqual(await canvasSize(page), [844 * 3, 390 * 3]);

  await play(page, declineTutorial, "touch");
  // The first touch opened the sound, and the music begun before it plays.
  assert.equal(await page.evaluate(() => Module.rl.audio.state), "running");
  const music = await page.evaluate(() => [...Module.rl.playing.values()]
    .some((playback) => playback.source && playback.repeats > 1));
  assert.ok(music);
  await play(page, room01, "touch");
  assert.match(await page.evaluate(() => localStorage.getItem("myStuff")), /^level02=true$/m);

  await waitForServiceWorker(page);
  await context.setOffline(true);
  await page.reload();
  await waitForScene(page, 5);
  // Turned upright: the stage follows, at the top of the screen.
  await page.setViewportSize({ width: 390, height: 844 });
  await nextFrame(page);
  assert.deepEqual(await canvasSize(page), [390 * 3, 844 * 3]);
  await play(page, [["play_btn", { scene: 9 }], ["selectlvl_btn2", { scene: 28 }]], "mouse");

  assert.deepEqual(errors, []);
  await context.close();
});

// A touch-down lets the page open nothing (only the lift does), and the lift a few seconds before
// has stopped counting by then: the player lingered over the list.
test("a walkthrough touched on the list opens once the finger lifts",
     { timeout: kTestTimeout }, async () => {
  const context = await site.browser.newContext({
    viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.addInitScript(() => {
    window.opened = [];
    window.open = (...asked) => {
      window.opened.push([...asked, navigator.userActivation.isActive]);
      return null;
    };
  });
  await page.goto(site.server.url);
  await waitForScene(page, 5);
  await play(page, [["options_btn", { scene: 6 }], ["walkthroughs_btn", { scene: 10 }]], "touch");
  // Found before the wait: what the test asks of the page counts as the player's doing.
  const [x, y] = await pagePoint(page, await stageCentre(page, "selectwth_btn01"));
  await page.waitForTimeout(5500);
  await page.touchscreen.tap(x, y);
  await page.waitForFunction(() => window.opened.length > 0);
  assert.deepEqual(await page.evaluate(() => window.opened),
                   [["https://roomlock.example/walkthrough/level01", "_blank", "noopener", true]]);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a page sent to the background goes quiet and comes back at the game's volume",
     { timeout: kTestTimeout }, async () => {
  const page = await site.browser.newPage();
  const errors = collectErrors(page);
  await page.goto(site.server.url);
  await waitForScene(page, 5);
  const volumeWhenHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState",
                          { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    return Module.rl.volume;
  }, hidden);
  assert.equal(await volumeWhenHidden(true), 0);
  assert.ok(Math.abs(await volumeWhenHidden(false) - 0.6) < 1e-6);
  assert.deepEqual(errors, []);
  await page.close();
});

test("the page can be installed: its manifest reads and nothing but the private window stops it",
     { timeout: kTestTimeout }, async () => {
  const page = await site.browser.newPage();
  const errors = collectErrors(page);
  await page.goto(site.server.url);
  await waitForServiceWorker(page);
  const session = await page.context().newCDPSession(page);
  const manifest = await session.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  // Every browser context Playwright makes is a private one, which Chromium never installs from.
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"),
                   []);
  assert.deepEqual(errors, []);
  await page.close();
});
