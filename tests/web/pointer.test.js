// The pointer on the canvas, by mouse, finger and pen: a button acts when the pointer goes up
// over the button it went down on, moving off cancels, and the second click of a quick double
// click does nothing on the screen the first one opened.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, centreOf } = require('./game_page');

const env = useBrowser();

const stubOpen = () => {
  window.__opened = [];
  window.open = (...args) => { window.__opened.push(args); return null; };
};

async function scene(page) {
  return page.evaluate(() => document.documentElement.dataset.scene);
}

test('a mouse press acts on release over its button; dragged off, it does nothing', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  await page.waitForTimeout(400);
  const play = await centreOf(page, 'NextScene_Play');
  await page.mouse.move(play.x, play.y);
  await page.mouse.down();
  await page.waitForTimeout(200);
  assert.equal(await scene(page), 'Main', 'nothing happens while the button is held');
  await page.mouse.move(5, 5, { steps: 3 });
  await page.mouse.up();
  await page.waitForTimeout(300);
  assert.equal(await scene(page), 'Main', 'dragged off: cancelled');
  await page.mouse.move(play.x, play.y);
  await page.mouse.down();
  await page.mouse.up();
  await waitScene(page, 'Play');
  await page.close();
});

test('a quick double click on Credits opens the credits and no page', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, {}, { initScript: stubOpen });
  await page.waitForTimeout(400);
  const credits = await centreOf(page, 'NextScene_credits');
  // Where the credits button lies, the credits screen has a link.
  await page.mouse.dblclick(credits.x, credits.y, { delay: 30 });
  await waitScene(page, 'Credits');
  await waitControl(page, 'Link_flaticon');
  await page.waitForTimeout(500);
  assert.deepEqual(await page.evaluate(() => window.__opened), []);
  await page.close();
});

test('a finger and a pen act on release too', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await page.waitForTimeout(400);
  const info = await centreOf(page, 'NextScene_info');
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }],
  });
  // A finger put down on "How to play" and slid off before it lifts.
  await touch('touchStart', info.x, info.y);
  await touch('touchMove', 5, 5);
  await touch('touchEnd');
  await page.waitForTimeout(300);
  assert.equal(await scene(page), 'Main');
  await touch('touchStart', info.x, info.y);
  await touch('touchEnd');
  await waitScene(page, 'Information');
  // A pen on the home button of "How to play", once the screen has settled.
  await waitControl(page, 'NextScene_Home');
  await page.waitForTimeout(400);
  const home = await centreOf(page, 'NextScene_Home');
  const pen = (type) => cdp.send('Input.dispatchMouseEvent', {
    type, x: home.x, y: home.y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1, pointerType: 'pen',
  });
  await pen('mousePressed');
  await page.waitForTimeout(100);
  assert.equal(await scene(page), 'Information', 'nothing while the pen is down');
  await pen('mouseReleased');
  await waitScene(page, 'Main');
  await page.close();
});
