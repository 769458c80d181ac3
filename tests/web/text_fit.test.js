// The golden text-fitting cases of tests/golden/text_fit_cases.tsv on the page: the game's own
// rule, measuring with the canvas and breaking lines with the browser, comes out at the size and
// in the lines the desktop's test expects with its fonts. The page draws letters with Noto Sans
// and Chinese with Noto Sans CJK, both local faces, never fetched.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame } = require('./game_page');

const env = useBrowser();

function readCases() {
  const file = path.join(__dirname, '../golden/text_fit_cases.tsv');
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const [name, text, width, height, size, bold, expectedSize, lines] = l.split('\t');
    return { name, text, width: +width, height: +height, size: +size, bold: bold === '1', expectedSize: +expectedSize, lines };
  });
}

test('the page fits every golden case as the desktop does', { timeout: 60000 }, async () => {
  const cases = readCases();
  assert.ok(cases.length > 5);
  const { page, errors } = await openGame(env.browser.context, env.server);
  const found = await page.evaluate((all) => all.map((c) => VantrelHost.view.fitText(c.text, c.width, c.height, c.size, c.bold)), cases);
  cases.forEach((c, i) => {
    assert.ok(found[i], `${c.name}: no answer from the game`);
    assert.equal(found[i].lines.join(' | '), c.lines, c.name);
    assert.ok(Math.abs(found[i].size - c.expectedSize) < 0.01, `${c.name}: size ${found[i].size}, expected ${c.expectedSize}`);
    assert.equal(found[i].fits, !c.name.startsWith('cut_'), c.name);
  });
  assert.deepEqual(errors, []);
  await page.close();
});

// Words of one alphabet between single spaces get their breaks without being laid out: they must
// be the breaks the browser's own line breaker gives, in every script the page takes that way,
// and texts of other kinds (punctuation, digits, full-width letters, ideographs) are laid out.
test('the breaks of plain words are those the browser lays out', { timeout: 60000 }, async () => {
  const texts = ['How to play', 'Play', 'Ещё раз', 'Ναι όχι', 'Dezvăluie açaí', 'Giocatore e\u0301 uno',
    'Wer gibt den ersten Hinweis?', 'l’aube', 'Player  2', 'ＡＢＣ ＤＥＦ', '3:00', '你們要投票淘汰誰', 'x-ray vision'];
  const { page, errors } = await openGame(env.browser.context, env.server);
  const found = await page.evaluate((all) => all.map((t) => [VantrelHost.lineBreaks.starts(t), VantrelHost.lineBreaks.laidOut(t)]), texts);
  texts.forEach((t, i) => assert.deepEqual(found[i][0], found[i][1], t));
  assert.deepEqual(found[0][0], [4, 7], 'How to play');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the canvas draws letters with Noto Sans and Chinese with the traditional-Chinese face', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const faces = await page.evaluate(() => {
    const stack = getComputedStyle(document.documentElement).getPropertyValue('--font-stack').trim();
    const ctx = document.createElement('canvas').getContext('2d');
    const width = (family, text) => {
      ctx.font = `bold 100px ${family}`;
      return ctx.measureText(text).width;
    };
    const latin = 'intel·ligència ış Ґї';
    return {
      first: stack.split(',')[0].trim(),
      // The page's measurement is that of Noto Sans alone, not of another face's letters.
      page: VantrelHost.view.measure(latin, 100, true),
      noto: width('"Noto Sans"', latin),
      dejavu: width('"DejaVu Sans"', latin),
      // Chinese comes from the traditional-Chinese face, a full em an ideograph.
      ideograph: VantrelHost.view.measure('重試', 100, true),
      chinese: width('"Noto Sans CJK TC"', '重試'),
      dot: VantrelHost.view.measure('·', 100, true),
    };
  });
  assert.equal(faces.first, '"Noto Sans"');
  assert.ok(Math.abs(faces.page - faces.noto) < 0.5 && Math.abs(faces.noto - faces.dejavu) > 5, JSON.stringify(faces));
  assert.ok(Math.abs(faces.ideograph - faces.chinese) < 0.5 && Math.abs(faces.chinese - 200) < 1, JSON.stringify(faces));
  // The middle dot is Noto Sans's own narrow one, not a full-width one from the Chinese face.
  assert.ok(faces.dot < 40, JSON.stringify(faces));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.scene === 'Main');
  assert.deepEqual(requests.filter((u) => /\.(woff2?|ttf|otf)(\?|$)/.test(u)), []);
  await page.close();
});

test('simplified Chinese is drawn with the mainland face, traditional Chinese with Taiwan\'s', { timeout: 60000 }, async () => {
  const seen = {};
  for (const lang of ['zh-Hans', 'zh']) {
    const { page, errors } = await openGame(env.browser.context, env.server, { lang });
    seen[lang] = await page.evaluate(() => {
      // 骨 is written differently on the mainland and in Taiwan. The first face of a font sets
      // where a line's middle is: the faces compared come after Noto Sans as on the page.
      const pixels = (font) => {
        const canvas = document.createElement('canvas');
        canvas.width = 120;
        canvas.height = 120;
        const ctx = canvas.getContext('2d');
        ctx.font = font;
        ctx.textBaseline = 'middle';
        ctx.fillText('骨', 10, 60);
        return Array.from(ctx.getImageData(0, 0, 120, 120).data).join(',');
      };
      const page = pixels(VantrelHost.view.font(true, 100));
      return {
        lang: document.documentElement.lang,
        simplified: page === pixels('bold 100px "Noto Sans", "Noto Sans CJK SC"'),
        traditional: page === pixels('bold 100px "Noto Sans", "Noto Sans CJK TC"'),
      };
    });
    assert.deepEqual(errors, []);
    await page.close();
  }
  assert.deepEqual(seen['zh-Hans'], { lang: 'zh-Hans', simplified: true, traditional: false });
  assert.deepEqual(seen.zh, { lang: 'zh-Hant', simplified: false, traditional: true });
});
