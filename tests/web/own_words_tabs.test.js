// Two tabs of the page in Chromium, each with the own-words screen open: an addition or a removal
// is made on the list as stored when it is written, so neither tab undoes the other's, and each
// shows what the other changed as soon as its storage event comes.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control } = require('./game_page');

const env = useBrowser();

async function openWords(page, { fresh = true } = {}) {
  if (fresh) await page.evaluate(() => ['vantrel.text.own_words', 'vantrel.use_own_words'].forEach((k) => localStorage.removeItem(k)));
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

const stored = (page) => page.evaluate(() => localStorage.getItem('vantrel.text.own_words'));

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

