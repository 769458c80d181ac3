// The page on a phone with a notch and a home indicator, in every engine: the game is laid out in
// the safe area (what env(safe-area-inset-*) leaves), the background goes on under the rest, and
// a finger still lands on what is drawn. The insets are set on the page's own probe of them, as a
// phone's browser would give them.
'use strict';

const assert = require('node:assert/strict');
const { serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { openGame, touch, waitScene, until, sleep } = require('./engines/game');

const INSETS = { top: 47, bottom: 34 };

engineTest('the game keeps inside the safe area, and a finger lands on what it draws', { timeout: 60000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch({ touch: true });
  try {
    const page = await openGame(browser, server);
    const bounds = () => page.evaluate(() => {
      const boxes = [...document.querySelectorAll('#controls [data-name]')].map((e) => e.getBoundingClientRect());
      return { top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)), height: innerHeight };
    });
    const plain = await bounds();
    await page.evaluate((inset) => {
      const probe = document.getElementById('safe-area');
      probe.style.top = `${inset.top}px`;
      probe.style.bottom = `${inset.bottom}px`;
      window.dispatchEvent(new Event('resize'));
    }, INSETS);
    await until(page, (top) => document.querySelector('[data-name="NextScene_Play"]').getBoundingClientRect().top > top,
      [plain.top], 'the controls laid out again');
    await sleep(100);
    const inset = await bounds();
    // The layout is letterboxed: its controls keep off the covered edges by what they were off
    // the window's, scaled.
    assert.ok(inset.top >= INSETS.top, `a control reaches under the notch: ${inset.top}`);
    assert.ok(inset.bottom <= inset.height - INSETS.bottom, `a control reaches under the home indicator: ${inset.bottom}`);
    await touch(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
    await server.close();
  }
});
