import { readFileSync } from "node:fs";
import { collectErrors, launchChromium, nextFrame, pagePoint, serveSite, stageCentre, waitForScene } from "./browser.mjs";
const server = await serveSite();
const browser = await launchChromium();
for (const room of process.argv.slice(2)) {
  const lines = readFileSync(`tests/walkthroughs/room${room}.txt`, "utf8").split("\n");
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = collectErrors(page);
  await page.goto(server.url);
  await page.evaluate(() => localStorage.setItem("myStuff",
    Array.from({ length: 20 }, (_, i) => `level${String(i + 1).padStart(2, "0")}=true`).join("\n")));
  await page.reload();
  await waitForScene(page, 5);
  let lastScene = null, taps = 0;
  for (const line of lines) {
    const m = line.match(/^tap (\S+)/);
    const e = line.match(/^expect scene (\d+)/);
    if (e) lastScene = Number(e[1]);
    if (!m) continue;
    const [x, y] = await pagePoint(page, await stageCentre(page, m[1]));
    await page.mouse.click(x, y);
    await nextFrame(page);
    taps++;
  }
  await new Promise((r) => setTimeout(r, 500));
  const scene = await page.evaluate(() => Module.rl.scene);
  console.log(`room ${room}: ${taps} taps, scene ${scene}, expected last ${lastScene}, errors ${JSON.stringify(errors)}`);
  await page.screenshot({ path: `/tmp/web-room${room}.png` });
  await page.close();
}
await browser.close();
server.close();
