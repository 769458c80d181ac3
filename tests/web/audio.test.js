// Sound in every engine under a phone's real autoplay policy: the first touch starts it (the
// browser counts the touch as the user's only as it ends), and a hidden page is silent however
// its audio started. The audio output opens only at that press, so before it nothing has opened.
'use strict';

const assert = require('node:assert/strict');
const { gameUrl, serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { until, sleep } = require('./engines/game');

// The page as the browser shows or hides it (a tab in the background, the phone's screen off).
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

const state = (page) => page.evaluate(() => VantrelHost.audio.state());
const stateIs = (page, wanted) => until(page, (w) => VantrelHost.audio.state() === w, [wanted], `audio ${wanted}`);

// A page of the game under an autoplay policy, for the body to press and look at.
async function withGame(engine, autoplay, body) {
  const server = await serve(SITE);
  const browser = await engine.launch({ autoplay, touch: autoplay === 'user-activation' });
  try {
    const page = await browser.newPage();
    await page.goto(gameUrl(server, { lang: 'en' }));
    await body(page);
  } finally {
    await browser.close();
    await server.close();
  }
}

// Sounding: hidden, the page is silent; shown again, it sounds again. Where the engine cannot
// sound at all, the output has opened at least.
async function soundsUntilHidden(engine, page) {
  if (!engine.can('audioOutput')) {
    assert.notEqual(await state(page), 'none', 'the audio output did not open');
    return;
  }
  await stateIs(page, 'running');
  await setHidden(page, true);
  await stateIs(page, 'suspended');
  await setHidden(page, false);
  await stateIs(page, 'running');
}

engineTest('the first touch starts the sound, as it ends; a hidden page is silent', { timeout: 60000 }, (t, engine) =>
  withGame(engine, 'user-activation', async (page) => {
    await until(page, () => document.querySelector('[data-name="NextScene_Play"]') !== null, [], 'the home screen');
    await sleep(300);
    assert.equal(await state(page), 'none', 'the audio output opened without a press');

    // A finger goes down on the title (no control there) and stays: not yet the user's press.
    await page.touchDown(206, 200);
    await sleep(300);
    if (engine.can('touch')) assert.notEqual(await state(page), 'running');
    await page.touchUp();
    await until(page, () => VantrelHost.audio.state() !== 'none', [], 'the audio output');
    await soundsUntilHidden(engine, page);
  }));

engineTest('where the browser needs no press, the music still starts at the first, a click; hidden, it is silent', { timeout: 60000 }, (t, engine) =>
  withGame(engine, 'free', async (page) => {
    await until(page, () => document.documentElement.dataset.firstFrame !== undefined, [], 'the first frame');
    await sleep(1500);
    assert.equal(await state(page), 'none', 'the audio output opened without a press');
    await page.click(206, 200);  // on the title, where no control is
    await until(page, () => VantrelHost.audio.state() !== 'none' && VantrelHost.audio.playingCount() > 0, [], 'the music');
    await soundsUntilHidden(engine, page);
  }));
