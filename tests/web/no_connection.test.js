// The no-connection overlay in every engine: a failed probe (a host that cannot be reached, a
// page that answers with an error status) covers the home screen, and only its retry answers.
'use strict';

const assert = require('node:assert/strict');
const { serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { openGame, press, waitControl, controlNames, touch, waitScene, centreOf, sleep } = require('./engines/game');

engineTest('a failed probe shows the no-connection overlay, whose retry alone can be pressed', { timeout: 90000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch({ touch: true });
  try {
    // Where the play button lies, which the overlay covers.
    const home = await openGame(browser, server);
    const play = await centreOf(home, 'NextScene_Play');
    await home.close();
    for (const probe of [false, 404]) {
      server.setProbe(probe);
      const page = await openGame(browser, server, {}, { first: 'Retry' });
      assert.deepEqual(await controlNames(page), ['Retry', 'PlayOffline'], `probe ${probe}`);
      assert.equal(await page.evaluate(() => document.querySelector('[data-name="Retry"]').getAttribute('aria-label')), 'RETRY');  // its caption
      // A finger on the play button under the overlay does nothing.
      await sleep(350);
      await page.touchDown(play.x, play.y);
      await page.touchUp();
      await sleep(300);
      assert.deepEqual(await controlNames(page), ['Retry', 'PlayOffline'], `probe ${probe}: the overlay let a press through`);
      server.setProbe(true);
      await (probe === false ? press(page, 'Retry') : touch(page, 'Retry'));
      await waitControl(page, 'NextScene_Play');
      assert.ok(!(await controlNames(page)).includes('Retry'));
      await press(page, 'NextScene_Play');
      await waitScene(page, 'Play');
      const log = await page.logs();
      assert.ok(!log.some((l) => l.includes('version check failed')), log.join('\n'));
      await page.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
});
