// The page checks itself against the version its own site publishes: version.txt, which the build
// writes beside the page and which a deployment brings with the page. It never comes from the
// service worker's cache, and the probe asks for it too, so that no other host is asked anything.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { launch, gameUrl, serve, SITE } = require('./browser');
const { openGame, waitScene, waitControl, press, controlNames } = require('./game_page');
const { writeWorker } = require('../../src/frontends/web/site_worker');

const WORKER_TEMPLATE = path.join(__dirname, '../../web/sw.js');
// The page as a player opens it: no address of the test server's.
const OWN = { 'version-url': undefined, 'probe-url': undefined };

// A copy of the built site of another version, page and published version together, as a
// deployment writes it.
function deployment(version) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `vantrel-own-${version}-`));
  fs.cpSync(SITE, dir, { recursive: true });
  const index = path.join(dir, 'index.html');
  const html = fs.readFileSync(index, 'utf8');
  fs.writeFileSync(index, html.replace(/<meta name="application-version" content="[^"]*">/,
    `<meta name="application-version" content="${version}">`));
  fs.writeFileSync(path.join(dir, 'version.txt'), `${version}\n`);
  writeWorker(dir, fs.readFileSync(WORKER_TEMPLATE, 'utf8'));
  return dir;
}

const versionRequests = (server) => server.requests.filter((r) => r.path === '/version.txt').length;

test('the built site publishes the version its page states, and the page checks against it', { timeout: 90000 }, async () => {
  const published = fs.readFileSync(path.join(SITE, 'version.txt'), 'utf8');
  const stated = /<meta name="application-version" content="([^"]*)">/.exec(fs.readFileSync(path.join(SITE, 'index.html'), 'utf8'));
  assert.equal(published, `${stated[1]}\n`);
  assert.match(fs.readFileSync(path.join(SITE, 'index.html'), 'utf8'), /connect-src 'self';/, 'the policy names no other host');

  const server = await serve(SITE);
  const browser = await launch();
  try {
    const { page, logs, errors } = await openGame(browser.context, server, OWN);
    assert.ok(logs.includes('vantrel: MISMA VERSION'), logs.join('\n'));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const cached = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('vantrel-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    assert.ok(!cached.includes('/version.txt'), `the worker caches the published version: ${cached}`);

    // Each start asks the site again, past the worker (the version check and the probe).
    const before = versionRequests(server);
    const fromWorker = [];
    page.on('response', (r) => { if (r.url().endsWith('/version.txt')) fromWorker.push(r.fromServiceWorker()); });
    await page.reload();
    await waitControl(page, 'NextScene_Play');
    assert.equal(versionRequests(server) - before, 2, 'the version check and the probe each ask the site once');
    assert.deepEqual(fromWorker, [false, false]);
    assert.ok(!server.requests.some((r) => r.path.startsWith('/test/')));
    const elsewhere = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name)
      .filter((name) => new URL(name).origin !== location.origin));
    assert.deepEqual(elsewhere, [], 'the page asks no other host');
    assert.deepEqual(errors, []);

    // Offline, the probe fails as it must: the page opens from the cache under the overlay.
    await server.close();
    await page.reload();
    await waitScene(page, 'Main');
    await waitControl(page, 'Retry');
    assert.deepEqual(await controlNames(page), ['Retry', 'PlayOffline']);
  } finally {
    await browser.close();
    await server.close();
  }
});

test('a new deployment changes the page and its version at once: the update lands on the new build', { timeout: 120000 }, async () => {
  const a = deployment('1.1');
  const b = deployment('1.2');
  const server = await serve(a);
  const browser = await launch();
  try {
    const first = await openGame(browser.context, server, OWN);
    await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    await first.page.close();

    server.setSite(b);
    const page = await browser.context.newPage();
    const logs = [];
    page.on('console', (m) => logs.push(m.text()));
    await page.goto(gameUrl(server, { lang: 'en', ...OWN }));
    await waitScene(page, 'Update_App');
    await press(page, 'PuntuarApp');
    await page.waitForFunction(() => document.querySelector('meta[name="application-version"]').content === '1.2', null, { timeout: 30000 });
    await waitScene(page, 'Main');
    await waitControl(page, 'NextScene_Play');
    // The new build finds itself published: it stays, and a tap plays.
    assert.ok(logs.filter((l) => l.includes('MISMA VERSION')).length >= 1, logs.join('\n'));
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    await page.close();
  } finally {
    await browser.close();
    await server.close();
    for (const dir of [a, b]) fs.rmSync(dir, { recursive: true, force: true });
  }
});
