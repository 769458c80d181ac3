// The page's frame loop sleeps while the game says nothing changes: a still screen runs no frame
// at all, a screen with slow motion and a running timer sleeps between its deadlines, and input
// wakes it at once. What the input starts
// after a sleep starts from its beginning: the card still turns for its half second.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, centreOf } = require('./game_page');

const env = useBrowser();

const frames = (page) => page.evaluate(() => VantrelHost.frames.count());
// Until the loop sleeps: the sounds are made a step a frame after the first screen answers.
const asleep = (page) => page.waitForFunction(() => VantrelHost.frames.sleeping(), null, { timeout: 15000 });

test('a still screen runs no frame, and a press wakes the page at once', { timeout: 60000 }, async () => {
  const { page, errors } = await openGame(env.browser.context, env.server);
  await asleep(page);
  const before = await frames(page);
  await page.waitForTimeout(1000);
  assert.equal(await frames(page), before, 'the home screen ran frames while nothing changed');
  // A finger's press on "Play", the first input after the sleep, acts.
  const at = await centreOf(page, 'NextScene_Play');
  await page.mouse.click(at.x, at.y);
  await waitScene(page, 'Play');
  await asleep(page);
  const still = await frames(page);
  await page.waitForTimeout(500);
  assert.equal(await frames(page), still);
  assert.deepEqual(errors, []);
  await page.close();
});

test('after a sleep the card turns over its half second, and the end of a game with its timer running sleeps between its deadlines', { timeout: 120000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, { seed: '2' });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  await waitControl(page, 'button_flip_card');
  await asleep(page);
  await page.waitForTimeout(800);
  const start = await page.evaluate(() => performance.now());
  await press(page, 'button_flip_card');
  await page.waitForTimeout(900);
  const drawn = await page.evaluate((start) => VantrelHost.view.frameTimes().filter((f) => f.at >= start && f.drew).length, start);
  assert.ok(drawn >= 6, `the turn drew ${drawn} frames: it jumped ahead by the time slept`);

  // The rest of a three-player game, to the timer.
  for (let card = 1; card <= 5; ++card) {
    if (card > 1) {
      await waitControl(page, 'button_flip_card');
      await press(page, 'button_flip_card');
    }
    await page.waitForTimeout(700);
    await press(page, 'button_left_card');
  }
  await waitControl(page, 'TimerPlus');
  await page.waitForFunction(() => VantrelHost.frames.sleeping(), null, { timeout: 15000 }).catch(() => {});
  await press(page, 'Timer');
  const first = await frames(page);
  const dues = [];
  for (let i = 0; i < 10; ++i) {
    await page.waitForTimeout(250);
    dues.push(await page.evaluate(() => VantrelHost.frames.lastDue()));
  }
  const ticks = (await frames(page)) - first;
  // Each frame names its next deadline (the timer's next second, the breathing's next step).
  assert.ok(dues.every((due) => due >= 0 && due <= 1), `deadlines ${dues}`);
  // The end-of-game controls breathe at a slow pace of their own; a loop at the display rate
  // would have run some 150 frames.
  assert.ok(ticks < 75, `${ticks} frames in 2.5 s of a running timer`);
  await page.close();
});
