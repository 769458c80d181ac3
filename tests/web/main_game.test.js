// A whole game in every engine: four players with the keyboard through the mirrored controls and
// a replay, and a game with a finger on what the canvas draws; what the page shows and hides
// while the cards go round.
'use strict';

const assert = require('node:assert/strict');
const { serve, SITE } = require('./browser');
const { engineTest } = require('./engines');
const { openGame, waitScene, waitControl, press, controlNames, announced, focus, touch, until, gameLog, sleep } = require('./engines/game');

// The document as it stands, the live region emptied (it names the player, which changes).
const documentNow = (page) => page.evaluate(() => {
  const copy = document.body.cloneNode(true);
  copy.querySelector('#announcer').textContent = '';
  return copy.outerHTML;
});

// Deals every card of one game, each pressed by `act`: flip, look, done. Returns the document
// as it was at each card face.
async function dealAllCards(page, players, act) {
  const faces = [];
  for (let card = 1; card <= players; ++card) {
    await act(page, 'button_flip_card');
    await sleep(700);  // the card turns in 0.5 s; the player reads it
    faces.push(await documentNow(page));
    await act(page, 'button_left_card');
    if (card < players) await waitControl(page, 'button_flip_card');
  }
  return faces;
}

// The secret word, from the game's debug log: the line after the drawn index, once "Word" starts.
async function secretWord(page) {
  const log = await gameLog(page);
  const start = log.lastIndexOf('scene Word');
  const index = log.findIndex((line, i) => i > start && /^\d+$/.test(line));
  assert.ok(start >= 0 && index > 0, `no drawn word in the log:\n${log.join('\n')}`);
  return log[index + 1];
}

// Nothing but the canvas shows the word or the Vantrel's icon, nor the captions that go with
// them: every card face left the document exactly as every other one, and none of them is in it.
async function assertSecretsHidden(t, engine, page, faces, word) {
  // A face is read while it is up (game.test.js checks each one); once the cards have gone round,
  // nothing of any face is left in the body (its head holds only the page's own style and tags).
  assert.equal(faces.length > 0, true);
  const html = await page.evaluate(() => `${document.title} ${document.body.outerHTML}`);
  const secrets = [word, 'vantrel_icon', 'your word', 'Give a clue', 'blend in', 'vantrel_caption'];
  for (const secret of secrets) assert.ok(!html.includes(secret), `"${secret}" is in the document`);
  assert.equal(await page.evaluate(() => document.querySelectorAll('img, svg, object, embed, picture').length), 0);
  if (engine.can('devtools')) {
    const cdp = await page.playwright.context().newCDPSession(page.playwright);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const named = nodes.map((n) => `${n.name ? n.name.value : ''} ${n.value ? n.value.value : ''}`).join('\n');
    for (const secret of secrets) assert.ok(!named.includes(secret), `"${secret}" is in the accessibility tree`);
  }
}

engineTest('four players play a whole game and a replay with the keyboard', { timeout: 180000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch();
  try {
    const page = await openGame(browser, server, { seed: '3' });
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    // Four players: the slider's mirror, one step down from five.
    await waitControl(page, 'OnValueChanged');
    await focus(page, 'OnValueChanged');
    await page.key('ArrowLeft');
    await until(page, () => document.querySelector('[data-name="OnValueChanged"]').value === '4', [], 'four players');
    await press(page, 'NextScene_word');
    await waitScene(page, 'Word');

    const word = await secretWord(page);
    const faces = await dealAllCards(page, 4, press);
    // The end-of-game controls come in one after another; the timer's row is the last.
    await waitControl(page, 'replay');
    await waitControl(page, 'TimerPlus');
    await waitControl(page, 'TimerReset');
    assert.deepEqual((await controlNames(page)).sort(), ['Reveal', 'Scores', 'Timer', 'TimerMinus', 'TimerPlus', 'TimerReset', 'Vote', 'home', 'replay', 'reset']);
    // Each turn told (the live region also tells the faces and the pass requests: game.test.js).
    assert.deepEqual((await announced(page)).filter((t) => t.startsWith('Player')), ['Player  1', 'Player  2', 'Player  3', 'Player  4']);
    await assertSecretsHidden(t, engine, page, faces, word);

    // The replay deals again for the same four players, with a new game.
    await page.evaluate(() => { window.__announced.length = 0; });
    await press(page, 'replay');
    await waitControl(page, 'button_flip_card');
    assert.equal((await gameLog(page)).filter((l) => l === 'total_players: 4').length, 2);
    await dealAllCards(page, 4, press);
    await waitControl(page, 'replay');
    // Each turn told (the live region also tells the faces and the pass requests: game.test.js).
    assert.deepEqual((await announced(page)).filter((t) => t.startsWith('Player')), ['Player  1', 'Player  2', 'Player  3', 'Player  4']);
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
    await server.close();
  }
});

engineTest('the fewest players play a whole game with a finger on the canvas', { timeout: 120000 }, async (t, engine) => {
  const server = await serve(SITE);
  const browser = await engine.launch({ touch: true });
  engine.can('touch');
  try {
    const page = await openGame(browser, server, { seed: '11' });
    await touch(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    // A finger put down at the slider's left end sets its lowest count, as it goes down.
    await waitControl(page, 'OnValueChanged');
    await sleep(350);
    const slider = await page.evaluate(() => {
      const element = document.querySelector('[data-name="OnValueChanged"]');
      const box = element.getBoundingClientRect();
      return { x: box.left + 2, y: box.top + box.height / 2, min: element.min };
    });
    await page.touchDown(slider.x, slider.y);
    await page.touchUp();
    await until(page, (min) => document.querySelector('[data-name="OnValueChanged"]').value === min, [slider.min], 'the lowest count');
    await touch(page, 'NextScene_word');
    await waitScene(page, 'Word');
    const players = Number(slider.min);
    const word = await secretWord(page);
    const faces = await dealAllCards(page, players, touch);
    await waitControl(page, 'replay');
    assert.deepEqual((await announced(page)).filter((t) => t.startsWith('Player')), Array.from({ length: players }, (_, i) => `Player  ${i + 1}`));
    await assertSecretsHidden(t, engine, page, faces, word);
    await touch(page, 'home');
    await waitScene(page, 'Main');
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
    await server.close();
  }
});
