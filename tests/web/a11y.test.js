// What a screen reader gets: the document in the player's language, every shown text as DOM
// text, every control named in that language, nothing of the secret word or the Vantrel's icon,
// and no axe-core violation on any scene of the game.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, control } = require('./game_page');

const env = useBrowser();
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page, where) {
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) await page.evaluate(AXE);
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${where}: ${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

const texts = (page) => page.$$eval('#texts p', (ps) => ps.map((p) => p.textContent));
const names = (page) => page.$$eval('#controls [data-name]', (es) => Object.fromEntries(es.map((e) => [e.dataset.name, e.getAttribute('aria-label')])));

test('the page reads in the player\'s language', { timeout: 60000 }, async () => {
  const cases = [
    { lang: 'de-DE', tag: 'de', play: 'Spielen', title: 'Vantrel' },
    { lang: 'zh-TW', tag: 'zh-Hant', play: '進入遊戲', title: 'Vantrel' },
    { lang: 'uk', tag: 'uk', play: 'Грати', title: 'Vantrel' },
    { lang: 'ja', tag: 'en', play: 'Play', title: 'Vantrel' },  // no texts of its own: the scene's English
  ];
  for (const c of cases) {
    const { page } = await openGame(env.browser.context, env.server, { lang: c.lang });
    assert.equal(await page.evaluate(() => document.documentElement.lang), c.tag, c.lang);
    assert.equal((await names(page)).NextScene_Play, c.play, c.lang);
    assert.ok((await texts(page)).includes(c.title), `${c.lang}: ${await texts(page)}`);
    await page.close();
  }
});

test('the no-connection message, its retry and the back hint are read in the player\'s language', { timeout: 60000 }, async () => {
  env.server.setProbe(false);
  try {
    const { page } = await openGame(env.browser.context, env.server, { lang: 'es' }, { first: 'Retry' });
    const shown = await texts(page);
    assert.equal(shown.length, 1, `only the overlay's message, not what lies below it: ${shown}`);
    const retry = (await names(page)).Retry;
    assert.equal(retry, 'Reintentar');
    await page.close();
  } finally {
    env.server.setProbe(true);
  }
  const { page } = await openGame(env.browser.context, env.server, { lang: 'fr' });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  await waitControl(page, 'button_flip_card');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => [...document.querySelectorAll('#texts p')].some((p) => /appuy/i.test(p.textContent)), null, { timeout: 5000 });
  await page.close();
});

test('axe-core finds nothing on any scene, and the card never reaches the DOM', { timeout: 180000 }, async () => {
  const found = [];
  const { page, logs } = await openGame(env.browser.context, env.server, { lang: 'it', seed: '4' });
  found.push(...await violations(page, 'Main'));
  await press(page, 'NextScene_info');
  await waitScene(page, 'Information');
  await page.waitForTimeout(300);
  found.push(...await violations(page, 'Information'));
  assert.ok((await texts(page)).length > 0, 'the rules are not mirrored');
  await press(page, 'NextScene_Home');
  await waitScene(page, 'Main');
  await press(page, 'NextScene_credits');
  await waitScene(page, 'Credits');
  found.push(...await violations(page, 'Credits'));
  await press(page, 'NextScene_Home');
  await waitScene(page, 'Main');
  await press(page, 'Language');
  await waitScene(page, 'Language');
  found.push(...await violations(page, 'Language'));
  await press(page, 'NextScene_Home');
  await waitScene(page, 'Main');
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  found.push(...await violations(page, 'Play'));
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  found.push(...await violations(page, 'Words'));
  await page.keyboard.press('Escape');
  await waitScene(page, 'Play');
  // Three players: the slider's mirror, two steps down from five.
  await waitControl(page, 'OnValueChanged');
  await control(page, 'OnValueChanged').press('ArrowLeft');
  await control(page, 'OnValueChanged').press('ArrowLeft');
  await page.waitForFunction(() => document.querySelector('[data-name="OnValueChanged"]').value === '3');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  const start = logs.lastIndexOf('vantrel: scene Word');
  const index = logs.findIndex((line, i) => i > start && /^vantrel: \d+$/.test(line));
  const word = logs[index + 1].replace(/^vantrel: /, '');
  for (let card = 0; card < 3; ++card) {
    await waitControl(page, 'button_flip_card');
    found.push(...await violations(page, `Word, card ${card + 1}`));
    await press(page, 'button_flip_card');
    await page.waitForTimeout(700);
    found.push(...await violations(page, `Word, face ${card + 1}`));
    const shown = (await texts(page)).join('\n');
    assert.ok(!shown.includes(word), `the word is in the DOM: ${shown}`);
    await press(page, 'button_left_card');
  }
  await waitControl(page, 'replay');
  found.push(...await violations(page, 'end of game'));
  assert.ok(!(await page.content()).includes(word));
  await page.close();

  env.server.setVersion('9.9');
  try {
    const update = await env.browser.context.newPage();
    await update.goto(require('./browser').gameUrl(env.server, { lang: 'it' }));
    await waitScene(update, 'Update_App');
    await waitControl(update, 'PuntuarApp');
    found.push(...await violations(update, 'Update_App'));
    assert.equal((await names(update)).PuntuarApp, 'Scarica l\'aggiornamento');
    await update.close();
  } finally {
    env.server.setVersion('1.1');
  }
  assert.deepEqual(found, []);
});
