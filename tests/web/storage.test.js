// Storage that never lies: an origin whose storage is full still has what was stored, and a word
// that cannot be kept says so on "Words"; a stored text that no UTF-8 can hold is repaired where
// the player sees it; and the deployment's config.js survives a server that answers it with an
// error.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { launch, gameUrl, serve, SITE } = require('./browser');
const { openGame, waitScene, waitControl, press, control } = require('./game_page');
const { writeWorker } = require('../../src/frontends/web/site_worker');

const texts = (page) => page.$$eval('#texts p', (ps) => ps.map((p) => p.textContent));

// Stores the given items on the server's origin (on a page that is not the game's), then fills
// the origin's storage until it takes nothing more.
async function storeThenFill(context, server, items) {
  const page = await context.newPage();
  await page.goto(`${server.url}test/version`);
  const left = await page.evaluate((items) => {
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
    let size = 1 << 20;
    for (let i = 0; size >= 1; ++i) {
      try {
        localStorage.setItem(`filler.${i}`, 'x'.repeat(size));
      } catch (error) {
        size >>= 1;
      }
    }
    try {
      localStorage.setItem('filler.last', 'x');
      return 'still room';
    } catch (error) {
      return error.name;
    }
  }, items);
  assert.equal(left, 'QuotaExceededError');
  await page.close();
}

async function openWords(page) {
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

test('with the storage full, what is stored is read, and a word that cannot be kept says so', { timeout: 90000 }, async () => {
  const server = await serve(SITE);
  const browser = await launch();
  try {
    await storeThenFill(browser.context, server, {
      'vantrel.language_choice': '3',  // German
      'vantrel.text.own_words': 'Leuchtturm\nFahrrad',
    });
    const { page, errors } = await openGame(browser.context, server, { lang: 'en' }, { first: 'NextScene_Play' });
    await openWords(page);
    await waitControl(page, 'RemoveWord_2');
    const shown = await texts(page);
    assert.ok(shown.includes('Meine Wörter'), `the stored language is read: ${shown}`);
    assert.ok(shown.includes('Leuchtturm') && shown.includes('Fahrrad'), `the stored words are read: ${shown}`);

    await control(page, 'word_entry').focus();
    await page.keyboard.type('Zeppelin');
    await page.keyboard.press('Enter');
    await waitControl(page, 'RemoveWord_3');
    await page.waitForFunction(() => [...document.querySelectorAll('#texts p')].some((p) => p.textContent === 'Deine Wörter konnten nicht gespeichert werden.'));
    assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.own_words')), 'Leuchtturm\nFahrrad');
    // Removing one makes the list shorter than the stored one, which fits: that write is kept,
    // and the message goes.
    await press(page, 'RemoveWord_1');
    await page.waitForFunction(() => localStorage.getItem('vantrel.text.own_words') === 'Fahrrad\nZeppelin');
    await page.waitForFunction(() => ![...document.querySelectorAll('#texts p')].some((p) => p.textContent.includes('gespeichert')));
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await browser.close();
    await server.close();
  }
});

test('a stored word with a lone surrogate reads as U+FFFD in its place, and keeps what follows it', { timeout: 60000 }, async () => {
  const server = await serve(SITE);
  const browser = await launch();
  try {
    const setup = await browser.context.newPage();
    await setup.goto(`${server.url}test/version`);
    await setup.evaluate(() => localStorage.setItem('vantrel.text.own_words', '\uD800x\nTee\n\uDC00'));
    await setup.close();
    const { page, logs } = await openGame(browser.context, server, { lang: 'en' });
    await openWords(page);
    await waitControl(page, 'RemoveWord_3');
    const shown = await texts(page);
    for (const word of ['\uFFFDx', 'Tee', '\uFFFD']) assert.ok(shown.includes(word), `${JSON.stringify(word)} is not shown: ${JSON.stringify(shown)}`);
    assert.ok(logs.some((l) => l.includes('holds a lone surrogate')), logs.join('\n'));

    // Typed (or pasted) into the field, the same: the game gets U+FFFD and the letter after it.
    await page.evaluate(() => {
      const field = document.querySelector('[data-name="word_entry"]');
      field.focus();
      field.value = '\uDBFFy';
      field.dispatchEvent(new InputEvent('input', { bubbles: true }));
    });
    await press(page, 'AddWord');
    await waitControl(page, 'RemoveWord_4');
    assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.own_words')), '\uFFFDx\nTee\n\uFFFD\n\uFFFDy');
    await page.close();
  } finally {
    await browser.close();
    await server.close();
  }
});

// A deployment whose config.js names the slow version file, opened once so that its worker
// controls the page; `slow` counts the version check's requests.
async function deployment(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-config-'));
  fs.cpSync(SITE, dir, { recursive: true });
  const config = path.join(dir, 'config.js');
  fs.writeFileSync(config, "globalThis.VANTREL_CONFIG = { versionUrl: 'test/slow', probeUrl: '' };\n");
  writeWorker(dir, fs.readFileSync(path.join(__dirname, '../../web/sw.js'), 'utf8'));
  const server = await serve(dir);
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
  const slow = () => server.requests.filter((r) => r.path === '/test/slow').length;
  const page = await browser.context.newPage();
  await page.goto(gameUrl(server, { lang: 'en', 'version-url': undefined, 'probe-url': undefined }));
  await waitControl(page, 'NextScene_Play');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  return { config, server, page, slow };
}

test('the deployment\'s config.js, answered with an error, comes from the worker\'s cache', { timeout: 90000 }, async (t) => {
  const { config, server, page, slow } = await deployment(t);
  assert.equal(slow(), 1, 'config.js names the version file');
  // The server loses the file (a 404), then fails (a 500 for every file but the page's own):
  // the page keeps its deployment's settings.
  fs.rmSync(config);
  await page.reload();
  await waitControl(page, 'NextScene_Play');
  assert.equal(slow(), 2, 'a 404 of config.js lost the deployment\'s settings');
  fs.mkdirSync(config);  // reading a folder fails: the server answers 404 or 500
  await page.reload();
  await waitControl(page, 'NextScene_Play');
  assert.equal(slow(), 3);
  // A config.js that answers again is taken from the network, as before.
  fs.rmSync(config, { recursive: true });
  fs.writeFileSync(config, "globalThis.VANTREL_CONFIG = { versionUrl: '', probeUrl: '' };\n");
  await page.reload();
  await waitControl(page, 'NextScene_Play');
  assert.equal(slow(), 3);
  assert.ok(server.requests.some((r) => r.path === '/version.txt'));
});

// A network that takes the request for config.js and never answers (a captive portal, a stalled
// mobile connection) holds the page's start only a moment: the cached settings serve.
test('a config.js the network never answers comes from the worker\'s cache after a moment', { timeout: 90000 }, async (t) => {
  const { server, page, slow } = await deployment(t);
  assert.equal(slow(), 1);
  server.setStalled('/config.js', true);
  const started = Date.now();
  await page.reload({ waitUntil: 'commit' });
  await waitControl(page, 'NextScene_Play');
  assert.ok(Date.now() - started < 10000, `the start waited ${Date.now() - started} ms for config.js`);
  assert.equal(slow(), 2, 'the cached settings were not used');
  assert.ok(server.requests.filter((r) => r.path === '/config.js').length >= 2, 'the network was not asked');
});
