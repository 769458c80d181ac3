// The own-words screen in every engine: its field is a real input element, typed into with the
// keyboard (Enter adds) and reached with a finger; what the game refuses or keeps shows on the
// page, the list is kept in localStorage and the deal draws from it. The language choice too.
'use strict';

const assert = require('node:assert/strict');
const { serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { openGame, waitScene, waitControl, press, focus, touch, until, gameLog, sleep } = require('./engines/game');

// Each test opens its own browser: every one starts from no own words.
async function withGame(engine, options, body) {
  const server = await serve(SITE);
  const browser = await engine.launch(options);
  try {
    await body(browser, server);
  } finally {
    await browser.close();
    await server.close();
  }
}

async function openWords(page) {
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

const stored = (page) => page.evaluate(() => localStorage.getItem('vantrel.text.own_words'));
const fieldValue = (page) => page.evaluate(() => document.querySelector('[data-name="word_entry"]').value);
const shown = (page, name) => page.evaluate((n) => document.querySelector(`#controls [data-name="${n}"]`) !== null, name);

engineTest('words typed with the keyboard are added by Enter, refused ones are not, and the deal uses them', { timeout: 120000 }, (t, engine) =>
  withGame(engine, {}, async (browser, server) => {
    const page = await openGame(browser, server, { seed: '5' });
    await openWords(page);
    assert.equal(await page.evaluate(() => {
      const e = document.querySelector('[data-name="word_entry"]');
      return `${e.tagName}:${e.type}`;
    }), 'INPUT:text');
    await focus(page, 'word_entry');
    await page.type('  Leuchtturm ');
    await page.key('Enter');
    await waitControl(page, 'RemoveWord_1');
    assert.equal(await stored(page), 'Leuchtturm');
    await until(page, () => document.querySelector('[data-name="word_entry"]').value === '', [], 'the field emptied by the game');

    await page.type('LEUCHTTURM');  // the same word in another case
    await page.key('Enter');
    await sleep(300);
    assert.equal(await stored(page), 'Leuchtturm');
    assert.equal(await shown(page, 'RemoveWord_2'), false);

    // Typed at once after Enter, before the game has emptied the field: the next word alone.
    await until(page, () => document.querySelector('[data-name="word_entry"]').value === '', [], 'the field emptied by the game');
    await page.type('Fahr');
    await page.key('Enter');
    await page.type('rad');
    await sleep(300);
    assert.equal(await fieldValue(page), 'rad');
    assert.equal(await stored(page), 'Leuchtturm\nFahr');
    for (let i = 0; i < 3; ++i) await page.key('Backspace');
    await until(page, () => document.querySelector('[data-name="word_entry"]').value === '', [], 'the field emptied by the keyboard');
    await page.type('Fahrrad');
    await press(page, 'AddWord');
    await waitControl(page, 'RemoveWord_3');
    assert.equal(await stored(page), 'Leuchtturm\nFahr\nFahrrad');

    // The last letters and the press on the add control within one frame, as a busy phone
    // delivers them: the word is added whole.
    await focus(page, 'word_entry');
    await page.type('Segel');
    await sleep(100);
    await page.evaluate(() => {
      const field = document.querySelector('[data-name="word_entry"]');
      field.value += 'boot';
      field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'boot' }));
      document.querySelector('[data-name="AddWord"]').click();
    });
    await waitControl(page, 'RemoveWord_4');
    assert.equal(await stored(page), 'Leuchtturm\nFahr\nFahrrad\nSegelboot');

    await press(page, 'UseOwnWords');
    await until(page, () => localStorage.getItem('vantrel.use_own_words') === '1', [], 'the switch stored');
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    await sleep(400);
    await press(page, 'NextScene_word');
    await waitScene(page, 'Word');
    await sleep(300);
    // The drawn word follows the drawn index in the log: one of the own words.
    const log = await gameLog(page);
    const start = log.lastIndexOf('own words: 4');
    assert.ok(start >= 0, log.join('\n'));
    assert.ok(['Leuchtturm', 'Fahr', 'Fahrrad', 'Segelboot'].includes(log[start + 2]), log.slice(start).join('\n'));
    assert.deepEqual(await page.errors(), []);
  }));

engineTest('a finger on the field focuses its input element, and the list survives a reload', { timeout: 120000 }, (t, engine) =>
  withGame(engine, { touch: true }, async (browser, server) => {
    engine.can('touch');
    const page = await openGame(browser, server, {});
    await openWords(page);
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    await touch(page, 'word_entry');
    await until(page, () => document.activeElement && document.activeElement.dataset.name === 'word_entry', [], 'the field focused');
    await page.type('駱駝');
    await sleep(100);
    await touch(page, 'AddWord');
    await waitControl(page, 'RemoveWord_1');
    assert.equal(await stored(page), '駱駝');
    await page.reload();
    await waitScene(page, 'Main');
    await waitControl(page, 'NextScene_Play');
    await openWords(page);
    await waitControl(page, 'RemoveWord_1');
    assert.equal(await stored(page), '駱駝');
  }));

engineTest('the language is chosen with the keyboard and stored', { timeout: 60000 }, (t, engine) =>
  withGame(engine, {}, async (browser, server) => {
    const page = await openGame(browser, server, {});
    await press(page, 'Language');
    await waitScene(page, 'Language');
    await press(page, 'Lang_de');
    await until(page, () => localStorage.getItem('vantrel.language_choice') === '3', [], 'German stored');
    await press(page, 'NextScene_Home');
    await waitScene(page, 'Main');
    // The home screen in German, at once, in the controls' names and the document's language.
    await until(page, () => document.documentElement.lang === 'de'
      && document.querySelector('[data-name="NextScene_Play"]').getAttribute('aria-label') === 'Spielen', [], 'the home screen in German');
    await press(page, 'Language');
    await waitScene(page, 'Language');
    await press(page, 'Lang_device');
    await until(page, () => localStorage.getItem('vantrel.language_choice') === '0', [], 'the device\'s language stored');
  }));
