// The game screen in Chromium: a screenshot that is not blank, and a console that keeps the
// secret unless asked. The whole game, in every engine, is in main_game.test.js.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitControl, press } = require('./game_page');

const env = useBrowser();

// The secret word, from the game's debug log: the line after the drawn index, once "Word" starts.
function secretWord(logs) {
  const start = logs.lastIndexOf('vantrel: scene Word');
  const index = logs.findIndex((line, i) => i > start && /^vantrel: \d+$/.test(line));
  assert.ok(start >= 0 && index > 0, `no drawn word in the log:\n${logs.join('\n')}`);
  return logs[index + 1].replace(/^vantrel: /, '');
}

test('a screenshot of the game screen is not blank', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, { seed: '5' });
  await press(page, 'NextScene_Play');
  await press(page, 'NextScene_word');
  await waitControl(page, 'button_flip_card');
  await press(page, 'button_flip_card');
  await page.waitForTimeout(700);
  const shot = await page.screenshot();
  require('fs').mkdirSync(`${__dirname}/artifacts`, { recursive: true });
  require('fs').writeFileSync(`${__dirname}/artifacts/word-screen.png`, shot);
  // Decoded in the page: how many colours, and how much of it is not the background.
  const stats = await page.evaluate(async (png) => {
    // A blob, as the page's own policy allows pictures from blobs and not from data: addresses.
    const bytes = Uint8Array.from(atob(png), (ch) => ch.charCodeAt(0));
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let away = 0;
    const [r0, g0, b0] = [data[0], data[1], data[2]];
    for (let i = 0; i < data.length; i += 4) {
      colours.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | (data[i + 2] >> 4));
      if (Math.abs(data[i] - r0) + Math.abs(data[i + 1] - g0) + Math.abs(data[i + 2] - b0) > 60) ++away;
    }
    return { colours: colours.size, share: away / (data.length / 4), width: c.width };
  }, shot.toString('base64'));
  assert.equal(stats.width, 412 * 2);
  assert.ok(stats.colours >= 40, `only ${stats.colours} colours`);
  assert.ok(stats.share > 0.25, `only ${(stats.share * 100).toFixed(1)}% of the screen differs from its corner`);
});

// The diagnostic log names the secret word and the Vantrel's turn: without ?debug nothing of it
// reaches the console, which anyone near the device could open.
test('the console keeps the secret unless the page is opened with ?debug', { timeout: 90000 }, async () => {
  const startGame = async (params) => {
    const opened = await openGame(env.browser.context, env.server, { seed: '9', ...params });
    await press(opened.page, 'NextScene_Play');
    await press(opened.page, 'NextScene_word');
    await waitControl(opened.page, 'button_flip_card');
    return opened;
  };
  const debug = await startGame({});
  const word = secretWord(debug.logs);
  assert.ok(debug.logs.some((line) => line.startsWith('vantrel: Random_vantrel')));
  await debug.page.close();

  const quiet = await startGame({ debug: undefined });
  await press(quiet.page, 'button_flip_card');
  await quiet.page.waitForTimeout(700);
  const secretLines = quiet.logs.filter((line) => line.includes(word) || /Random_vantrel|count_players|total_players/.test(line));
  assert.deepEqual(secretLines, []);
  assert.deepEqual(quiet.errors, []);
});
