// A tab sent to the background pauses the game as a window losing focus does: in play, another tab
// brought to the front hides the page (no frames run meanwhile), and coming back shows the pause screen;
// RESUME plays on. Chromium is driven over its own pipe here (see cdp.mjs), with a phone's viewport and
// touch. Usage: node --test web/e2e/hidden-tab.mjs   (LONGSHOT_SITE names the built site folder)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer } from '../serve.mjs';
import { launchChromium } from './cdp.mjs';
import { phone, pixelAt, aimButton, waitForMenu } from './browser.mjs';

const site = process.env.LONGSHOT_SITE || 'build/web/app/site';
let server;
let chromium;
let tab;

// The pause screen's RESUME button, a little above the middle; its green is read left of the word.
const resumeButton = { fx: 0.5, fy: 0.43 };
const resumeGreen = { fx: 0.28, fy: 0.43 };
const isGreen = ({ r, g, b }) => g > 130 && r < 110 && b < 120;

async function touch(fx, fy, holdMs) {
  const point = { x: phone.viewport.width * fx, y: phone.viewport.height * fy };
  await tab.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await tab.waitForTimeout(holdMs);
  await tab.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Whether the picture changes over half a second (the throwers walk while the game runs).
async function moving() {
  const first = await tab.screenshot();
  await tab.waitForTimeout(500);
  return !first.equals(await tab.screenshot());
}

before(async () => {
  server = await startServer(site, 0);
  chromium = await launchChromium();
  tab = await chromium.firstPage();
  const { width, height } = phone.viewport;
  await tab.send('Emulation.setDeviceMetricsOverride',
                 { width, height, deviceScaleFactor: phone.deviceScaleFactor, mobile: true });
  await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await tab.goto(`http://127.0.0.1:${server.address().port}/?seed=3`);
});

after(async () => {
  await chromium?.close();
  server?.close();
});

test('a hidden tab pauses the game in play and it resumes on RESUME', async () => {
  await waitForMenu(tab);
  // Holding AIM starts play; lifting fires.
  await touch(aimButton.fx, aimButton.fy, 1200);
  await tab.waitForTimeout(1500);
  assert.equal(await tab.evaluate('document.visibilityState'), 'visible');
  assert.ok(!isGreen(await pixelAt(tab, resumeGreen.fx, resumeGreen.fy)), 'paused before the tab was hidden');

  const { targetId: other } = await chromium.send('Target.createTarget', { url: 'about:blank', newWindow: false });
  await tab.waitForTimeout(500);
  assert.equal(await tab.evaluate('document.visibilityState'), 'hidden');
  // The browser runs no frames for a hidden page: a frame asked for now comes only once it is shown.
  const asked = tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(document.visibilityState))));
  await tab.waitForTimeout(1500);

  await chromium.send('Target.activateTarget', { targetId: tab.targetId });
  await chromium.send('Target.closeTarget', { targetId: other });
  assert.equal(await asked, 'visible');
  await tab.waitForTimeout(1000);
  assert.equal(await tab.evaluate('document.visibilityState'), 'visible');
  assert.ok(isGreen(await pixelAt(tab, resumeGreen.fx, resumeGreen.fy)), 'no pause screen after the tab came back');
  // The pause holds for the player, not for the tab: it is still up a while later.
  assert.ok(!(await moving()), 'the game runs behind its pause screen');
  assert.ok(isGreen(await pixelAt(tab, resumeGreen.fx, resumeGreen.fy)), 'the pause screen went away by itself');

  await touch(resumeButton.fx, resumeButton.fy, 100);
  await tab.waitForTimeout(800);
  assert.ok(!isGreen(await pixelAt(tab, resumeGreen.fx, resumeGreen.fy)), 'RESUME did not close the pause screen');
  assert.ok(await moving(), 'the game does not run again after RESUME');
});
