// What a screen reader gets: the document in the player's language, every shown text as DOM
// text, every control named in that language by what it shows, its state, the card's face only
// while it is up, the home screen's wait for the version check, and no axe-core violation on any
// scene of the game.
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
    // Named by its caption, as a voice control hears what it sees.
    const retry = (await names(page)).Retry;
    assert.equal(retry, 'REINTENTAR');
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

test('axe-core finds nothing on any scene, and the card is read only while its face is up', { timeout: 180000 }, async () => {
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
  const inDocument = async () => (await page.content()).includes(word);
  let faces = 0;
  for (let card = 0; card < 3; ++card) {
    await waitControl(page, 'button_flip_card');
    found.push(...await violations(page, `Word, card ${card + 1}`));
    assert.ok(!(await inDocument()), `card ${card + 1}: the word is in the DOM before the flip`);
    await press(page, 'button_flip_card');
    await page.waitForTimeout(700);
    found.push(...await violations(page, `Word, face ${card + 1}`));
    if ((await texts(page)).includes(word)) ++faces;
    await press(page, 'button_left_card');
    await page.waitForTimeout(700);
    assert.ok(!(await inDocument()), `card ${card + 1}: the word stays in the DOM after the card turned back`);
  }
  assert.equal(faces, 2, 'the two faces with the word did not show it in the DOM');
  await waitControl(page, 'replay');
  await waitControl(page, 'Timer');
  found.push(...await violations(page, 'end of game'));
  assert.ok(!(await inDocument()));
  // The timer's name starts with the time it shows.
  assert.equal((await names(page)).Timer, '3:00 (avvia o metti in pausa il timer della discussione)');
  await press(page, 'Reveal');
  await waitControl(page, 'RevealConfirm');
  found.push(...await violations(page, 'the reveal asks'));
  await press(page, 'RevealConfirm');
  await page.waitForFunction((w) => [...document.querySelectorAll('#texts p')].some((p) => p.textContent === w), word, { timeout: 5000 });
  found.push(...await violations(page, 'the reveal'));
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

test('the switch and the language choice say their state; each language is read in itself; each remove names its word', { timeout: 90000 }, async () => {
  const found = [];
  const { page } = await openGame(env.browser.context, env.server, { lang: 'de' });
  await press(page, 'Language');
  await waitScene(page, 'Language');
  const languages = () => page.$$eval('#controls [data-name^="Lang_"]', (es) => es.map((e) => [e.dataset.name, e.getAttribute('lang'), e.getAttribute('aria-current')]));
  const before = await languages();
  assert.deepEqual(before.filter(([, , current]) => current === 'true').map(([name]) => name), ['Lang_device']);
  assert.deepEqual(Object.fromEntries(before.map(([name, lang]) => [name, lang])), {
    Lang_device: null, Lang_en: 'en', Lang_es: 'es', Lang_de: 'de', Lang_it: 'it', Lang_fr: 'fr', Lang_ru: 'ru', Lang_ro: 'ro',
    Lang_tr: 'tr', Lang_uk: 'uk', Lang_pt: 'pt', Lang_zh: 'zh-Hant', Lang_ca: 'ca', Lang_zh_hans: 'zh-Hans',
  });
  await press(page, 'Lang_fr');
  await page.waitForFunction(() => document.querySelector('[data-name="Lang_fr"]').getAttribute('aria-current') === 'true');
  assert.equal(await control(page, 'Lang_device').getAttribute('aria-current'), null);
  found.push(...await violations(page, 'Language, French ticked'));
  await press(page, 'NextScene_Home');
  await waitScene(page, 'Main');
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'OpenWords');
  await waitScene(page, 'Words');
  await waitControl(page, 'UseOwnWords');
  assert.equal(await control(page, 'UseOwnWords').getAttribute('aria-pressed'), 'false');
  assert.equal(await control(page, 'UseOwnWords').getAttribute('aria-label'), 'Jouer avec mes mots');
  await control(page, 'word_entry').fill('vélo');
  await control(page, 'word_entry').press('Enter');
  await waitControl(page, 'RemoveWord_1');
  assert.equal(await control(page, 'RemoveWord_1').getAttribute('aria-label'), 'Retirer vélo');
  // A refusal is told: the same word again.
  await control(page, 'word_entry').fill('VÉLO');
  await control(page, 'word_entry').press('Enter');
  await page.waitForFunction(() => document.getElementById('announcer').textContent !== '', null, { timeout: 5000 });
  assert.match(await page.evaluate(() => document.getElementById('announcer').textContent), /déjà/);
  await press(page, 'UseOwnWords');
  await page.waitForFunction(() => document.querySelector('[data-name="UseOwnWords"]').getAttribute('aria-pressed') === 'true');
  found.push(...await violations(page, 'Words, a word, the switch on'));
  // The next pages of this browser follow the language of their address again, with no own words.
  await page.evaluate(() => localStorage.clear());
  await page.close();
  assert.deepEqual(found, []);
});

// A count's buttons at its limits are shown switched off, and say so; they stay in the tab order.
test('the Vantrel count\'s buttons say when they are dimmed at a limit', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, { lang: 'en' });
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await waitControl(page, 'VantrelsPlus');
  const dimmed = () => page.$$eval('#controls [data-name^="Vantrels"]', (es) => Object.fromEntries(es.map((e) => [e.dataset.name, e.getAttribute('aria-disabled')])));
  // Five players allow one Vantrel: both ends at once.
  assert.deepEqual(await dimmed(), { VantrelsMinus: 'true', VantrelsPlus: 'true' });
  await page.evaluate(() => VantrelHost.input.slide('OnValueChanged', 9));
  await page.waitForFunction(() => document.querySelector('[data-name="VantrelsPlus"]').getAttribute('aria-disabled') === null);
  assert.deepEqual(await dimmed(), { VantrelsMinus: 'true', VantrelsPlus: null });
  await press(page, 'VantrelsPlus');
  await page.waitForFunction(() => document.querySelector('[data-name="VantrelsMinus"]').getAttribute('aria-disabled') === null);
  assert.deepEqual(await violations(page, 'Play, two Vantrels'), []);
  await page.close();
});

test('while the version check waits, the home screen says so, and stops saying it once answered', { timeout: 60000 }, async () => {
  const page = await env.browser.context.newPage();
  // A host that never answers: the check waits until its time limit (10 s), however slow the machine.
  await page.goto(require('./browser').gameUrl(env.server, { lang: 'pt', 'version-url': `${env.server.url}test/silent` }));
  await page.waitForFunction(() => document.documentElement.dataset.scene === 'Main', null, { timeout: 15000 });
  const state = () => page.evaluate(() => ({
    busy: document.getElementById('controls').getAttribute('aria-busy'),
    texts: [...document.querySelectorAll('#texts p')].map((p) => p.textContent),
    told: document.getElementById('announcer').textContent,
  }));
  const waiting = await state();
  assert.equal(waiting.busy, 'true');
  assert.ok(waiting.texts.includes('Procurando atualizações…'), waiting.texts.join(' | '));
  assert.equal(waiting.told, 'Procurando atualizações…');
  assert.deepEqual(await violations(page, 'Main, checking'), []);
  await page.waitForFunction(() => !document.getElementById('controls').hasAttribute('aria-busy'), null, { timeout: 20000 });
  const answered = await state();
  assert.ok(!answered.texts.includes('Procurando atualizações…'), answered.texts.join(' | '));
  assert.equal(answered.told, '');
  await page.close();
});
