// Sound under a phone's real autoplay policy: the first touch starts it (the browser counts the
// touch as the user's only as it ends), and a hidden page is silent however its audio started.
// The audio output opens only at that press, so before it nothing has opened at all.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { launch, gameUrl, serve, inPage, untilInPage: until, SITE } = require('./browser');

// The page as the browser shows or hides it (a tab in the background, the phone's screen off).
function setHidden(cdp, hidden) {
  return inPage(cdp, `(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
}

const state = (cdp) => inPage(cdp, 'VantrelHost.audio.state()');
const stateIs = (cdp, wanted) => until(cdp, `VantrelHost.audio.state() === '${wanted}'`, `audio ${wanted}`);

// A page of the game under an autoplay policy, for the body to press and look at.
async function withGame(autoplay, body) {
  const server = await serve(SITE);
  const browser = await launch({ autoplay, hasTouch: autoplay === 'user-activation' });
  try {
    const page = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await page.goto(gameUrl(server, { lang: 'en' }));
    await body(cdp);
  } finally {
    await browser.close();
    await server.close();
  }
}

// Hidden, the page is silent; shown again, it sounds again.
async function silentWhileHidden(cdp) {
  await setHidden(cdp, true);
  await stateIs(cdp, 'suspended');
  await setHidden(cdp, false);
  await stateIs(cdp, 'running');
}

test('the first touch starts the sound, as it ends; a hidden page is silent', { timeout: 60000 }, () =>
  withGame('user-activation', async (cdp) => {
    await until(cdp, "document.querySelector('[data-name=\"NextScene_Play\"]') !== null", 'the home screen');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await state(cdp), 'none', 'the audio output opened without a press');

    // A finger goes down on the title (no control there) and stays: not yet the user's press.
    const point = { x: 206, y: 200 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.notEqual(await state(cdp), 'running');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await stateIs(cdp, 'running');
    await silentWhileHidden(cdp);
  }));

test('where the browser needs no press, the music still starts at the first, a click; hidden, it is silent', { timeout: 60000 }, () =>
  withGame('free', async (cdp) => {
    await until(cdp, 'document.documentElement.dataset.firstFrame !== undefined', 'the first frame');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await state(cdp), 'none', 'the audio output opened without a press');
    // A click on the title, where no control is.
    for (const type of ['mousePressed', 'mouseReleased']) {
      await cdp.send('Input.dispatchMouseEvent', { type, x: 206, y: 200, button: 'left', clickCount: 1 });
    }
    await stateIs(cdp, 'running');
    await until(cdp, 'VantrelHost.audio.playingCount() > 0', 'the music');
    await silentWhileHidden(cdp);
  }));
