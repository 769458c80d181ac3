// A new deployment as a player meets it: build A is visited twice (the second time from the
// service worker's cache), build B is deployed and published, the next visit runs A from the
// cache and shows the update screen, and its button lands on B's home screen (in every engine).
// Also, in Chromium: the first visit downloads each file once, the installation revalidating
// what the page fetched.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { launch, gameUrl, serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const inEngine = require('./engines/game');
const { openGame } = require('./game_page');
const { writeWorker } = require('../../src/frontends/web/site_worker');

const WORKER_TEMPLATE = path.join(__dirname, '../../web/sw.js');

// A copy of the built site that states another installed version, with its own worker.
function deployment(version) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `vantrel-site-${version}-`));
  fs.cpSync(SITE, dir, { recursive: true });
  const index = path.join(dir, 'index.html');
  const html = fs.readFileSync(index, 'utf8');
  const stated = /<meta name="application-version" content="[^"]*">/;
  assert.match(html, stated, 'index.html states no version');
  const stamped = html.replace(stated, `<meta name="application-version" content="${version}">`);
  fs.writeFileSync(index, stamped);
  writeWorker(dir, fs.readFileSync(WORKER_TEMPLATE, 'utf8'));
  return dir;
}

const installedVersion = (page) => page.evaluate(() => document.querySelector('meta[name="application-version"]').content);

engineTest('after a new deployment the update button lands on the new build\'s home screen', { timeout: 120000 }, async (t, engine) => {
  const a = deployment('1.1');
  const b = deployment('1.2');
  const server = await serve(a, { version: '1.1' });
  const browser = await engine.launch();
  try {
    const first = await inEngine.openGame(browser, server);
    await inEngine.until(first, () => navigator.serviceWorker.controller !== null, [], 'the service worker in control');
    await first.reload();
    await inEngine.waitControl(first, 'NextScene_Play');
    await first.close();

    server.setSite(b);
    server.setVersion('1.2');
    const page = await browser.newPage();
    await page.goto(gameUrl(server, { lang: 'en' }));
    await inEngine.waitScene(page, 'Update_App');
    assert.equal(await installedVersion(page), '1.1', 'the old build runs from the cache');
    await inEngine.press(page, 'PuntuarApp');
    await inEngine.until(page, () => (document.querySelector('meta[name="application-version"]') || {}).content === '1.2', [], 'the new build', 30000);
    await inEngine.waitScene(page, 'Main');
    await inEngine.waitControl(page, 'NextScene_Play');
    if (engine.can('consoleFromStart')) {
      const log = await page.logs();
      assert.ok(log.some((l) => l.includes('MISMA VERSION')), log.join('\n'));
    }
    const caches = await page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('vantrel-')));
    assert.equal(caches.length, 1, `the old build's cache stays: ${caches}`);
    await page.close();
  } finally {
    await browser.close();
    await server.close();
    for (const dir of [a, b]) fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the first visit downloads each file once, service worker installation included', { timeout: 60000 }, async () => {
  const server = await serve(SITE);
  const browser = await launch();
  try {
    const { page } = await openGame(browser.context, server);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    await page.waitForTimeout(300);
    const full = new Map();
    for (const r of server.requests) {
      if (r.path.startsWith('/test/') || r.status !== 200) continue;
      full.set(r.path, (full.get(r.path) || 0) + 1);
    }
    // index.html is asked for twice under two addresses (with the page's query, and plain).
    for (const [file, count] of full) assert.ok(count === 1 || (file === '/index.html' && count === 2), `${file} came ${count} times`);
    for (const file of ['/vantrel.wasm', '/page.js', '/pictures.json']) {
      assert.equal(full.get(file), 1, `${file}`);
      assert.ok(server.requests.some((r) => r.path === file && r.status === 304), `${file} was not revalidated by the installation`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
});

test('a worker whose files are not the ones it was built with installs nothing', { timeout: 60000 }, async () => {
  // A file changed after the worker was made: what a half-finished deployment, or an older copy
  // in a cache between the page and the site, serves.
  const mixed = deployment('1.1');
  const pictures = path.join(mixed, 'pictures.json');
  fs.appendFileSync(pictures, '\n');
  const server = await serve(mixed);
  const browser = await launch();
  try {
    const { page, errors } = await openGame(browser.context, server);
    await page.waitForTimeout(2000);
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return {
        controlled: navigator.serviceWorker.controller !== null,
        active: Boolean(registration && registration.active),
        caches: (await caches.keys()).filter((n) => n.startsWith('vantrel-')),
      };
    });
    assert.deepEqual(state, { controlled: false, active: false, caches: [] });
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(mixed, { recursive: true, force: true });
  }
});
