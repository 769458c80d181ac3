// Sharing in every engine where the browser has no share sheet (Safari on some versions, a
// desktop browser): the invitation goes to the real clipboard, pressed by key and by touch. A
// browser lets a page write there only within the user's press, not at a later animation frame.
'use strict';

const assert = require('node:assert/strict');
const { serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { openGame, press, touch, gameLog, sleep } = require('./engines/game');

const copied = async (page) => (await gameLog(page)).filter((l) => l.startsWith('share: '));

engineTest('without a share sheet, the invitation goes to the clipboard, by key and by touch', { timeout: 60000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch({ touch: true });
  try {
    const page = await openGame(browser, server);
    // Where the engine has a share sheet, the page is shown one without it.
    await page.evaluate(() => {
      Object.defineProperty(Navigator.prototype, 'share', { configurable: true, value: undefined });
    });
    for (const [how, act] of [['key', press], ['touch', touch]]) {
      const before = (await copied(page)).length;
      await act(page, 'shareText');
      const deadline = Date.now() + 5000;
      while ((await copied(page)).length === before && Date.now() < deadline) await sleep(100);
      assert.deepEqual((await copied(page)).slice(before), ['share: the invitation is on the clipboard'], how);
    }
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
    await server.close();
  }
});
