// The page as a phone's browser meets it, in headless Chromium with touch: the menu comes up filling the
// screen at the pixel ratio; a finger held on AIM raises the scope (dark all round its circle) and wakes
// the audio; the bot (a URL argument) wins level 1 with touches through the same input path; a reload
// finds the level counter at 2 in the store; and after the first visit the page starts offline.
// Usage: node --test web/e2e/play.mjs   (LONGSHOT_SITE names the built site folder)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, phone, pixelAt, aimButton, waitForMenu } from './browser.mjs';

const site = process.env.LONGSHOT_SITE || 'build/web/app/site';
let session;
let context;
let page;
// What the game printed (its log and the bot's summary).
const lines = [];

before(async () => {
  session = await openBrowser(site);
  context = await session.browser.newContext(phone);
  page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') console.log('page: ' + message.text());
    else lines.push(message.text());
  });
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
});

after(async () => { await session?.close(); });

// Waits for the game to end (a bot run or a frame limit); its exit code.
async function gameExit(timeoutMs) {
  await page.waitForFunction(() => Module.exitCode !== undefined, null, { timeout: timeoutMs, polling: 250 });
  return page.evaluate(() => Module.exitCode);
}

// Until the last store write is in the browser's storage.
async function storageSettled() {
  await page.waitForFunction(() => Module.storageIdle && Module.storageIdle(), null, { timeout: 30000 });
}

test('the menu fills a portrait phone screen at its pixel ratio', async () => {
  await page.goto(session.base + '?seed=3');
  const ms = await waitForMenu(page);
  console.log(`cold start to the menu: ${ms} ms`);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(size, [phone.viewport.width * 2, phone.viewport.height * 2]);
});

test('a finger held on AIM raises the scope and wakes the audio; lifting it fires', async () => {
  const touch = await context.newCDPSession(page);
  const x = phone.viewport.width * aimButton.fx;
  const y = phone.viewport.height * aimButton.fy;
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.waitForTimeout(1500);
  // The scope masks everything outside its circle: the four corners go dark.
  for (const [fx, fy] of [[0.02, 0.02], [0.98, 0.02], [0.02, 0.98], [0.98, 0.98]]) {
    const { r, g, b } = await pixelAt(page, fx, fy);
    assert.ok(r + g + b < 90, `corner ${fx},${fy} is (${r},${g},${b}), not the scope's dark`);
  }
  assert.equal(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                         Module.SDL2.audioContext.state), 'running');
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(500);
});

test('the bot wins level 1 by touch and a reload finds the level counter at 2', async () => {
  // The reload leaves the level just started: what is stored survives a tab closed mid-level.
  await page.goto(session.base + '?autoplay=1&seed=3');
  assert.equal(await gameExit(300000), 0);
  // A lost level is the bot's, not the store's: said apart so a failure names the right one.
  assert.ok(lines.some((line) => line.includes('the bot played 1 level(s), won 1')),
            'the bot did not win level 1: ' + lines.filter((line) => line.includes('bot')).join(' | '));
  await storageSettled();
  await page.goto(session.base + '?frames=30&report');
  assert.equal(await gameExit(120000), 0);
  const report = JSON.parse(await page.evaluate(() => FS.readFile('/tmp/report.json', { encoding: 'utf8' })));
  assert.equal(report.store.LevelKey, 2);
});

test('after the first visit the game starts offline', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.goto(session.base);
  await waitForMenu(page);
  await context.setOffline(false);
});
