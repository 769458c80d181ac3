// The own-words screen in the browser: its field is a real input element, typed into with the
// keyboard (Enter adds) and reached with a touch; what the game refuses or keeps shows on the
// page, the list is kept in localStorage and the deal draws from it. The language choice too.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control, centreOf } = require('./game_page');

const env = useBrowser();

// The tests of this file share one browser profile: each starts from no own words.
async function openWords(page, { fresh = true } = {}) {
  if (fresh) await page.evaluate(() => ['vantrel.text.own_words', 'vantrel.use_own_words'].forEach((k) => localStorage.removeItem(k)));
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

const stored = (page) => page.evaluate(() => localStorage.getItem('vantrel.text.own_words'));

test('words typed with the keyboard are added by Enter, refused ones are not, and the deal uses them', { timeout: 120000 }, async () => {
  const { page, logs, errors } = await openGame(env.browser.context, env.server, { seed: '5' });
  await openWords(page);
  const field = control(page, 'word_entry');
  assert.equal(await field.evaluate((e) => e.tagName + ':' + e.type), 'INPUT:text');
  await field.focus();
  await page.keyboard.type('  Leuchtturm ');
  await page.keyboard.press('Enter');
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await stored(page), 'Leuchtturm');
  assert.equal(await field.inputValue(), '');  // emptied by the game after the addition

  await page.keyboard.type('LEUCHTTURM');  // the same word in another case
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  assert.equal(await stored(page), 'Leuchtturm');
  assert.equal(await control(page, 'RemoveWord_2').count(), 0);

  // Typed at once after Enter, before the game has emptied the field: the next word alone.
  await page.keyboard.type('Fahr');
  await page.keyboard.press('Enter');
  await page.keyboard.type('rad');
  await page.waitForTimeout(300);
  assert.equal(await field.inputValue(), 'rad');
  assert.equal(await stored(page), 'Leuchtturm\nFahr');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('Fahrrad');
  await press(page, 'AddWord');
  await waitControl(page, 'RemoveWord_3');
  assert.equal(await stored(page), 'Leuchtturm\nFahr\nFahrrad');

  await press(page, 'UseOwnWords');
  await page.waitForFunction(() => localStorage.getItem('vantrel.use_own_words') === '1');
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await page.waitForTimeout(400);
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  // The drawn word follows the drawn index in the log: one of the own words.
  await page.waitForFunction(() => true);
  await page.waitForTimeout(300);
  const start = logs.lastIndexOf('vantrel: own words: 3');
  assert.ok(start >= 0, logs.join('\n'));
  assert.ok(['vantrel: Leuchtturm', 'vantrel: Fahr', 'vantrel: Fahrrad'].includes(logs[start + 2]), logs.slice(start).join('\n'));
  assert.deepEqual(errors, []);
  await page.close();
});

test('a finger on the field focuses its input element, and the list survives a reload', { timeout: 120000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, {});
  await openWords(page);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  const tap = async (name) => {
    const at = await centreOf(page, name);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await page.waitForTimeout(400);
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  await tap('word_entry');
  await page.waitForFunction(() => document.activeElement && document.activeElement.dataset.name === 'word_entry');
  await page.keyboard.insertText('駱駝');  // as an input method commits it
  await page.waitForTimeout(100);
  await tap('AddWord');
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await stored(page), '駱駝');
  await page.reload();
  await waitScene(page, 'Main');
  await openWords(page, { fresh: false });
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await stored(page), '駱駝');
  await page.close();
});

// Two tabs of the page, each with the own-words screen open: an addition or a removal is made on
// the list as stored when it is written, so neither tab undoes the other's, and each shows what
// the other changed as soon as its storage event comes.
test('two tabs keep each other\'s words and show them', { timeout: 120000 }, async () => {
  const a = await openGame(env.browser.context, env.server, {});
  await openWords(a.page);
  const b = await openGame(env.browser.context, env.server, {});
  await openWords(b.page, { fresh: false });
  const add = async (page, word) => {
    await control(page, 'word_entry').focus();
    await page.keyboard.type(word);
    await page.keyboard.press('Enter');
  };
  const gone = (page, name) => page.waitForFunction((n) => !document.querySelector(`#controls [data-name="${n}"]`), name);

  await add(a.page, 'Apfel');
  await waitControl(a.page, 'RemoveWord_1');
  await waitControl(b.page, 'RemoveWord_1');  // B shows A's word without a press
  await add(b.page, 'Birne');
  await waitControl(b.page, 'RemoveWord_2');
  assert.equal(await stored(a.page), 'Apfel\nBirne');
  await waitControl(a.page, 'RemoveWord_2');
  await add(a.page, 'BIRNE');  // B's word is A's now, ignoring case
  await a.page.waitForTimeout(300);
  assert.equal(await stored(a.page), 'Apfel\nBirne');
  await press(a.page, 'RemoveWord_1');
  await gone(b.page, 'RemoveWord_2');
  assert.equal(await stored(b.page), 'Birne');
  assert.deepEqual([...a.errors, ...b.errors], []);
  await a.page.close();
  await b.page.close();
});

test('the language is chosen with the keyboard and stored', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, {});
  await press(page, 'Language');
  await waitScene(page, 'Language');
  await press(page, 'Lang_de');
  await page.waitForFunction(() => localStorage.getItem('vantrel.language_choice') === '3');
  await press(page, 'NextScene_Home');
  await waitScene(page, 'Main');
  await press(page, 'Language');
  await waitScene(page, 'Language');
  await press(page, 'Lang_device');
  await page.waitForFunction(() => localStorage.getItem('vantrel.language_choice') === '0');
  await page.close();
});
