// The browser draws the main menu as the native build does: a screenshot of the page at the
// stage's own size against the native `--render` picture of scene 5, by ImageMagick's compare.
// Edges of letters and shapes are smoothed a little differently by the two graphics libraries;
// a missing shape, a wrong face or a shifted layout differs over far more of the picture.
//   node --test tests/web/   (after scripts/build-web.sh and a native build in build/)
import assert from "node:assert/strict";
import { spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before, test } from "node:test";

import {
  buildDir, collectErrors, kTestTimeout, launchChromium, nextFrame, serveSite, waitForScene,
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

test("the main menu in the browser looks like the native picture of it",
     { timeout: kTestTimeout }, async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = collectErrors(page);
  await page.goto(server.url);
  await waitForScene(page, 5);
  // The scene is drawn on the frame after it is shown.
  await nextFrame(page);
  const shot = `${webBuildDir}/menu-browser.png`;
  await page.screenshot({ path: shot });

  const diff = `${webBuildDir}/menu-difference.png`;
  const compared = spawnSync("compare", ["-metric", "AE", "-fuzz", "20%",
                                         `${rendered}/scene-005.png`, shot, diff]);
  // compare exits 1 when the pictures differ at all, 2 when it could not compare them.
  assert.notEqual(compared.status, 2, compared.stderr.toString());
  const share = Number(compared.stderr.toString()) / (1280 * 720);
  assert.ok(share <= kMostDifferent,
            `${(share * 100).toFixed(2)} % of the pixels differ; see ${shot} and ${diff}`);
  assert.deepEqual(errors, []);
});
