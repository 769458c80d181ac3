// The word field as the canvas draws it: its input element covers the whole drawn field, draws no
// outline of its own over the canvas's, and one Enter that ends an input method's composition adds
// the word once. And the landscape notice, which shows alike on every screen.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control } = require('./game_page');

const env = useBrowser();

async function openWords(page) {
  await page.evaluate(() => localStorage.removeItem('vantrel.text.own_words'));
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'word_entry');
}

// Along the middle row of the element, from a little left of it to a little right of it (where the
// amber add control begins): the first and last columns (CSS pixels) where the canvas draws the
// field's amber border, which it draws while the field has the focus.
async function amberColumns(page, box) {
  return page.evaluate((box) => {
    const canvas = document.getElementById('screen');
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const y = Math.round((box.y + box.height / 2) * ratio);
    const row = canvas.getContext('2d').getImageData(0, y, canvas.width, 1).data;
    const amber = [];
    const from = Math.max(0, Math.floor((box.x - 20) * ratio));
    const to = Math.min(canvas.width, Math.ceil((box.x + box.width + 5) * ratio));
    for (let x = from; x < to; ++x) {
      const [r, g, b] = [row[4 * x], row[4 * x + 1], row[4 * x + 2]];
      if (Math.abs(r - 0xf5) < 12 && Math.abs(g - 0xa6) < 12 && Math.abs(b - 0x23) < 12) amber.push(x / ratio);
    }
    return amber.length ? [amber[0], amber[amber.length - 1]] : null;
  }, box);
}

test('the field\'s element covers the drawn field and draws no outline over it', { timeout: 60000 }, async () => {
  const { page, errors } = await openGame(env.browser.context, env.server);
  await openWords(page);
  const field = control(page, 'word_entry');
  await field.focus();
  await page.waitForTimeout(200);
  const box = await field.boundingBox();
  const border = await amberColumns(page, box);
  assert.ok(border, 'the focused field has no amber border on the canvas');
  // The drawn border lies just inside the element's edges.
  assert.ok(border[0] >= box.x - 1 && border[0] <= box.x + 4, `left border at ${border[0]}, element from ${box.x}`);
  const right = box.x + box.width;
  assert.ok(border[1] <= right + 1 && border[1] >= right - 4, `right border at ${border[1]}, element to ${right}`);
  // Focused, by touch or keyboard alike, the element has no outline; a button's mirror has one.
  assert.equal(await field.evaluate((e) => getComputedStyle(e).outlineStyle), 'none');
  await page.keyboard.press('Tab');
  const outline = await page.evaluate(() => [document.activeElement.tagName, getComputedStyle(document.activeElement).outlineStyle]);
  assert.deepEqual(outline, ['BUTTON', 'solid']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('Enter during an input method\'s composition adds the word once the composition ends', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  await openWords(page);
  const stored = () => page.evaluate(() => localStorage.getItem('vantrel.text.own_words'));
  // What a browser sends while an input method composes 駱駝 and Enter commits it: the keydown
  // comes marked as composing, then the composition ends with the committed text.
  const compose = (text, enterWhileComposing) => page.evaluate(({ text, enterWhileComposing }) => {
    const field = document.querySelector('[data-name="word_entry"]');
    field.focus();
    field.dispatchEvent(new CompositionEvent('compositionstart', { bubbles: true }));
    field.value = text.slice(0, 1);
    field.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: true }));
    if (enterWhileComposing) {
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true, isComposing: true }));
    }
    field.value = text;
    field.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true, data: text }));
    field.dispatchEvent(new InputEvent('input', { bubbles: true }));
  }, { text, enterWhileComposing });

  await compose('駱駝', true);
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await stored(), '駱駝');
  assert.equal(await control(page, 'word_entry').inputValue(), '');
  await page.waitForTimeout(300);
  assert.equal(await control(page, 'RemoveWord_2').count(), 0, 'the word was added twice');

  // A composition that ends without Enter (a candidate chosen) adds nothing by itself.
  await compose('熊貓', false);
  await page.waitForTimeout(300);
  assert.equal(await stored(), '駱駝');
  assert.equal(await control(page, 'word_entry').inputValue(), '熊貓');
  await page.keyboard.press('Enter');
  await waitControl(page, 'RemoveWord_2');
  assert.equal(await stored(), '駱駝\n熊貓');
  await page.close();
});

