// The page on a slow phone against a floor measured in the same run (a benchmark to run by hand,
// not a test):
//   node tests/web/page_floor.js [RUNS]
// The floor (tools/web_floor/, built into build/web/floor/) is the least page of ours: a module of
// the same toolchain that draws one canvas frame at its first animation frame and answers a tap.
// Both are served by the test server, the processor slowed down 4 times (DevTools' throttling),
// a first visit (fresh profile) and a cached visit (the same profile again: the page from its
// service worker, the floor from the browser's HTTP cache, revalidated) of each, in turns, the
// order of the two changing from run to run. For each visit:
// - the first frame: navigation start to the page's mark of its first drawn frame;
// - the answer: navigation start to the first press that acted (the page's "Play" loading the
//   player-count screen, the floor drawing again), pressed with the mouse at that control every
//   40 ms from the start of the navigation, the time of the press's release.
// The ratios are of the medians, and the median of each run's own ratio.
'use strict';

const path = require('path');
const { launch, gameUrl, serve, inPage, untilInPage, SITE } = require('./browser');

const RUNS = Number(process.argv[2] || 7);
const RATE = 4;
const FLOOR = process.env.VANTREL_FLOOR || path.join(SITE, '../floor');
const TAP_EVERY_MS = 40;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// In every document (which has no root element yet when this runs): the time of every pointer release, and when the page's scene became "Play".
function recorder() {
  window.__ups = [];
  document.addEventListener('pointerup', (event) => window.__ups.push(event.timeStamp), { capture: true });
  new MutationObserver(() => {
    if (document.documentElement.dataset.scene === 'Play' && !window.__acted) window.__acted = performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-scene'] });
}

const FIGURES = {
  page: `(() => {
    const first = performance.getEntriesByName('vantrel-first-frame')[0];
    const usable = performance.getEntriesByName('vantrel-usable')[0];
    return window.__acted && first ? { first: first.startTime, usable: usable ? usable.startTime : null, acted: window.__acted,
      ups: window.__ups } : null;
  })()`,
  floor: `(() => {
    const first = performance.getEntriesByName('floor-first-frame')[0];
    const acted = performance.getEntriesByName('floor-answered')[0];
    return acted && first ? { first: first.startTime, acted: acted.startTime, ups: window.__ups } : null;
  })()`,
};

// Presses at `at` (CSS pixels) until the visit's figures are there.
async function pressUntilAnswered(cdp, at, figures) {
  const deadline = Date.now() + 30000;
  for (;;) {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 }).catch(() => {});
    }
    const found = await inPage(cdp, figures).catch(() => null);
    if (found) return found;
    if (Date.now() > deadline) throw new Error('no press was answered within 30 s');
    await new Promise((resolve) => setTimeout(resolve, TAP_EVERY_MS));
  }
}

async function visit(context, cdp, url, kind, at) {
  const page = context.pages()[0];
  await page.goto(url, { waitUntil: 'commit' });
  const f = await pressUntilAnswered(cdp, at, FIGURES[kind]);
  // The press that acted: the last release before the moment it acted.
  const answer = Math.max(...f.ups.filter((t) => t <= f.acted));
  return { first: f.first, answer, usable: f.usable };
}

// One browser: a first visit, then a cached one. The page's cached visit waits for its worker.
async function visits(kind, url, at) {
  const browser = await launch();
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.addInitScript(recorder);
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: RATE });
    const first = await visit(browser.context, cdp, url, kind, at);
    if (kind === 'page') await untilInPage(cdp, 'navigator.serviceWorker.controller !== null', 'the service worker', 30000);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const cached = await visit(browser.context, cdp, url, kind, at);
    return { first, cached };
  } finally {
    await browser.close();
  }
}

// Where "Play" lies on the page, read from its mirrored control on a page at full speed.
async function playCentre(server) {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.goto(gameUrl(server, { lang: 'en', debug: undefined }));
    const button = page.locator('#controls [data-name="NextScene_Play"]');
    await button.waitFor({ state: 'attached', timeout: 15000 });
    const box = await button.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await serve(SITE);
  const floorServer = await serve(FLOOR);
  const runs = [];
  try {
    const play = await playCentre(server);
    const pageUrl = gameUrl(server, { lang: 'en', debug: undefined });
    const floorUrl = `${floorServer.url}index.html`;
    for (let i = 0; i < RUNS; ++i) {
      const run = {};
      const order = i % 2 === 0 ? ['page', 'floor'] : ['floor', 'page'];
      for (const kind of order) run[kind] = await visits(kind, kind === 'page' ? pageUrl : floorUrl, play);
      runs.push(run);
      const r = (v) => v.toFixed(0);
      console.error(`run ${i + 1}: page ${r(run.page.first.first)}/${r(run.page.first.answer)} ` +
        `cached ${r(run.page.cached.first)}/${r(run.page.cached.answer)}; floor ${r(run.floor.first.first)}/` +
        `${r(run.floor.first.answer)} cached ${r(run.floor.cached.first)}/${r(run.floor.cached.answer)}`);
    }
  } finally {
    await server.close();
    await floorServer.close();
  }
  const pick = (kind, when, key) => runs.map((run) => run[kind][when][key]);
  console.log(`Chromium headless, processor slowed ${RATE}x, ${RUNS} runs, ${new Date().toISOString().slice(0, 16)}`);
  console.log('| figure | visit | page: median (slowest) | floor: median (slowest) | ratio of the medians | median of the runs\' ratios |');
  console.log('| --- | --- | --- | --- | --- | --- |');
  for (const [label, key] of [['first frame', 'first'], ['answers a press', 'answer']]) {
    for (const when of ['first', 'cached']) {
      const page = pick('page', when, key);
      const floor = pick('floor', when, key);
      const own = runs.map((run) => run.page[when][key] / run.floor[when][key]);
      console.log(`| ${label} | ${when === 'first' ? 'first' : 'cached'} | ${median(page).toFixed(0)} ms (${Math.max(...page).toFixed(0)}) | ` +
        `${median(floor).toFixed(0)} ms (${Math.max(...floor).toFixed(0)}) | ${(median(page) / median(floor)).toFixed(2)} | ${median(own).toFixed(2)} |`);
    }
  }
  for (const when of ['first', 'cached']) {
    console.log(`the page's version check ended (vantrel-usable), ${when} visit: median ${median(pick('page', when, 'usable')).toFixed(0)} ms`);
  }
})().catch((error) => {
  console.error(`page_floor: ${error.stack || error}`);
  process.exit(1);
});
