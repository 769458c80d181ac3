// The page on a slow phone, measured in headless Chromium against the local test server (a
// benchmark to run by hand, not a test):
//   node tests/web/slow_phone.js [RUNS]
// With the processor slowed down 4 times (DevTools' throttling), first visits (fresh profile)
// and cached visits (the service worker's cache) side by side, each:
// - the first drawn frame and the moment the home screen answers (its version check done, its
//   buttons pressable), from the start of the navigation;
// - the longest main-thread task after the first frame (the Long Tasks API);
// - the bytes that came over the network, compressed, service worker installation included: as
//   the page's DevTools count them (its own requests), and as the server wrote them (every
//   request, the worker's own script and its installation's included, headers too).
'use strict';

const { launch, gameUrl, serve, untilInPage, SITE } = require('./browser');

const RUNS = Number(process.argv[2] || 5);
const RATE = 4;
// VANTREL_DETAIL=1 also lists the first visit's responses, each with its bytes on the wire.
const DETAIL = process.env.VANTREL_DETAIL === '1';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The page is looked at through DevTools (untilInPage), not with Playwright's waitForFunction,
// whose own script would be a long task of the page's: 80 ms and more at 4x.
const until = (cdp, expression) => untilInPage(cdp, expression, expression, 30000);

async function visit(page, server, cdp) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: RATE });
  await page.addInitScript(() => {
    if (window.__tasks) return;  // added again for the second visit
    window.__tasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.__tasks.push([entry.startTime, entry.duration]);
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(gameUrl(server, { lang: 'en', debug: undefined }), { waitUntil: 'commit' });
  await until(cdp, "performance.getEntriesByName('vantrel-usable').length > 0");
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the sounds and the service worker come after the first frame
  const figures = await until(cdp, `(() => {
    const first = performance.getEntriesByName('vantrel-first-frame')[0].startTime;
    const after = window.__tasks.filter(([start]) => start >= first);
    return {
      first,
      usable: performance.getEntriesByName('vantrel-usable')[0].startTime,
      longest: Math.max(0, ...after.map(([, duration]) => duration)),
      tasks: after.map(([start, duration]) => Math.round(start) + '+' + Math.round(duration)).join(' '),
    };
  })()`);
  if (DETAIL) console.log(`long tasks after the first frame (start+duration, ms): ${figures.tasks || 'none'}`);
  return figures;
}

(async () => {
  const server = await serve(SITE);
  const cold = [];
  const warm = [];
  const transfers = [];
  const served = [];
  try {
    for (let i = 0; i < RUNS; ++i) {
      const browser = await launch();
      const page = await browser.context.newPage();
      const cdp = await browser.context.newCDPSession(page);
      // Every response's bytes on the wire, the page's and its service worker's.
      let bytes = 0;
      const urls = new Map();
      const items = [];
      await cdp.send('Network.enable');
      cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
      cdp.on('Network.loadingFinished', (e) => {
        bytes += e.encodedDataLength;
        items.push([urls.get(e.requestId), e.encodedDataLength]);
      });
      const sentBefore = server.bytesSent();
      cold.push(await visit(page, server, cdp));
      await until(cdp, 'navigator.serviceWorker.controller !== null');
      await new Promise((resolve) => setTimeout(resolve, 500));
      transfers.push(bytes);
      served.push(server.bytesSent() - sentBefore);
      if (DETAIL && i === 0) {
        for (const [url, size] of items) console.log(`${String(size).padStart(8)} ${url}`);
      }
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
  console.log(`transfer of the first visit (compressed, service worker included): median ${(median(transfers) / 1000).toFixed(1)} kB ` +
    `as the page's DevTools count it, median ${(median(served) / 1000).toFixed(1)} kB as the server sent it (headers included)`);
})().catch((error) => {
  console.error(`slow_phone: ${error.stack || error}`);
  process.exit(1);
});
