// Driving the game's page as a keyboard user would: pressing the mirrored controls by their
// object names, waiting for scenes, and reading what the page exposes (controls, the live
// region, the debug log on the console).
'use strict';

const { gameUrl } = require('./browser');

const WAIT_MS = 15000;

// Opens the game in a new page and waits for its first scene and the given control. Returns
// { page, logs, errors }.
async function openGame(context, server, params = {}, { initScript = null, initArg, first = 'NextScene_Play' } = {}) {
  const page = await context.newPage();
  const logs = [];
  const errors = [];
  page.on('console', (message) => logs.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  if (initScript) await page.addInitScript(initScript, initArg);
  // Every text the live region ever held, in order, kept across the page's own changes.
  await page.addInitScript(() => {
    window.__announced = [];
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.getElementById('announcer');
      // One line a paragraph.
      const lines = () => [...region.children].map((p) => p.textContent).join('\n');
      new MutationObserver(() => window.__announced.push(lines())).observe(region, { childList: true, characterData: true, subtree: true });
    });
  });
  await page.goto(gameUrl(server, { lang: 'en', ...params }));
  await waitScene(page, 'Main');
  await waitControl(page, first);
  return { page, logs, errors };
}

async function waitScene(page, name) {
  await page.waitForFunction((n) => document.documentElement.dataset.scene === n, name, { timeout: WAIT_MS });
}

function control(page, name) {
  return page.locator(`#controls [data-name="${name}"]`);
}

// Until the control is there and answers: while the game waits for its version download the
// controls are shown but take no press (#controls is aria-busy).
async function waitControl(page, name) {
  await control(page, name).waitFor({ state: 'attached', timeout: WAIT_MS });
  await page.waitForFunction(() => !document.getElementById('controls').hasAttribute('aria-busy'), null, { timeout: WAIT_MS });
}

// A press of a mirrored control with the keyboard: focus, then Enter.
async function press(page, name) {
  await waitControl(page, name);
  await control(page, name).press('Enter');
}

async function controlNames(page) {
  return page.$$eval('#controls [data-name]', (elements) => elements.map((e) => e.dataset.name));
}

// The texts of the live region, without repeats of the same text in a row.
async function announced(page) {
  const texts = await page.evaluate(() => window.__announced);
  return texts.filter((t, i) => t !== '' && t !== texts[i - 1]);
}

// Where a mirrored control lies on the page: its centre, in CSS pixels.
async function centreOf(page, name) {
  const box = await control(page, name).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

module.exports = { openGame, waitScene, waitControl, control, press, controlNames, announced, centreOf, WAIT_MS };
