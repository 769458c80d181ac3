// The page on a slow phone, measured in headless Chromium against the local test server (a
// benchmark to run by hand, not a test):
//   node tests/web/slow_phone.js [RUNS]
// With the processor slowed down 4 times (DevTools' throttling), first visits (fresh profile)
// and cached visits (the service worker's cache) side by side, each:
// - the first drawn frame and the moment the home screen answers (its version check done, its
//   buttons pressable), from the start of the navigation;
// - the longest main-thread task after the first frame (the Long Tasks API);
// - the bytes that came over the network, compressed, service worker installation included.
'use strict';

const { launch, gameUrl, serve, SITE } = require('./browser');

const RUNS = Number(process.argv[2] || 5);
const RATE = 4;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function visit(page, server, cdp) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: RATE });
  await page.addInitScript(() => {
    window.__longest = 0;
    new PerformanceObserver((list) => {
      const first = performance.getEntriesByName('vantrel-first-frame')[0];
      for (const entry of list.getEntries()) {
        if (first && entry.startTime >= first.startTime) window.__longest = Math.max(window.__longest, entry.duration);
      }
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(gameUrl(server, { lang: 'en', debug: undefined }));
  await page.waitForFunction(() => performance.getEntriesByName('vantrel-usable').length > 0, null, { timeout: 30000 });
  await page.waitForTimeout(1500);  // the sounds and the service worker come after the first frame
  const figures = await page.evaluate(() => ({
    first: performance.getEntriesByName('vantrel-first-frame')[0].startTime,
    usable: performance.getEntriesByName('vantrel-usable')[0].startTime,
    longest: window.__longest,
  }));
  return figures;
}

(async () => {
  const server = await serve(SITE);
  const cold = [];
  const warm = [];
  const transfers = [];
  try {
    for (let i = 0; i < RUNS; ++i) {
      const browser = await launch();
      const page = await browser.context.newPage();
      const cdp = await browser.context.newCDPSession(page);
      // Every response's bytes on the wire, the page's and its service worker's.
      let bytes = 0;
      await cdp.send('Network.enable');
      cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
      cold.push(await visit(page, server, cdp));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      await page.waitForTimeout(500);
      transfers.push(bytes);
      warm.push(await visit(page, server, cdp));
      await browser.close();
    }
  } finally {
    await server.close();
  }
  const ms = (list, key) => `median ${median(list.map((f) => f[key])).toFixed(0)} ms, slowest ${Math.max(...list.map((f) => f[key])).toFixed(0)} ms`;
  console.log(`Chromium headless, processor slowed ${RATE}x, ${RUNS} runs`);
  console.log('| figure | first visit | cached visit |');
  console.log('| --- | --- | --- |');
  console.log(`| first frame | ${ms(cold, 'first')} | ${ms(warm, 'first')} |`);
  console.log(`| home screen answers | ${ms(cold, 'usable')} | ${ms(warm, 'usable')} |`);
  console.log(`| longest task after the first frame | ${ms(cold, 'longest')} | ${ms(warm, 'longest')} |`);
  console.log(`transfer of the first visit (compressed, service worker included): median ${(median(transfers) / 1000).toFixed(1)} kB`);
})().catch((error) => {
  console.error(`slow_phone: ${error.stack || error}`);
  process.exit(1);
});
