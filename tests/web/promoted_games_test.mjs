// The promoted games in the browser build, from a feed on a small local server of the test's own
// that sends CORS headers as a feed host must: the page's settings.txt (served by the test in
// place of the built one) points the game at it. The feed's pictures are placed on the main menu
// and the more-games screen and drawn there, a touch on one opens its page in a new tab, a link
// that is not http or https opens nothing (a warning on the console, not an error), and with the
// feed's host down or the device offline the areas stay empty and the menus work. The game's
// rules for all of this are tested natively; this shows the browser's own network, XML and
// pictures.
//   node --test tests/web/   (after scripts/build-web.sh)
import assert from "node:assert/strict";
import { once } from "node:events";
import { createServer } from "node:http";
import { after, before, test } from "node:test";
import { deflateSync } from "node:zlib";

import {
  collectErrors, kTestTimeout, launchChromium, nextFrame, play, serveSite, waitForScene,
} from "./browser.mjs";

// A PNG of one colour: what a feed's picture is to the page, small enough to write here.
function solidPng(width, height, [r, g, b]) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xFFFFFFFF;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const framed = Buffer.alloc(body.length + 8);
    framed.writeUInt32BE(data.length, 0);
    body.copy(framed, 4);
    framed.writeUInt32BE(crc(body), body.length + 4);
    return framed;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits a channel, RGB, no interlace
  const row = Buffer.from([0, ...Array(width).fill([r, g, b]).flat()]);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(Buffer.concat(Array(height).fill(row)))),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const kRed = [220, 30, 30];
const kBlue = [30, 60, 220];

// The feed host: /promo.xml names /red.png and /blue.png; `links` are its two pages. It goes
// when test `t` ends, passed or not: a server left listening would keep the run from ending.
async function serveFeed(t) {
  const files = { "/red.png": solidPng(60, 40, kRed), "/blue.png": solidPng(60, 40, kBlue) };
  const feed = {
    links: ["https://promo.example/first", "https://promo.example/second"],
    requests: [],
  };
  const server = createServer((request, response) => {
    feed.requests.push(request.url);
    response.setHeader("Access-Control-Allow-Origin", "*");
    if (request.url === "/promo.xml") {
      response.setHeader("Content-Type", "application/xml");
      response.end(`<?xml version="1.0"?>
<promo>
  <mang1_img>${feed.url}red.png</mang1_img>
  <mang1_link_and>${feed.links[0]}</mang1_link_and>
  <mang2_img>
    ${feed.url}blue.png
  </mang2_img>
  <mang2_link_and><![CDATA[${feed.links[1]}]]></mang2_link_and>
</promo>`);
    } else if (files[request.url]) {
      response.setHeader("Content-Type", "image/png");
      response.end(files[request.url]);
    } else {
      response.statusCode = 404;
      response.end();
    }
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  feed.url = `http://127.0.0.1:${server.address().port}/`;
  // The page keeps its connections open; they go with the server.
  feed.close = () => new Promise((done) => {
    if (!server.listening) return done();
    server.close(() => done());
    server.closeAllConnections();
  });
  t.after(feed.close);
  return feed;
}

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  site?.close();
});

// A page at the stage's own size whose settings.txt points the promoted games at `feedUrl`, and
// whose window.open only writes down what it was asked. The service worker would answer the
// settings from its cache, past the test's: it is kept out.
async function promoPage(t, feedUrl) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 720 }, serviceWorkers: "block",
  });
  t.after(() => context.close());
  const page = await context.newPage();
  await page.route("**/settings.txt", (route) => route.fulfill({
    contentType: "text/plain",
    body: `promo_feed = ${feedUrl}promo.xml\nnetwork_probe = ${feedUrl}\n`,
  }));
  await page.addInitScript(() => {
    window.opened = [];
    window.open = (...asked) => { window.opened.push(asked); return null; };
  });
  const warnings = [];
  page.on("console", (message) => {
    if (message.type() === "warning") warnings.push(message.text());
  });
  return { context, page, errors: collectErrors(page), warnings };
}

const areas = { 5: { endGame1: [970, 570] }, 8: { endGame1: [390, 345], endGame2: [890, 345] } };

// The colour the page drew at the centre of each area of `scene`.
async function areaColours(page, scene) {
  await nextFrame(page);
  return page.evaluate((centres) => Object.fromEntries(Object.entries(centres).map(
    ([name, [x, y]]) => [name, [...Module.rl.contexts[0].getImageData(x, y, 1, 1).data]
      .slice(0, 3)])), areas[scene]);
}

// Shows `scene` (from the main menu or the options) and waits until the feed's pictures are in
// the areas it has.
async function showWithPictures(page, steps, scene) {
  await page.evaluate(() => { Module.rl.pictures = {}; });
  await play(page, steps, "mouse");
  const count = Object.keys(areas[scene]).length;
  await page.waitForFunction((n) => Object.keys(Module.rl.pictures).length === n, count);
  return page.evaluate(() => Module.rl.pictures);
}

// Until `done()` holds on the test's side (what the page said on its console), a frame at a time.
async function waitFor(page, done, what, timeout = 15000) {
  const until = Date.now() + timeout;
  while (!done()) {
    if (Date.now() > until) throw new Error(`gave up waiting for ${what}`);
    await nextFrame(page);
  }
}

