// The page's requests: the version download never freezes the page (a silent host, a slow one),
// keeps the native client's limits where a page can, accepts only web addresses, and the page's
// Content-Security-Policy lets it reach only itself and the configured hosts.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser, gameUrl } = require('./browser');
const { openGame, waitControl } = require('./game_page');

const env = useBrowser();

// Opens the page without waiting for anything but the first drawn frame; collects the console
// and the policy violations.
async function openBare(params) {
  const page = await env.browser.context.newPage();
  const logs = [];
  page.on('console', (message) => logs.push(message.text()));
  await page.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  await page.goto(gameUrl(env.server, { lang: 'en', ...params }));
  await page.waitForFunction(() => document.documentElement.dataset.firstFrame !== undefined, null, { timeout: 15000 });
  return { page, logs };
}

async function waitLog(page, logs, pattern, timeout) {
  const deadline = Date.now() + timeout;
  while (!logs.some((l) => pattern.test(l))) {
    if (Date.now() > deadline) throw new Error(`no log line ${pattern} within ${timeout} ms:\n${logs.join('\n')}`);
    await page.waitForTimeout(100);
  }
}

test('a version host that never answers leaves the page drawn and answering, and fails after 10 s', { timeout: 60000 }, async () => {
  const { page, logs } = await openBare({ 'version-url': `${env.server.url}test/silent` });
  // The home screen is on the canvas and the page answers at once while the download waits.
  const started = Date.now();
  assert.equal(await page.evaluate(() => document.querySelector('#controls').getAttribute('aria-busy')), 'true');
  assert.ok((await page.screenshot()).length > 10000);
  assert.ok(Date.now() - started < 5000, 'the page took long to answer');
  assert.ok(await page.evaluate(() => VantrelHost.view.framesDrawn()) > 0);
  assert.ok(!logs.some((l) => /version check/.test(l)));
  await waitLog(page, logs, /version check failed: cannot download .*test\/silent: no answer within 10 s/, 14000);
  await waitControl(page, 'NextScene_Play');
  assert.equal(await page.evaluate(() => document.querySelector('#controls').getAttribute('aria-busy')), null);
  assert.deepEqual(await page.evaluate(() => window.__violations), []);
  await page.close();
});

test('a slow version host: the check goes on once the answer has come', { timeout: 60000 }, async () => {
  const { page, logs } = await openBare({ 'version-url': `${env.server.url}test/slow` });
  assert.equal(await page.evaluate(() => document.querySelector('#controls').getAttribute('aria-busy')), 'true');
  assert.ok(!logs.some((l) => l.includes('MISMA VERSION')));
  await page.waitForFunction(() => document.querySelector('#controls').getAttribute('aria-busy') === null, null, { timeout: 10000 });
  assert.ok(logs.some((l) => l.includes('MISMA VERSION')), logs.join('\n'));
  await waitControl(page, 'NextScene_Play');
  await page.close();
});

test('the version file is limited to 64 KiB measured in bytes', { timeout: 60000 }, async () => {
  // 40,000 characters of two bytes each: within the limit counted in characters, not in bytes.
  const { page, logs } = await openBare({ 'version-url': `${env.server.url}test/big` });
  await waitLog(page, logs, /version check failed: cannot download .*test\/big: more than 65536 bytes/, 10000);
  await page.close();
});

test('an address given to the page that is not http or https is ignored', { timeout: 60000 }, async () => {
  for (const address of ['data:text/plain,2.0', 'javascript:alert(1)', 'blob:null/x']) {
    const { page, logs } = await openBare({ 'version-url': address });
    await waitLog(page, logs, /settings: the query parameter version-url ".*" is not an http or https address; ignored/, 5000);
    // The built-in address is used instead: the site's own version.txt, which agrees, where the
    // data: address would have sent the page to the update screen.
    await waitLog(page, logs, /MISMA VERSION/, 14000);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.scene), 'Main', address);
    await page.close();
  }
});

test('the policy lets the page reach itself only, and blocks another host', { timeout: 60000 }, async () => {
  const { page, logs, errors } = await openGame(env.browser.context, env.server);
  assert.deepEqual(errors, []);
  const response = await page.evaluate(async () => {
    const answer = await fetch('index.html');
    return answer.headers.get('content-security-policy');
  });
  // Its version file and probe are its own site's: no other origin by default.
  assert.match(response, /connect-src 'self';/);
  assert.match(response, /script-src 'self' 'wasm-unsafe-eval'/);
  await page.close();

  const other = gameUrl(env.server).replace('127.0.0.1', 'localhost');
  const versionElsewhere = new URL(other).origin + '/test/version';
  const blocked = await openBare({ 'version-url': versionElsewhere });
  await waitLog(blocked.page, blocked.logs, /version check failed: cannot download http:\/\/localhost/, 10000);
  const violations = await blocked.page.evaluate(() => window.__violations);
  assert.ok(violations.some((v) => v.startsWith('connect-src') && v.includes('localhost')), violations.join('\n'));
  assert.equal(await blocked.page.evaluate(() => document.documentElement.dataset.scene), 'Main');
  await blocked.page.close();
  assert.ok(!logs.some((l) => /Refused/.test(l)), logs.join('\n'));
});
