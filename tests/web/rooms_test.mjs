// Every built room played in the browser by the taps of its walkthrough (tests/walkthroughs/
// roomNN.txt), all levels open: the browser build must lead each tap where the native one does,
// to the room's exit. The walkthroughs' expect lines are checked natively; here each room must
// end on the scene its walkthrough ends on, with no error on the page. A walkthrough that jumps
// into its room with the console's goto (room 01's, which play_test.mjs plays by touch) is not
// played here.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";

import {
  collectErrors, kTestTimeout, nextFrame, pagePoint, servedSiteAndChromium, stageCentre,
  waitForScene,
} from "./browser.mjs";

const walkthroughs = new URL("../walkthroughs/", import.meta.url);
const rooms = readdirSync(walkthroughs)
  .filter((name) => /^room\d\d\.txt$/.test(name))
  .filter((name) => !/^goto /m.test(readFileSync(new URL(name, walkthroughs), "utf8")))
  .sort();

// Progress with every level open, in the save file's own text.
const allOpen = "roomlock-save 1\n" +
  Array.from({ length: 20 }, (_, i) => `level${String(i + 1).padStart(2, "0")}=true\n`).join("") +
  "end\n";

const site = servedSiteAndChromium();

for (const file of rooms) {
  test(`${file.replace(".txt", "")} plays to its exit in the browser`, { timeout: kTestTimeout },
       async () => {
    const lines = readFileSync(new URL(file, walkthroughs), "utf8").split("\n");
    // A tap by name lands on the middle of the object the stage has there; tapat at a point.
    const taps = lines.map((line) => line.match(/^tap (\S+)$/)?.[1] ??
                           line.match(/^tapat (\S+) (\S+)$/)?.slice(1).map(Number))
      .filter(Boolean);
    const scenes = lines.map((line) => line.match(/^expect scene (\d+)/)?.[1]).filter(Boolean);
    const page = await site.browser.newPage({ viewport: { width: 1280, height: 720 } });
    const errors = collectErrors(page);
    await page.addInitScript((text) => localStorage.setItem("myStuff", text), allOpen);
    await page.goto(site.server.url);
    await waitForScene(page, 5);
    for (const tap of taps) {
      const at = Array.isArray(tap) ? tap : await stageCentre(page, tap);
      const [x, y] = await pagePoint(page, at);
      await page.mouse.click(x, y);
      await nextFrame(page);
    }
    await waitForScene(page, Number(scenes.at(-1)));
    assert.deepEqual(errors, []);
    await page.close();
  });
}
