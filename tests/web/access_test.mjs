// The game played without the canvas: by the page's accessibility tree (its buttons found by
// their accessible names, as a screen reader finds them) and the keyboard alone. Each step
// presses Enter or Space on a named button, or Escape; the live region must have told what a
// player would have seen.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  collectErrors, kTestTimeout, launchChromium, nextFrame, serveSite, waitForScene,
} from "./browser.mjs";

let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Presses `key` on the button named `name`, then lets the layer catch up with the stage.
async function press(page, name, key = "Enter") {
  const button = page.getByRole("button", { name, exact: true });
  await button.focus({ timeout: 5000 });
  await page.keyboard.press(key);
  await nextFrame(page);
  await nextFrame(page);
}

async function heard(page) {
  await page.waitForTimeout(60);
  return page.locator("#news").textContent();
}

async function playFromTheLevelSelect(page, steps) {
  const errors = collectErrors(page);
  await page.goto(server.url);
  await waitForScene(page, 5);
  await press(page, "Play");
  for (const step of steps) {
    if (typeof step === "string") {
      await press(page, step);
    } else if (step.key) {
      await page.keyboard.press(step.key);
      await nextFrame(page);
      await nextFrame(page);
    } else {
      assert.match(await heard(page), step.heard);
    }
  }
  assert.deepEqual(errors, []);
}

test("room 01 plays to its exit by names and keys alone", { timeout: kTestTimeout }, async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  await playFromTheLevelSelect(page, [
    "Level 1", "Go on", "No, I'll play",
    { heard: /A cosy study/ },
    "Go to the right-hand wall", "Take the hammer",
    { heard: /In the bar: Hammer\./ },
    "Back", "Go to the left-hand wall", "Take the small wooden box",
    "Small wooden box", { heard: /The small box, close\./ },
    { key: "Escape" }, { heard: /The left-hand wall\./ },
    // Closed, the box stays selected: a second press puts it down, a third looks again.
    "Small wooden box, selected", "Small wooden box", "Hammer", "Hit the box", { heard: /Crash!/ },
    "Take the golden key", "Back", "Go to the door", "Golden key", "Unlock the door",
    { heard: /A door opens\./ },
    "Leave through the open door",
  ]);
  await waitForScene(page, 28);
  // The stage rings the focused object: the layer shows nothing else.
  await page.getByRole("button", { name: "Menu", exact: true }).focus();
  assert.equal(await page.locator("#ring").isVisible(), true);
  await page.close();
});
