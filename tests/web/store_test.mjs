// Saved progress in the browser that the game cannot read: the game starts afresh, says so on
// the console as a warning (not an error), and keeps the unreadable text aside rather than
// writing over it.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  collectErrors, kTestTimeout, servedSiteAndChromium, waitForScene,
} from "./browser.mjs";

const site = servedSiteAndChromium();

test("unreadable saved progress is set aside and the game starts afresh",
     { timeout: kTestTimeout }, async () => {
  const page = await site.browser.newPage();
  const errors = collectErrors(page);
  const warnings = [];
  page.on("console", (message) => {
    if (message.type() === "warning") warnings.push(message.text());
  });
  await page.goto(site.server.url);
  await waitForScene(page, 5);
  await page.evaluate(() => localStorage.setItem("myStuff", "level02=true, or so"));
  await page.reload();
  await waitForScene(page, 5);

  const stored = await page.evaluate(() => [localStorage.getItem("myStuff"),
                                            localStorage.getItem("myStuff.unreadable")]);
  assert.deepEqual(stored, [null, "level02=true, or so"]);
  assert.ok(warnings.some((text) => text.includes("myStuff.unreadable")), warnings.join("\n"));
  assert.deepEqual(errors, []);
});
