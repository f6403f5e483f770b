// The app's icons, drawn by the game itself: the page in headless Chromium on a square screen, the menu's
// middle (the title over the village) taken at 512 and 192 pixels. Usage: node web/make-icons.mjs SITE_DIR
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { openBrowser, waitForMenu } from './e2e/browser.mjs';

const site = process.argv[2];
const session = await openBrowser(site);
try {
  for (const size of [512, 192]) {
    // Portrait like a phone, the square taken from the middle third where the title stands.
    const context = await session.browser.newContext({ viewport: { width: 288, height: 512 },
                                                       deviceScaleFactor: size / 288, hasTouch: true });
    const page = await context.newPage();
    await page.goto(session.base + '?seed=3');
    await waitForMenu(page);
    const png = await page.screenshot({ clip: { x: 0, y: 112, width: 288, height: 288 } });
    await writeFile(join(site, `icon-${size}.png`), png);
    await context.close();
  }
} finally {
  await session.close();
}
