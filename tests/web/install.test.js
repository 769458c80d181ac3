// The page as an installable app: its manifest and icons, the service worker that lets a second
// visit start from the cache and play offline, and the page without any service worker.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { launch, serve, SITE } = require('./browser');
const { openGame, waitScene, waitControl, controlNames, press } = require('./game_page');

const OWN_FILES = ['index.html', 'config.js', 'page.js', 'vantrel.js', 'boot.js', 'vantrel.wasm', 'pictures.json'];

test('the manifest names the app and its icons of 192 and 512 pixels, and its picture for any size', { timeout: 60000 }, async () => {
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

test('a second visit starts from the service worker\'s cache, and plays offline', { timeout: 90000 }, async () => {
  const server = await serve(SITE);
  const browser = await launch();
  try {
    const first = await openGame(browser.context, server);
    await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const cached = await first.page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('vantrel-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
    });
    for (const file of OWN_FILES) assert.ok(cached.includes(file), `${file} is not cached`);

    const fromWorker = new Map();
    first.page.on('response', (r) => fromWorker.set(new URL(r.url()).pathname.slice(1), r.fromServiceWorker()));
    await first.page.reload();
    await waitScene(first.page, 'Main');
    await waitControl(first.page, 'NextScene_Play');
    for (const file of ['index.html', 'page.js', 'vantrel.js', 'vantrel.wasm', 'pictures.json']) {
      assert.equal(fromWorker.get(file), true, `${file} did not come from the service worker`);
    }
    assert.equal(fromWorker.get('test/version'), false, 'the version file must come from the network');

    // Offline: the page still starts, tells the players that the connection is gone, and lets
    // them play all the same.
    await server.close();
    await first.page.reload();
    await waitScene(first.page, 'Main');
    await waitControl(first.page, 'Retry');
    assert.deepEqual(await controlNames(first.page), ['Retry', 'PlayOffline']);
    assert.ok(first.logs.some((l) => l.includes('version check failed')), first.logs.join('\n'));
    await press(first.page, 'PlayOffline');
    await waitControl(first.page, 'NextScene_Play');
    await press(first.page, 'NextScene_Play');
    await waitScene(first.page, 'Play');
    await press(first.page, 'NextScene_word');
    await waitControl(first.page, 'button_flip_card');
    await press(first.page, 'button_flip_card');
    await waitControl(first.page, 'button_left_card');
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
