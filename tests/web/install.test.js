// The page as an installable app: its manifest and icons, the service worker that lets a second
// visit start from the cache and play offline (in every engine), and the page without any
// service worker.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { launch, serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const inEngine = require('./engines/game');
const { openGame, waitScene, waitControl } = require('./game_page');

const OWN_FILES = ['index.html', 'config.js', 'page.js', 'vantrel.js', 'boot.js', 'vantrel.wasm', 'pictures.json'];

// Installability as the browser judges it is asked of DevTools.
engineTest('the manifest names the app and its icons of 192 and 512 pixels, and its picture for any size', { timeout: 60000, needs: ['devtools'] }, async () => {
  const server = await serve(SITE);
  const browser = await launch();
  try {
    const { page } = await openGame(browser.context, server);
    // The browser takes the picture for any size (the app icon the page already has) to find the
    // app installable, and fetches no PNG for it.
    const cdp = await browser.context.newCDPSession(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.ok(!server.requests.some((r) => r.path.endsWith('.png')), server.requests.map((r) => r.path).join(' '));
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.name, 'Vantrel');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.theme_color, '#1B1030');
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      assert.ok(icon, `no icon of ${size} px`);
      const drawn = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      }, icon.src);
      assert.deepEqual(drawn, [size, size]);
    }
    const vector = manifest.icons.find((i) => i.sizes === 'any');
    assert.equal(vector.type, 'image/svg+xml');
  } finally {
    await browser.close();
    await server.close();
  }
});

// In every engine: the first visit installs the worker, which caches the page's own files; the
// next visit takes them from it, asking the network for the version file only; offline, the page
// still starts and tells the players that the connection is gone.
engineTest('a second visit starts from the service worker\'s cache, and plays offline', { timeout: 90000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch();
  try {
    const page = await inEngine.openGame(browser, server);
    await inEngine.until(page, () => navigator.serviceWorker.controller !== null, [], 'the service worker in control');
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('vantrel-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
    });
    for (const file of OWN_FILES) assert.ok(cached.includes(file), `${file} is not cached`);

    const before = server.requests.length;
    await page.reload();
    await inEngine.waitScene(page, 'Main');
    await inEngine.waitControl(page, 'NextScene_Play');
    const asked = server.requests.slice(before).map((r) => r.path.slice(1));
    for (const file of ['index.html', 'page.js', 'vantrel.js', 'vantrel.wasm', 'pictures.json']) {
      assert.ok(!asked.includes(file), `${file} came from the network: ${asked.join(' ')}`);
    }
    assert.ok(asked.includes('test/version'), `the version file must come from the network: ${asked.join(' ')}`);

    // Offline: the page still starts, tells the players that the connection is gone, and lets
    // them play all the same.
    await server.close();
    await page.reload();
    await inEngine.waitScene(page, 'Main');
    await inEngine.waitControl(page, 'Retry');
    assert.deepEqual(await inEngine.controlNames(page), ['Retry', 'PlayOffline']);
    if (engine.can('consoleFromStart')) {
      const log = await page.logs();
      assert.ok(log.some((l) => l.includes('version check failed')), log.join('\n'));
    }
    await inEngine.press(page, 'PlayOffline');
    await inEngine.waitControl(page, 'NextScene_Play');
    await inEngine.press(page, 'NextScene_Play');
    await inEngine.waitScene(page, 'Play');
    await inEngine.press(page, 'NextScene_word');
    await inEngine.waitControl(page, 'button_flip_card');
    await inEngine.press(page, 'button_flip_card');
    await inEngine.waitControl(page, 'button_left_card');
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
    await server.close();
  }
});

test('without service workers the page plays all the same', { timeout: 60000 }, async () => {
  const server = await serve(SITE);
  const browser = await launch({ serviceWorkers: 'block' });
  try {
    const { page, errors } = await openGame(browser.context, server);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
    await page.reload();
    await waitScene(page, 'Main');
    await waitControl(page, 'NextScene_Play');
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
