// The web page's start-up and frame figures, measured in headless Chromium against the local
// test server (a benchmark to run by hand, not a test):
//   node tests/web/benchmark.js [RUNS]
// - bytes before the first frame: every file the page requested before its first frame, each
//   counted as its gzip -9 size;
// - navigation to the first drawn frame, first visits (fresh profile) and second visits (from the
//   service worker's cache); the median and the slowest of RUNS visits each;
// - the card's turn: the longest time the game took for one frame while the card turned, and the
//   longest gap between two animation frames then.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, gameUrl, serve, SITE } = require('./browser');
const { waitScene, waitControl, press } = require('./game_page');

const RUNS = Number(process.argv[2] || 7);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('vantrel-first-frame').length > 0, null, { timeout: 15000 });
  return page.evaluate(() => performance.getEntriesByName('vantrel-first-frame')[0].startTime);
}

// The site files requested before the first frame, by their path in the site (the version file
// and the probe of the test server are a few bytes, and not the page's).
async function filesBeforeFirstFrame(page, server) {
  return page.evaluate((origin) => {
    const mark = performance.getEntriesByName('vantrel-first-frame')[0].startTime;
    const names = performance.getEntriesByType('resource')
      .filter((e) => e.startTime < mark && e.name.startsWith(origin) && !e.name.startsWith(`${origin}test/`))
      .map((e) => new URL(e.name).pathname.slice(1));
    return ['index.html', ...new Set(names)];
  }, server.url);
}

async function coldVisits(server) {
  const times = [];
  let files = [];
  for (let i = 0; i < RUNS; ++i) {
    const browser = await launch();
    const page = await browser.context.newPage();
    await page.goto(gameUrl(server, { lang: 'en' }));
    times.push(await firstFrame(page));
    files = await filesBeforeFirstFrame(page, server);
    await browser.close();
  }
  return { times, files };
}

async function warmVisits(server) {
  const browser = await launch();
  const page = await browser.context.newPage();
  await page.goto(gameUrl(server, { lang: 'en' }));
  await firstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  const times = [];
  let fromWorker = 0;
  let own = 0;
  page.on('response', (r) => {
    if (!r.url().startsWith(server.url) || r.url().includes('/test/')) return;
    ++own;
    if (r.fromServiceWorker()) ++fromWorker;
  });
  for (let i = 0; i < RUNS; ++i) {
    await page.goto(gameUrl(server, { lang: 'en' }));
    times.push(await firstFrame(page));
  }
  await browser.close();
  return { times, fromWorker, own };
}

async function cardTurns(server) {
  const browser = await launch();
  const page = await browser.context.newPage();
  await page.goto(gameUrl(server, { lang: 'en', seed: '11' }));
  await waitControl(page, 'NextScene_Play');
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
  let work = 0;
  let gap = 0;
  let frames = 0;
  for (let card = 0; card < 3; ++card) {
    await waitControl(page, 'button_flip_card');
    await page.waitForTimeout(300);
    await page.evaluate(() => {
      window.__gaps = [];
      let last = 0;
      const tick = (t) => {
        if (last) window.__gaps.push(t - last);
        last = t;
        if (window.__gaps.length < 60) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
      window.__turnStart = performance.now();
    });
    await press(page, 'button_flip_card');
    await page.waitForTimeout(1100);
    const result = await page.evaluate(() => {
      const turn = VantrelHost.view.frameTimes().filter((f) => f.at >= window.__turnStart && f.at < window.__turnStart + 700);
      return { work: Math.max(...turn.map((f) => f.ms)), drawn: turn.filter((f) => f.drew).length, gap: Math.max(...window.__gaps) };
    });
    work = Math.max(work, result.work);
    gap = Math.max(gap, result.gap);
    frames += result.drawn;
    await press(page, 'button_left_card');
  }
  await browser.close();
  return { work, gap, frames };
}

(async () => {
  const server = await serve(SITE);
  try {
    const cold = await coldVisits(server);
    const warm = await warmVisits(server);
    const turns = await cardTurns(server);
    const sizes = cold.files.map((f) => [f, gzipSize(path.join(SITE, f === '' ? 'index.html' : f))]);
    const total = sizes.reduce((sum, [, n]) => sum + n, 0);
    const ms = (t) => `${t.toFixed(0)} ms`;
    console.log(`Chromium headless, ${RUNS} visits each, ${new Date().toISOString().slice(0, 10)}`);
    console.log('');
    console.log('| figure | value | goal |');
    console.log('| --- | --- | --- |');
    console.log(`| bytes before the first frame (gzip -9 of each file) | ${(total / 1024).toFixed(1)} KiB in ${sizes.length} files | under 300 KB |`);
    console.log(`| navigation to the first frame, first visit | median ${ms(median(cold.times))}, slowest ${ms(Math.max(...cold.times))} | under 400 ms |`);
    console.log(`| navigation to the first frame, second visit (cache) | median ${ms(median(warm.times))}, slowest ${ms(Math.max(...warm.times))} | under 200 ms |`);
    console.log(`| longest frame of the card's turn (the game's work) | ${turns.work.toFixed(1)} ms over ${turns.frames} drawn frames | under 16 ms |`);
    console.log(`| longest gap between animation frames during the turn | ${turns.gap.toFixed(1)} ms | |`);
    console.log('');
    console.log(`second visits: ${warm.fromWorker} of ${warm.own} requests for the page's files answered by the service worker`);
    console.log('files before the first frame (gzip -9 bytes):');
    for (const [file, n] of sizes) console.log(`  ${file.padEnd(22)} ${String(n).padStart(7)}`);
  } finally {
    await server.close();
  }
})().catch((error) => {
  console.error(`benchmark: ${error.stack || error}`);
  process.exit(1);
});
