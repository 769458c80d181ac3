// Driving the game's page in any engine as a player would: pressing the mirrored controls with
// the keyboard, touching what the canvas draws, waiting for scenes, and reading what the page
// exposes (its controls, the live region, the debug log on the console).
'use strict';

const { gameUrl } = require('../browser');

const WAIT_MS = 15000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The function's first true value in the page, looked at every 50 ms. A page that is loading
// anew (its document half there, or gone between two looks) is looked at again.
async function until(page, fn, args = [], what = String(fn), timeout = WAIT_MS) {
  const deadline = Date.now() + timeout;
  let failure = null;
  for (;;) {
    try {
      const value = await page.evaluate(fn, ...args);
      if (value) return value;
      failure = null;
    } catch (error) {
      failure = error;
    }
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}${failure ? `: ${failure.message}` : ''}`);
    await sleep(50);
  }
}

const waitScene = (page, name) => until(page, (n) => document.documentElement.dataset.scene === n, [name], `scene ${name}`);

// Until the control is there and answers: while the game waits for its version download the
// controls are shown but take no press (#controls is aria-busy).
const waitControl = (page, name) => until(page, (n) => document.querySelector(`#controls [data-name="${n}"]`) !== null
  && !document.getElementById('controls').hasAttribute('aria-busy'), [name], `control ${name}`);

const controlNames = (page) => page.evaluate(() => [...document.querySelectorAll('#controls [data-name]')].map((e) => e.dataset.name));

// Every text the live region holds from now on, in order.
const watchAnnouncer = (page) => page.evaluate(() => {
  window.__announced = [];
  const region = document.getElementById('announcer');
  new MutationObserver(() => window.__announced.push(region.textContent)).observe(region, { childList: true, characterData: true, subtree: true });
});

// The texts of the live region since watchAnnouncer, without repeats of one text in a row.
async function announced(page) {
  const texts = await page.evaluate(() => window.__announced);
  return texts.filter((t, i) => t !== '' && t !== texts[i - 1]);
}

// Opens the game in a new page of the browser and waits for "Main" and the given control.
async function openGame(browser, server, params = {}, { first = 'NextScene_Play' } = {}) {
  const page = await browser.newPage();
  await page.goto(gameUrl(server, { lang: 'en', ...params }));
  await waitScene(page, 'Main');
  await waitControl(page, first);
  await watchAnnouncer(page);
  return page;
}

const focus = (page, name) => page.evaluate((n) => document.querySelector(`#controls [data-name="${n}"]`).focus(), name);

// A press of a mirrored control with the keyboard: focus, then Enter.
async function press(page, name) {
  await waitControl(page, name);
  await focus(page, name);
  await page.key('Enter');
}

// Where a mirrored control lies on the page: its centre, in CSS pixels.
const centreOf = (page, name) => page.evaluate((n) => {
  const box = document.querySelector(`#controls [data-name="${n}"]`).getBoundingClientRect();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}, name);

// A finger on what the canvas draws under the control, once the screen takes presses (0.3 s
// after the screen, or the control, appeared).
async function touch(page, name) {
  await waitControl(page, name);
  await sleep(350);
  const at = await centreOf(page, name);
  await page.touchDown(at.x, at.y);
  await page.touchUp();
}

// The lines of the game's debug log ("vantrel: ..."), without the prefix.
async function gameLog(page) {
  return (await page.logs()).filter((l) => l.startsWith('vantrel: ')).map((l) => l.slice('vantrel: '.length));
}

module.exports = { until, waitScene, waitControl, controlNames, announced, openGame, focus, press, centreOf, touch, gameLog, sleep, WAIT_MS };
