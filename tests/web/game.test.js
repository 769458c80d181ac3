// A whole game of four players played with the keyboard through the mirrored controls, a replay,
// and what the page shows and hides while the cards go round.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, controlNames, announced, control } = require('./game_page');

const env = useBrowser();

// Deals every card of one game: flip, look, done. Returns the DOM as it was at each card face.
async function dealAllCards(page, players) {
  const faces = [];
  for (let card = 1; card <= players; ++card) {
    await press(page, 'button_flip_card');
    await page.waitForTimeout(700);  // the card turns in 0.5 s; the player reads it
    faces.push(await page.evaluate(() => {
      const copy = document.body.cloneNode(true);
      copy.querySelector('#announcer').textContent = '';
      return copy.outerHTML;
    }));
    await press(page, 'button_left_card');
    if (card < players) await waitControl(page, 'button_flip_card');
  }
  return faces;
}

// The secret word, from the game's debug log: the line after the drawn index, once "Word" starts.
function secretWord(logs) {
  const start = logs.lastIndexOf('vantrel: scene Word');
  const index = logs.findIndex((line, i) => i > start && /^vantrel: \d+$/.test(line));
  assert.ok(start >= 0 && index > 0, `no drawn word in the log:\n${logs.join('\n')}`);
  return logs[index + 1].replace(/^vantrel: /, '');
}

test('four players play a whole game and a replay with the mirrored controls', { timeout: 180000 }, async () => {
  const { page, logs, errors } = await openGame(env.browser.context, env.server, { seed: '3' });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  // Four players: the slider's mirror, one step down from five.
  const slider = control(page, 'OnValueChanged');
  await waitControl(page, 'OnValueChanged');
  await slider.press('ArrowLeft');
  await page.waitForFunction(() => document.querySelector('[data-name="OnValueChanged"]').value === '4');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');

  const word = secretWord(logs);
  const faces = await dealAllCards(page, 4);
  // The end-of-game controls come in one after another; the timer's row is the last.
  await waitControl(page, 'replay');
  await waitControl(page, 'TimerPlus');
  assert.deepEqual((await controlNames(page)).sort(), ['Reveal', 'Scores', 'Timer', 'TimerMinus', 'TimerPlus', 'Vote', 'home', 'replay', 'reset']);
  assert.deepEqual(await announced(page), ['Player  1', 'Player  2', 'Player  3', 'Player  4']);

  // Nothing but the canvas shows the word or the Vantrel's icon, nor the captions that go with
  // them: every card face left the document exactly as every other one, and none of them appears
  // in it or in the accessibility tree.
  assert.equal(new Set(faces).size, 1, 'the document differs between card faces');
  const html = await page.content();
  const tree = await page.locator('body').ariaSnapshot();
  for (const secret of [word, 'vantrel_icon', 'your word', 'You are the Vantrel', 'vantrel_caption']) {
    assert.ok(!html.includes(secret), `"${secret}" is in the document`);
    assert.ok(!tree.includes(secret), `"${secret}" is in the accessibility tree`);
  }
  assert.equal(await page.locator('img, svg, object, embed, picture').count(), 0);

  // The replay deals again for the same four players, with a new game.
  const before = await page.evaluate(() => window.__announced.length);
  await press(page, 'replay');
  await waitControl(page, 'button_flip_card');
  assert.ok(logs.includes('vantrel: total_players: 4') && logs.filter((l) => l === 'vantrel: total_players: 4').length === 2);
  await dealAllCards(page, 4);
  await waitControl(page, 'replay');
  const again = (await page.evaluate((n) => window.__announced.slice(n), before)).filter((t, i, a) => t && t !== a[i - 1]);
  assert.deepEqual(again, ['Player  1', 'Player  2', 'Player  3', 'Player  4']);
  assert.deepEqual(errors, []);
});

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
