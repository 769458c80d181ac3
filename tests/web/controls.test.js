// The mirrored controls against the canvas: their names, their places over what is drawn (a
// mouse press at a mirror's centre presses the control drawn there), the slider dragged with
// the pointer, and their places after the window turns.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, control, controlNames, centreOf } = require('./game_page');

const env = useBrowser();

test('every control of the home screen has its English name and takes the keyboard', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const names = await page.$$eval('#controls [data-name]', (elements) => elements.map((e) => [e.dataset.name, e.getAttribute('aria-label'), e.tabIndex]));
  assert.deepEqual(names, [
    ['NextScene_Play', 'Play', 0],
    ['NextScene_info', 'How to play', 0],
    ['NextScene_credits', 'Credits', 0],
    ['shareText', 'Share an invitation', 0],
    ['PuntuarApp', 'Rate the app', 0],
    ['Language', 'Language', 0],
    ['button_audio_on', 'Music is on: turn it off', 0],
    ['Boton_Sound_Play', 'Sound is on: mute', 0],
  ]);
  // Tab walks them in order; Enter on the third opens the credits.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'NextScene_credits');
  await page.keyboard.press('Enter');
  await waitScene(page, 'Credits');
  await waitControl(page, 'Link_flaticon');
  assert.equal(await control(page, 'Link_flaticon').getAttribute('aria-label'), 'Icons: Freepik');  // its caption
  await page.close();
});

test('a mouse press at a mirror\'s centre presses the control drawn there', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const play = await centreOf(page, 'NextScene_Play');
  await page.waitForTimeout(400);  // a press within 0.3 s of a screen appearing is not taken
  await page.mouse.click(play.x, play.y);
  await waitScene(page, 'Play');

  // The slider follows a drag from its left end to its right end.
  await waitControl(page, 'OnValueChanged');
  await page.waitForTimeout(600);  // the screen slides in first
  const box = await control(page, 'OnValueChanged').boundingBox();
  await page.mouse.move(box.x + 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 4 });
  await page.mouse.move(box.x + box.width - 2, box.y + box.height / 2, { steps: 4 });
  await page.mouse.up();
  await page.waitForFunction(() => document.querySelector('[data-name="OnValueChanged"]').value === '20');

  // A press beside every control presses nothing.
  await page.mouse.click(5, 5);
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.scene), 'Play');
  await page.close();
});

test('after the window turns, the mirrors lie over their controls again', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const portrait = await centreOf(page, 'NextScene_info');
  // A tablet held sideways: wide, and tall enough for the controls.
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction((y) => {
    const box = document.querySelector('[data-name="NextScene_info"]').getBoundingClientRect();
    return box.top + box.height / 2 < y;
  }, portrait.y);
  const canvas = await page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
  assert.deepEqual(canvas, [1280 * 2, 800 * 2]);
  assert.equal(await page.evaluate(() => document.getElementById('turn').hidden), true);
  const landscape = await centreOf(page, 'NextScene_info');
  await page.waitForTimeout(400);  // a press within 0.3 s of a screen appearing is not taken
  await page.mouse.click(landscape.x, landscape.y);
  await waitScene(page, 'Information');
  assert.ok((await controlNames(page)).includes('NextScene_Home'));
  await page.setViewportSize({ width: 412, height: 915 });
  await page.close();
});

// The smallest control, in CSS pixels, and whether the turn notice covers the screen.
async function fit(page) {
  return page.evaluate(() => ({
    smallest: Math.min(...[...document.querySelectorAll('#controls [data-name]')].map((e) => {
      const box = e.getBoundingClientRect();
      return Math.min(box.width, box.height);
    })),
    turn: !document.getElementById('turn').hidden,
    text: document.getElementById('turn').textContent,
    inert: document.getElementById('controls').inert,
  }));
}

test('a phone held sideways is asked to turn upright; upright, every control is at least 44 px', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, { lang: 'de' });
  const upright = await fit(page);
  assert.ok(upright.smallest >= 44 && !upright.turn, JSON.stringify(upright));
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForFunction(() => !document.getElementById('turn').hidden);
  const sideways = await fit(page);
  assert.ok(sideways.smallest < 44, JSON.stringify(sideways));
  assert.equal(sideways.text, 'Halte das Handy hochkant, um zu spielen');
  assert.equal(sideways.inert, true);
  // The notice takes the presses: none reaches the play button below it.
  await page.mouse.click(457, 206);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.scene), 'Main');
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForFunction(() => document.getElementById('turn').hidden);
  assert.equal((await fit(page)).inert, false);
  await page.close();
});
