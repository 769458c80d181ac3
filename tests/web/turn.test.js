// The card's turn goes to the compositor: while it turns, the page moves a few layers each frame
// and draws the screen's canvas only when the card first leaves it and when something beside the
// card comes or goes; the card stays on its layers at rest, and a later turn draws no layer again
// that an earlier one drew.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press } = require('./game_page');

const env = useBrowser();

const state = (page) => page.evaluate(() => ({
  painted: VantrelHost.view.painted().below,
  layersDrawn: VantrelHost.layers.drawn(),
  frames: VantrelHost.view.framesDrawn(),
  layers: VantrelHost.layers.count(),
}));

test('a turning card is moved by the compositor, its layers drawn once', { timeout: 90000 }, async () => {
  const { page, errors } = await openGame(env.browser.context, env.server, { seed: '6' });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');

  const turn = async () => {
    await waitControl(page, 'button_flip_card');
    await page.waitForFunction(() => VantrelHost.frames.sleeping(), null, { timeout: 15000 });
    const before = await state(page);
    await press(page, 'button_flip_card');
    // Halfway through the turn the card is on layers of its own, over the canvas.
    await page.waitForFunction(() => VantrelHost.layers.count() > 0, null, { timeout: 5000 });
    await page.waitForFunction(() => VantrelHost.frames.sleeping(), null, { timeout: 5000 });
    const after = await state(page);
    await press(page, 'button_left_card');
    return {
      frames: after.frames - before.frames,
      painted: after.painted - before.painted,
      layersDrawn: after.layersDrawn - before.layersDrawn,
    };
  };

  const first = await turn();
  assert.ok(first.frames >= 6, `${first.frames} frames for a turn`);
  // The screen's canvas is drawn when the turn starts and ends, and when something beside the
  // card comes or goes (the finishing control, the flash at the half); the other frames only
  // move layers (and draw what grows in over the card, on the canvas above it).
  assert.ok(first.painted <= 6 && first.painted < first.frames / 4, `${first.painted} drawings of the canvas in ${first.frames} frames`);
  assert.ok(first.layersDrawn >= 2, `${first.layersDrawn} layers drawn for the first turn`);
  // At rest the card stays on its layers, and the next player's card turns from the same ones:
  // the screen's canvas is drawn only for what comes and goes beside it, and only a face not
  // shown before (the Vantrel's, whose picture was made ahead) needs a layer of its own.
  assert.ok(await page.evaluate(() => VantrelHost.layers.count() > 0), 'the card left its layers at rest');
  await page.waitForTimeout(300);
  const second = await turn();
  assert.ok(second.painted <= 4 && second.painted < second.frames / 6, `${second.painted} drawings in the second turn`);
  assert.ok(second.layersDrawn <= 2, `${second.layersDrawn} layers drawn again for the second turn`);
  assert.deepEqual(errors, []);
  await page.close();
});
