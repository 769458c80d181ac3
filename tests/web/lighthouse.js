// Lighthouse's scores of the page served by the test server (a measurement to run by hand, not a
// test; Lighthouse is not among the test packages):
//   npm install --prefix /tmp/lh lighthouse@12 chrome-launcher
//   node tests/web/lighthouse.js /tmp/lh
// Mobile emulation with Lighthouse's own throttling (the processor slowed 4x, a slow network).
'use strict';

const path = require('path');
const { serve, SITE, chromiumPath } = require('./browser');

const PACKAGES = path.resolve(process.argv[2] || '/tmp/lh', 'node_modules');

(async () => {
  const { default: lighthouse } = await import(path.join(PACKAGES, 'lighthouse/core/index.js'));
  const chromeLauncher = require(path.join(PACKAGES, 'chrome-launcher'));
  const server = await serve(SITE);
  const chrome = await chromeLauncher.launch({
    chromePath: chromiumPath(),
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  try {
    const url = `${server.url}index.html?version-url=test/version&probe-url=test/probe`;
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' });
    const { categories, audits } = result.lhr;
    for (const [id, c] of Object.entries(categories)) console.log(`${id}: ${c.score === null ? 'unscored' : Math.round(c.score * 100)}`);
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'max-potential-fid', 'interactive', 'deprecations', 'errors-in-console']) {
      if (audits[id]) console.log(`  ${id}: ${audits[id].displayValue || audits[id].score}`);
    }
  } finally {
    await chrome.kill();
    await server.close();
  }
})().catch((error) => {
  console.error(`lighthouse: ${error.stack || error}`);
  process.exit(1);
});
