// The game screen in Chromium: a whole game of four players by keyboard and what the page reads
// aloud of it (the face while, and only while, it is up), a screenshot that is not blank, and a
// console that keeps the secret unless asked. The whole game, in every engine, is in
// main_game.test.js.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, controlNames, announced, control } = require('./game_page');

const env = useBrowser();

// What the page exposes now: the document and its accessibility tree.
async function exposed(page) {
  return { html: await page.content(), tree: await page.locator('body').ariaSnapshot() };
}

// Deals every card of one game: flip, look, done. Returns what the page exposed before each card
// was flipped, while its face was up, and once it had turned back.
async function dealAllCards(page, players) {
  const cards = [];
  for (let card = 1; card <= players; ++card) {
    const before = await exposed(page);
    await press(page, 'button_flip_card');
    await page.waitForTimeout(700);  // the card turns in 0.5 s; the player reads it
    const face = await exposed(page);
    await press(page, 'button_left_card');
    await page.waitForTimeout(700);  // the card turns back
    cards.push({ before, face, after: await exposed(page) });
    if (card < players) await waitControl(page, 'button_flip_card');
  }
  return cards;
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
  const cards = await dealAllCards(page, 4);
  // The end-of-game controls come in one after another; the timer's row is the last.
  await waitControl(page, 'replay');
  await waitControl(page, 'TimerPlus');
  await waitControl(page, 'TimerReset');
  assert.deepEqual((await controlNames(page)).sort(),
    ['Reveal', 'Scores', 'Timer', 'TimerMinus', 'TimerPlus', 'TimerReset', 'Vote', 'home', 'replay', 'reset']);

  // The face is read as the screen shows it to everyone, while and only while it is up: the word
  // under its caption, or the Vantrel's icon and what it means. Before the flip and once the card
  // has turned back, nothing of it is in the document or the accessibility tree.
  const vantrelCard = 'blend in';  // the Vantrel's caption
  let vantrels = 0;
  cards.forEach(({ before, face, after }, i) => {
    for (const [when, { html, tree }] of [['before the flip', before], ['after the turn back', after]]) {
      for (const secret of [word, 'your word', 'Give a clue', vantrelCard, 'The Vantrel\'s icon']) {
        assert.ok(!html.includes(secret), `card ${i + 1}, ${when}: "${secret}" is in the document`);
        assert.ok(!tree.includes(secret), `card ${i + 1}, ${when}: "${secret}" is in the accessibility tree`);
      }
    }
    if (face.tree.includes(vantrelCard)) {
      ++vantrels;
      assert.ok(face.tree.includes('The Vantrel\'s icon'), `card ${i + 1}: the icon is not named`);
      assert.ok(!face.html.includes(word), `card ${i + 1}: the Vantrel's face holds the word`);
    } else {
      assert.ok(face.tree.includes(word) && face.tree.includes('your word') && face.tree.includes('Give a clue'),
        `card ${i + 1}: the face is not read:\n${face.tree}`);
    }
  });
  assert.equal(vantrels, 1);
  assert.equal(await page.locator('img, svg, object, embed, picture').count(), 0);

  // The live region: each turn, each face, the request to pass the device after it (not after the
  // last card: nobody is next), and at the end of the game no longer the last player's turn.
  const told = await announced(page);
  const faceTold = told.filter((t) => t.startsWith('your word\n') || t.startsWith('The Vantrel\'s icon\n'));
  assert.equal(faceTold.length, 4, told.join(' | '));
  // The version check's note may still be told as the game opens.
  assert.deepEqual(told.filter((t) => !faceTold.includes(t) && t !== 'Checking for updates…'), ['Player  1', 'Pass the device to the next player', 'Player  2',
    'Pass the device to the next player', 'Player  3', 'Pass the device to the next player', 'Player  4',
    'Find the Vantrel!']);
  assert.equal(await page.evaluate(() => document.getElementById('announcer').textContent), 'Find the Vantrel!');

  // The replay deals again for the same four players, with a new game.
  const before = await page.evaluate(() => window.__announced.length);
  await press(page, 'replay');
  await waitControl(page, 'button_flip_card');
  assert.ok(logs.includes('vantrel: total_players: 4') && logs.filter((l) => l === 'vantrel: total_players: 4').length === 2);
  await dealAllCards(page, 4);
  await waitControl(page, 'replay');
  const again = (await page.evaluate((n) => window.__announced.slice(n), before)).filter((t, i, a) => t && t !== a[i - 1]);
  assert.deepEqual(again.filter((t) => t.startsWith('Player')), ['Player  1', 'Player  2', 'Player  3', 'Player  4']);
  assert.deepEqual(errors, []);
});

// At zero the discussion timer vibrates where the browser can (navigator.vibrate), and plays on
// quietly where it cannot. Each round waits the timer's shortest length, 30 s, in real time.
test('the timer vibrates at zero where the browser has a vibrator, and only there', { timeout: 180000 }, async () => {
  const initScript = () => {
    window.__vibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value(pattern) {
        window.__vibrations.push(pattern);
        return true;
      },
    });
  };
  const { page, errors } = await openGame(env.browser.context, env.server, { seed: '4' }, { initScript });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  const slider = control(page, 'OnValueChanged');
  await waitControl(page, 'OnValueChanged');
  for (let i = 0; i < 2; ++i) await slider.press('ArrowLeft');
  await page.waitForFunction(() => document.querySelector('[data-name="OnValueChanged"]').value === '3');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  await dealAllCards(page, 3);
  await waitControl(page, 'TimerReset');
  for (let i = 0; i < 5; ++i) await press(page, 'TimerMinus');  // 3:00 down to 0:30
  await press(page, 'Timer');
  await page.waitForFunction(() => window.__vibrations.length > 0, null, { timeout: 45000 });
  assert.deepEqual(await page.evaluate(() => window.__vibrations), [800]);

  // A browser without a vibrator: the alarm still comes, nothing fails.
  await page.evaluate(() => delete Navigator.prototype.vibrate);
  await press(page, 'TimerReset');
  await press(page, 'Timer');
  await page.waitForTimeout(32000);
  assert.deepEqual(await page.evaluate(() => window.__vibrations), [800]);
  assert.deepEqual(errors, []);
  await page.close();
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