// Typed and refused before the game's next frame, a word leaves the game's field as it was (empty):
// the input element must be emptied too, though the game's field looks as it was last shown.
test('a word refused before the next frame leaves the input element empty as the game has it', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  await openWords(page);
  const type = (word) => page.evaluate((w) => {
    const field = document.querySelector('[data-name="word_entry"]');
    field.focus();
    field.value = w;
    field.dispatchEvent(new InputEvent('input', { bubbles: true }));
    field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
  }, word);
  await type('Komet');
  await waitControl(page, 'RemoveWord_1');
  await page.waitForFunction(() => document.querySelector('[data-name="word_entry"]').value === '');
  await type('KOMET');  // the same word: refused, and the field emptied
  await page.waitForFunction(() => document.querySelector('[data-name="word_entry"]').value === '', null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.own_words')), 'Komet');
  await page.close();
});

test('a word typed and added within one display frame is added', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  await openWords(page);
  // Typed, then the add control pressed, in one task: both reach the game before its next frame,
  // which takes them in the order they came.
  await page.evaluate(() => {
    const field = document.querySelector('[data-name="word_entry"]');
    field.focus();
    field.value = 'Komet';
    field.dispatchEvent(new InputEvent('input', { bubbles: true }));
    VantrelHost.input.tap('AddWord');
  });
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.own_words')), 'Komet');
  await page.close();
});

// Every screen of the game, and the smallest side of any control seen on them, in reference pixels.
async function smallestControls(page) {
  const smallest = () => page.evaluate(() => Math.min(...[...document.querySelectorAll('#controls [data-name]')]
    .map((e) => Math.min(e.vantrelRect.w, e.vantrelRect.h))));
  const seen = [];
  const look = async (name) => {
    await waitControl(page, name);
    await page.waitForTimeout(700);  // what grows in has grown
    seen.push(await smallest());
  };
  await look('NextScene_Play');
  await press(page, 'Language');
  await look('Lang_de');
  await press(page, 'NextScene_Home');
  await look('NextScene_info');
  await press(page, 'NextScene_info');
  await look('NextScene_Home');
  await press(page, 'NextScene_Home');
  await press(page, 'NextScene_Play');
  await look('NextScene_word');
  await press(page, 'OpenWords');
  await waitControl(page, 'word_entry');
  await control(page, 'word_entry').focus();
  await page.keyboard.type('Wal');
  await page.keyboard.press('Enter');
  await look('RemoveWord_1');
  await press(page, 'NextScene_Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  for (let card = 0; card < 5; ++card) {
    await look('button_flip_card');
    await press(page, 'button_flip_card');
    await look('button_left_card');  // the card has turned: the finishing control acts
    await press(page, 'button_left_card');
  }
  await look('TimerPlus');
  await press(page, 'Reveal');
  await look('RevealConfirm');
  return Math.min(...seen);
}

test('the landscape notice shows alike on every screen, and no control is smaller than it allows', { timeout: 180000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, { seed: '4' });
  const limit = await page.evaluate(() => VantrelHost.controls.SMALLEST_CONTROL);
  assert.ok((await smallestControls(page)) >= limit, `a control is smaller than ${limit} reference pixels`);
  const notice = () => page.evaluate(() => !document.getElementById('turn').hidden);
  // The card screen's controls (the card) are large; the notice shows there as on any other.
  await press(page, 'RevealConfirm');
  await press(page, 'replay');
  await waitControl(page, 'button_flip_card');
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForFunction(() => !document.getElementById('turn').hidden);
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForFunction(() => document.getElementById('turn').hidden);
  // A large screen held sideways keeps every control big enough: no notice.
  await page.setViewportSize({ width: 1366, height: 1024 });
  await page.waitForTimeout(300);
  assert.equal(await notice(), false);
  await page.close();
});
