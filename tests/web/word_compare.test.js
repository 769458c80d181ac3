// Own words compared on the page as on the desktop: the browser's own Unicode functions give the
// golden pairs of tests/golden/word_comparison_cases.tsv the answers that ICU gives them there,
// and the own-words screen refuses a word that is already in the list by the case rules of the
// game's language.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control } = require('./game_page');

const env = useBrowser();

function readCases() {
  const file = path.join(__dirname, '../golden/word_comparison_cases.tsv');
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const [rules, inList, added, same, why] = l.split('\t');
    return { turkic: rules === 'turkish', inList, added, same: same === '1', why };
  });
}

test('the page compares every golden pair of words as the desktop does', { timeout: 60000 }, async () => {
  const cases = readCases();
  assert.ok(cases.length > 20);
  const { page, errors } = await openGame(env.browser.context, env.server);
  const same = await page.evaluate((all) => all.map((c) => {
    const form = (word) => VantrelHost.device.comparisonForm(word, c.turkic);
    return form(c.inList) === form(c.added);
  }), cases);
  cases.forEach((c, i) => assert.equal(same[i], c.same, `${c.inList} / ${c.added}${c.turkic ? ' (Turkish)' : ''}: ${c.why}`));
  assert.deepEqual(errors, []);
  await page.close();
});

// Types a word into the screen's field and adds it with Enter; waits for the game's answer: the
// word stored, or the message that it is already in the list.
async function addWord(page, word, { refusal = null } = {}) {
  const field = control(page, 'word_entry');
  await field.fill('');
  await page.keyboard.insertText(word);
  await page.keyboard.press('Enter');
  if (refusal) {
    await page.waitForFunction((m) => [...document.querySelectorAll('#texts p')].some((p) => p.textContent === m), refusal);
  } else {
    await page.waitForFunction((w) => (localStorage.getItem('vantrel.text.own_words') || '').split('\n').includes(w), word);
  }
}

const stored = (page) => page.evaluate(() => localStorage.getItem('vantrel.text.own_words'));

async function openWords(page) {
  await page.evaluate(() => localStorage.removeItem('vantrel.text.own_words'));
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

test('the screen refuses a word already in the list by the case rules of the language', { timeout: 120000 }, async () => {
  const turkish = await openGame(env.browser.context, env.server, { lang: 'tr' });
  await openWords(turkish.page);
  const already = 'Bu kelime listenizde zaten var.';
  await addWord(turkish.page, 'istanbul');
  await addWord(turkish.page, 'İSTANBUL', { refusal: already });
  await addWord(turkish.page, 'ISPARTA');
  await addWord(turkish.page, 'isparta');
  assert.equal(await stored(turkish.page), 'istanbul\nISPARTA\nisparta');
  assert.deepEqual(turkish.errors, []);
  await turkish.page.close();

  const english = await openGame(env.browser.context, env.server, { lang: 'en' });
  await openWords(english.page);
  await addWord(english.page, 'ёлка');
  await addWord(english.page, 'ЁЛКА', { refusal: 'That word is already in your list.' });
  await addWord(english.page, 'Straße');
  await addWord(english.page, 'İSTANBUL');  // İ is no capital of i here
  await addWord(english.page, 'STRASSE', { refusal: 'That word is already in your list.' });
  assert.equal(await stored(english.page), 'ёлка\nStraße\nİSTANBUL');
  assert.deepEqual(english.errors, []);
  await english.page.close();
});
