// The game played without the canvas: by the page's accessibility tree (its buttons found by
// their accessible names, as a screen reader finds them) and the keyboard alone. Each step
// presses Enter or Space on a named button, or Escape; the live region must have told what a
// player would have seen.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  collectErrors, kTestTimeout, nextFrame, servedSiteAndChromium, waitForScene,
} from "./browser.mjs";

const site = servedSiteAndChromium();

// Presses `key` on the button named `name`, then lets the layer catch up with the stage.
async function press(page, name, key = "Enter") {
  const button = page.getByRole("button", { name, exact: true });
  await button.focus({ timeout: 15000 });
  await page.keyboard.press(key);
  await nextFrame(page);
  await nextFrame(page);
}

// Waits for the live region to say what matches `said`.
async function hear(page, said) {
  await page.waitForFunction(
    (source) => new RegExp(source).test(document.getElementById("news").textContent),
    said.source, { timeout: 15000 })
    .catch(async () => {
      assert.fail(`the live region said "${await page.locator("#news").textContent()}", ` +
                  `not ${said}`);
    });
}

async function playFromTheLevelSelect(page, steps) {
  const errors = collectErrors(page);
  // Level 2 open, in the save file's own text.
  await page.addInitScript(() =>
    localStorage.setItem("myStuff", "roomlock-save 1\nlevel02=true\nend\n"));
  await page.goto(site.server.url);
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
      await hear(page, step.heard);
    }
  }
  assert.deepEqual(errors, []);
}

test("room 01 plays to its exit by names and keys alone", { timeout: kTestTimeout }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1280, height: 720 } });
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

test("room 02 plays to its exit by names and keys alone", { timeout: kTestTimeout }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1280, height: 720 } });
  await playFromTheLevelSelect(page, [
    "Level 2", { heard: /A green study/ },
    "Go to the stand on the left", "Take the clay vase", "Back", "Clay vase",
    "Move the vase aside", "Take the paintbrush",
    "Go to the wall with the coffin", "Go to the crate", "Open the crate", "Take the dusty paper",
    "Dusty paper", "Paintbrush", "Brush the paper", { key: "Escape" },
    "Back", "Go to the wall with the coffin", "Open the closet", "Enter",
    { heard: /It does not open\./ },
    "Wheel 1, showing the gold star", "Wheel 1, showing the pale blue moon",
    "Wheel 1, showing the red heart",
    "Wheel 2, showing the gold star", "Wheel 2, showing the pale blue moon",
    "Wheel 2, showing the red heart", "Wheel 2, showing the green triangle",
    "Wheel 2, showing the orange circle",
    "Wheel 3, showing the gold star", "Wheel 3, showing the pale blue moon",
    "Enter", "Take the golden key", "Back", "Go to the door", "Golden key", "Unlock the door",
    { heard: /A door opens\./ },
    "Leave through the open door",
  ]);
  await waitForScene(page, 41);
  await page.close();
});
