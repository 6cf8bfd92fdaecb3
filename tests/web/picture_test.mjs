// The browser draws what the native build draws: screenshots of the page at the stage's own size
// against the native `--render` pictures, by ImageMagick's compare. Edges of letters and shapes
// are smoothed a little differently by the two graphics libraries; a missing shape, a wrong face
// or a shifted layout differs over far more of the picture.
//   node --test tests/web/   (after scripts/build-web.sh and a native build in build/)
import assert from "node:assert/strict";
import { spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before, test } from "node:test";

import {
  buildDir, collectErrors, kTestTimeout, launchChromium, nextFrame, play, serveSite, waitForScene,
  webBuildDir,
} from "./browser.mjs";

// Pixels whose colour is more than 20 % off, as a share of the picture: 0.25 % when this was
// written, nearly all of them on the edges of letters.
const kMostDifferent = 0.01;

let server;
let browser;
let rendered;

before(async () => {
  rendered = mkdtempSync(`${tmpdir()}/roomlock-render-`);
  execFileSync(`${buildDir}/roomlock`, ["--render", rendered], { stdio: "ignore" });
  server = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (rendered) rmSync(rendered, { recursive: true, force: true });
});

// The page as it stands against the native picture `name` of the render folder.
async function looksLikeNative(page, name) {
  // The stage is drawn on the frame after it changed.
  await nextFrame(page);
  const shot = `${webBuildDir}/${name}-browser.png`;
  await page.screenshot({ path: shot });
  const diff = `${webBuildDir}/${name}-difference.png`;
  const compared = spawnSync("compare", ["-metric", "AE", "-fuzz", "20%",
                                         `${rendered}/${name}.png`, shot, diff]);
  // compare exits 1 when the pictures differ at all, 2 when it could not compare them.
  assert.notEqual(compared.status, 2, compared.stderr.toString());
  const share = Number(compared.stderr.toString()) / (1280 * 720);
  assert.ok(share <= kMostDifferent,
            `${(share * 100).toFixed(2)} % of the pixels differ; see ${shot} and ${diff}`);
}

test("the main menu in the browser looks like the native picture of it",
     { timeout: kTestTimeout }, async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = collectErrors(page);
  await page.goto(server.url);
  await waitForScene(page, 5);
  await looksLikeNative(page, "scene-005");
  assert.deepEqual(errors, []);
});

// Pressed twice at room 01's entry, the hint control tells the step and points the hand at it.
test("the hint's nudge and hand show over room 01 as natively",
     { timeout: kTestTimeout }, async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = collectErrors(page);
  await page.goto(server.url);
  await waitForScene(page, 5);
  await play(page, [["play_btn", { scene: 9 }], ["selectlvl_btn1", { scene: 19 }],
                    ["tut_btn0", {}], ["tut_no", { scene: 20 }], ["hint_btn", {}],
                    ["hint_btn", {}]], "mouse");
  await looksLikeNative(page, "hint-002");
  assert.deepEqual(errors, []);
});
