// Headless Chromium driven over its own DevTools pipe, without playwright. Playwright keeps every page
// it drives focused and visible (focus emulation), so a tab sent to the background never reads as
// hidden there; here a second tab really hides the first, as on a phone.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumArgs } from './browser.mjs';

export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'longshot-chromium-'));
  const child = spawn(process.env.LONGSHOT_CHROMIUM || '/usr/bin/chromium',
                      ['--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
                       '--no-default-browser-check', ...chromiumArgs(), 'about:blank'],
                      { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  // Commands go in on descriptor 3, answers and events come out on 4, each message ended by a NUL.
  const toBrowser = child.stdio[3];
  const fromBrowser = child.stdio[4];
  const waiting = new Map();
  const listeners = [];
  let nextId = 0;
  let pending = '';
  fromBrowser.setEncoding('utf8');
  fromBrowser.on('data', (chunk) => {
    pending += chunk;
    let end;
    while ((end = pending.indexOf('\0')) >= 0) {
      const message = JSON.parse(pending.slice(0, end));
      pending = pending.slice(end + 1);
      if (message.id !== undefined && waiting.has(message.id)) {
        const { resolve, reject, method } = waiting.get(message.id);
        waiting.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    const id = ++nextId;
    waiting.set(id, { resolve, reject, method });
    toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  });
  const exited = new Promise((done) => child.once('exit', done));
  return {
    send,
    onEvent(listener) { listeners.push(listener); },
    // A page (a tab of the first window), attached; it answers as much of playwright's page as the
    // shared helpers use (screenshot, evaluate, waitForTimeout).
    async attach(targetId) {
      const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
      return {
        targetId,
        send: (method, params = {}) => send(method, params, sessionId),
        async screenshot() {
          const { data } = await send('Page.captureScreenshot', { format: 'png' }, sessionId);
          return Buffer.from(data, 'base64');
        },
        async evaluate(code, arg) {
          const expression = typeof code === 'function' ? `(${code})(${JSON.stringify(arg)})` : code;
          const { result, exceptionDetails } = await send('Runtime.evaluate',
                                                          { expression, awaitPromise: true, returnByValue: true },
                                                          sessionId);
          if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
          return result.value;
        },
        waitForTimeout: (ms) => new Promise((done) => setTimeout(done, ms)),
        // Until the page's load event: before it the page may still be swapping renderers (the
        // cross-origin isolation puts it in a process of its own) and answers no commands.
        async goto(url) {
          await send('Page.enable', {}, sessionId);
          const loaded = new Promise((done) => listeners.push((message) => {
            if (message.sessionId === sessionId && message.method === 'Page.loadEventFired') done();
          }));
          await send('Page.navigate', { url }, sessionId);
          await loaded;
        },
      };
    },
    async firstPage() {
      const { targetInfos } = await send('Target.getTargets');
      return this.attach(targetInfos.find((target) => target.type === 'page').targetId);
    },
    async close() {
      child.kill();
      await exited;
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
