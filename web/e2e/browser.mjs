// Headless Chromium (Debian's) on the page served from 127.0.0.1, through playwright-core.
import { startServer } from '../serve.mjs';

const playwrightPath = process.env.LONGSHOT_PLAYWRIGHT || 'playwright-core';
const { chromium } = await import(playwrightPath);

// WebGL 2 on a software GPU, sound only after a gesture as on a phone.
export function chromiumArgs() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export async function openBrowser(site) {
  const server = await startServer(site, 0);
  const browser = await chromium.launch({
    executablePath: process.env.LONGSHOT_CHROMIUM || '/usr/bin/chromium', headless: true, args: chromiumArgs(),
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, base,
    async close() { await browser.close(); server.close(); },
  };
}

// A phone held upright: touch only, at twice the CSS pixels.
export const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Runs in the page: the colour at a point of a PNG screenshot (base64), as fractions from the top left.
export async function pixelOfPng({ data, fx, fy }) {
  const image = new Image();
  image.src = 'data:image/png;base64,' + data;
  await image.decode();
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const [r, g, b] = context.getImageData(Math.floor(fx * image.width), Math.floor(fy * image.height), 1, 1).data;
  return { r, g, b };
}

// The colour under a point of the canvas, as fractions of its size from the top left.
export async function pixelAt(page, fx, fy) {
  const shot = await page.screenshot();
  return page.evaluate(pixelOfPng, { data: shot.toString('base64'), fx, fy });
}

// The AIM button is the menu's orange disc, low in the middle of the screen.
export const aimButton = { fx: 0.5, fy: 0.83 };
// The menu is up when AIM's fill shows: left of its centre, where level 1's tutorial hand does not reach.
export const aimFill = { fx: 0.42, fy: 0.83 };
export function isOrange({ r, g, b }) { return r > 150 && r > 1.4 * g && g > 40 && g < 180 && b < 90; }

// Waits until the menu is up (its AIM button drawn); returns the milliseconds it took.
export async function waitForMenu(page, timeoutMs = 120000) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    if (isOrange(await pixelAt(page, aimFill.fx, aimFill.fy))) return Date.now() - start;
    await page.waitForTimeout(250);
  }
  throw new Error('the menu did not come up within ' + timeoutMs + ' ms');
}
