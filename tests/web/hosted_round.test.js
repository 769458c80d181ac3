// A hosted round in the browser, with the keyboard and in the players' language: names typed into
// the real input element and kept in localStorage, a game dealt by name and announced by name,
// the vote and its last guess on an overlay that hides what lies below it, and the scores; no
// axe-core violation on any of these screens.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control, announced } = require('./game_page');

const env = useBrowser();
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page, where) {
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) await page.evaluate(AXE);
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${where}: ${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

const texts = (page) => page.$$eval('#texts p', (ps) => ps.map((p) => p.textContent));
const label = (page, name) => control(page, name).getAttribute('aria-label');

async function waitText(page, pattern) {
  await page.waitForFunction((source) => [...document.querySelectorAll('#texts p')].some((p) => new RegExp(source).test(p.textContent)),
    pattern.source, { timeout: 5000 });
}

test('names typed in German deal a game by name, which the vote and the scores name too', { timeout: 240000 }, async () => {
  const { page, errors, logs } = await openGame(env.browser.context, env.server, { lang: 'de', seed: '8' });
  const found = [];
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  assert.equal(await label(page, 'OpenPlayers'), 'Namen der Spieler');
  assert.equal(await label(page, 'VantrelsPlus'), 'Mehr Vantrels');
  await press(page, 'OpenPlayers');
  await waitScene(page, 'Players');
  await waitControl(page, 'name_entry');
  found.push(...await violations(page, 'Players'));

  const field = control(page, 'name_entry');
  assert.equal(await field.evaluate((e) => e.tagName + ':' + e.type), 'INPUT:text');
  await field.focus();
  for (const name of ['Anna', 'Bernd', 'anna', 'Clara']) {
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    // The same name in another case is refused, and the page says why until the next is typed.
    if (name === 'anna') await waitText(page, /Der Name steht schon in der Liste\./);
  }
  assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.player_names')), 'Anna\nBernd\nClara');
  assert.equal(await label(page, 'RemoveName_2'), 'Diesen Namen entfernen');
  assert.equal(await label(page, 'NameDown_1'), 'Diesen Namen nach unten schieben');
  await press(page, 'UseNames');
  await page.waitForFunction(() => localStorage.getItem('vantrel.use_names') === '1');
  await waitText(page, /Jeder Name bekommt eine Karte/);
  found.push(...await violations(page, 'Players, three names'));

  await page.keyboard.press('Escape');  // the back key leads to "Play"
  await waitScene(page, 'Play');
  await waitControl(page, 'OnValueChanged');
  assert.equal(await control(page, 'OnValueChanged').inputValue(), '3', 'the slider follows the names');
  await waitText(page, /Eine Karte pro Name/);
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  for (let card = 0; card < 3; ++card) {
    await waitControl(page, 'button_flip_card');
    await press(page, 'button_flip_card');
    await page.waitForTimeout(700);
    await press(page, 'button_left_card');
  }
  await waitControl(page, 'Vote');
  // Each turn is told by the player's name (the faces and the pass requests are told too).
  assert.deepEqual((await announced(page)).filter((t) => ['Anna', 'Bernd', 'Clara'].includes(t)), ['Anna', 'Bernd', 'Clara']);
  assert.equal(await label(page, 'Vote'), 'Abstimmen');
  assert.equal(await label(page, 'Scores'), 'Punktestand');
  await waitText(page, /gibt den ersten Hinweis/);
  found.push(...await violations(page, 'Word, end of a game by name'));

  await press(page, 'Vote');
  await waitControl(page, 'VoteFor_1');
  assert.equal(await label(page, 'VoteFor_2'), 'Bernd');
  const shown = await texts(page);
  assert.ok(shown.includes('Wen wählt ihr raus?'), shown.join(' | '));
  assert.ok(!shown.some((t) => /gibt den ersten Hinweis/.test(t)), 'what lies below the vote is hidden');
  assert.equal(await control(page, 'replay').count(), 0, 'the controls below the vote are not offered');
  found.push(...await violations(page, 'Word, the vote'));

  // The Vantrel (the debug log names their turn) voted out: the result is read out, and the last
  // guess offers six words; any guess ends a round of one Vantrel.
  const turn = logs.map((l) => /^vantrel: Random_vantrel(\d+)$/.exec(l)).filter(Boolean).pop()[1];
  await press(page, `VoteFor_${turn}`);
  await waitControl(page, 'VoteConfirm');
  assert.equal(await label(page, 'VoteConfirm'), 'Rauswählen');
  await press(page, 'VoteConfirm');
  await waitText(page, /war ein Vantrel!/);
  await waitControl(page, 'guess_option_6');
  assert.equal(await page.$$eval('#controls [data-name^="guess_option_"]', (es) => es.length), 6);
  found.push(...await violations(page, 'Word, the last guess'));
  await press(page, 'guess_option_1');
  await waitText(page, /gewinn/);
  await waitText(page, /Die Punkte stehen im Punktestand\./);
  const scores = await page.evaluate(() => localStorage.getItem('vantrel.text.scores'));
  assert.match(scores, /^n\t\d\t(Anna|Bernd|Clara)/);

  await press(page, 'VoteClose');
  await press(page, 'Scores');
  await waitScene(page, 'Scores');
  await waitText(page, /^Anna: \d$/);
  await waitText(page, /^Clara: \d$/);
  found.push(...await violations(page, 'Scores'));
  await press(page, 'ResetScores');
  await waitControl(page, 'ResetScoresConfirm');
  assert.equal(await label(page, 'ResetScoresConfirm'), 'Zurücksetzen');
  await press(page, 'ResetScoresConfirm');
  await waitText(page, /^Anna: 0$/);
  assert.equal(await page.evaluate(() => localStorage.getItem('vantrel.text.scores')), '');
  assert.deepEqual(found, []);
  assert.deepEqual(errors, []);
  await page.close();
});