async function touch(page, [x, y]) {
  await page.mouse.click(x, y);
  await nextFrame(page);
  return page.evaluate(() => window.opened.splice(0));
}

test("the feed's pictures show on the main menu and the more-games screen and open their pages",
     { timeout: kTestTimeout }, async (t) => {
  const feed = await serveFeed(t);
  const { page, errors, warnings } = await promoPage(t, feed.url);
  await page.goto(site.url);
  await waitForScene(page, 5);
  await page.waitForFunction(() => Module.rl.pictures?.endGame1);
  assert.deepEqual(await page.evaluate(() => Module.rl.pictures),
                   { endGame1: `${feed.url}red.png` });
  assert.deepEqual(await areaColours(page, 5), { endGame1: kRed });
  // The main menu shows the first game only.
  assert.ok(!feed.requests.includes("/blue.png"));
  assert.deepEqual(await touch(page, areas[5].endGame1),
                   [[feed.links[0], "_blank", "noopener"]]);

  const more = [["options_btn", { scene: 6 }], ["moregames_btn", { scene: 8 }]];
  assert.deepEqual(await showWithPictures(page, more, 8),
                   { endGame1: `${feed.url}red.png`, endGame2: `${feed.url}blue.png` });
  assert.deepEqual(await areaColours(page, 8), { endGame1: kRed, endGame2: kBlue });
  assert.deepEqual(await touch(page, areas[8].endGame2),
                   [[feed.links[1], "_blank", "noopener"]]);

  // The feed is read anew on every showing. What opens is the browser's own normal form of an
  // address; a link that would run in the game's page is refused with a warning, and opens
  // nothing.
  feed.links[0] = "HTTPS://Promo.Example/old/../first";
  const back = [["backmm2_btn", { scene: 6 }], ["backmm_btn", { scene: 5 }]];
  await showWithPictures(page, back, 5);
  assert.deepEqual(await touch(page, areas[5].endGame1),
                   [["https://promo.example/first", "_blank", "noopener"]]);
  feed.links[0] = "javascript:alert(1)";
  await showWithPictures(page, more, 8);
  assert.deepEqual(await touch(page, areas[8].endGame1), []);
  assert.ok(warnings.some((text) => text.includes('not opening "javascript:alert(1)"')),
            warnings.join("\n"));

  assert.deepEqual(errors, []);
});

test("with the feed's host down the areas stay empty and the menus work",
     { timeout: kTestTimeout }, async (t) => {
  const feed = await serveFeed(t);
  await feed.close();
  const { page, errors, warnings } = await promoPage(t, feed.url);
  await page.goto(site.url);
  await waitForScene(page, 5);
  const failed = () => warnings.filter((text) => text.includes(`cannot load "${feed.url}`));
  await waitFor(page, () => failed().length === 1, "the main menu's feed to fail");
  const empty = await areaColours(page, 5);
  assert.notDeepEqual(empty.endGame1, kRed);
  assert.deepEqual(await touch(page, areas[5].endGame1), []);

  await play(page, [["options_btn", { scene: 6 }], ["moregames_btn", { scene: 8 }]], "mouse");
  await waitFor(page, () => failed().length === 2, "the more-games screen's feed to fail");
  await play(page, [["backmm2_btn", { scene: 6 }], ["backmm_btn", { scene: 5 }]], "mouse");
  assert.equal(await page.evaluate(() => Module.rl.pictures), undefined);

  // The browser has its own words for the refused connections: those, and only those, are
  // expected.
  const others = errors.filter((text) => !text.includes("ERR_CONNECTION_REFUSED"));
  assert.ok(errors.length > others.length, "the feed was never asked for");
  assert.deepEqual(others, []);
});

test("a device offline asks for nothing until it is back online",
     { timeout: kTestTimeout }, async (t) => {
  const feed = await serveFeed(t);
  const { context, page, errors } = await promoPage(t, feed.url);
  // Offline once the page has its files, while the game still shows its loading screen.
  await page.goto(site.url, { waitUntil: "networkidle" });
  assert.equal(await page.evaluate(() => Module.rl.scene), 1);
  await context.setOffline(true);
  await waitForScene(page, 5);
  await play(page, [["options_btn", { scene: 6 }], ["moregames_btn", { scene: 8 }]], "mouse");
  await nextFrame(page);
  assert.deepEqual(feed.requests, []);
  await context.setOffline(false);
  await page.waitForFunction(() => Object.keys(Module.rl.pictures ?? {}).length === 2);
  assert.deepEqual(await areaColours(page, 8), { endGame1: kRed, endGame2: kBlue });
  // The browser asks for the tab's icon when it pleases, and offline that fails: the browser's
  // own affair, not the game's.
  assert.deepEqual(errors.filter((text) => !text.includes("icon.svg") &&
                                           !text.includes("ERR_INTERNET_DISCONNECTED")), []);
});

test("a settings file that never comes does not keep the game from starting",
     { timeout: kTestTimeout }, async (t) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  t.after(() => context.close());
  const page = await context.newPage();
  // Held, never answered: a host on a network that has stalled.
  await page.route("**/settings.txt", () => {});
  const errors = collectErrors(page);
  await page.goto(site.url);
  await waitForScene(page, 5);
  assert.deepEqual(errors, []);
});
