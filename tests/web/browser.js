// Debian's Chromium, started through playwright-core with the flags this network needs, a fresh
// profile each time, and a page of the game served by the test server.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./server');

const SITE = process.env.VANTREL_SITE || path.join(__dirname, '../../build/web/site');
const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];
const PHONE = { width: 412, height: 915 };

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch (error) {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH: run scripts/install-deps.sh browser');
}

// A browser with a fresh profile; close() also removes the profile.
// autoplay: 'user-activation' is a phone's policy (audio starts only at a press the browser counts
// as the user's), 'free' lets any audio start; by default, whatever this Chromium does.
const AUTOPLAY = {
  'user-activation': '--autoplay-policy=document-user-activation-required',
  free: '--autoplay-policy=no-user-gesture-required',
};
async function launch({ serviceWorkers = 'allow', viewport = PHONE, deviceScaleFactor = 2, hasTouch = false, autoplay = null } = {}) {
  if (!fs.existsSync(path.join(SITE, 'index.html'))) throw new Error(`${SITE} has no index.html: run make web first`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    args: autoplay ? [...FLAGS, AUTOPLAY[autoplay]] : FLAGS,
    ignoreDefaultArgs: autoplay === 'user-activation' ? [AUTOPLAY.free] : [],
    headless: true,
    viewport,
    deviceScaleFactor,
    hasTouch,
    serviceWorkers,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page's address with the test server's version file and probe, and the given parameters.
// The tests read the game's diagnostic log on the console, which needs ?debug; `debug: undefined`
// leaves it out, as a player's page would.
function gameUrl(server, params = {}) {
  const all = {
    debug: '',
    'version-url': `${server.url}test/version`,
    'probe-url': `${server.url}test/probe`,
    ...params,
  };
  const query = new URLSearchParams(Object.entries(all).filter(([, value]) => value !== undefined));
  return `${server.url}index.html?${query}`;
}

// An expression evaluated in the page through the DevTools protocol (a CDP session of the page),
// and its value. Playwright's own evaluate counts as the user's press, and its waitForFunction
// first evaluates a script of Playwright's own in the page: neither would show the page as a
// player's browser runs it.
async function inPage(cdp, expression) {
  const { result } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true });
  return result.value;
}

// The expression's first true value, looked at every 50 ms; an error after `timeout` ms.
async function untilInPage(cdp, expression, what = expression, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await inPage(cdp, expression);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A test file's shared page server and browser: started before its first test, closed after its
// last. The returned object holds them once the tests run.
function useBrowser() {
  const { before, after } = require('node:test');
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await serve(SITE);
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
    await shared.server.close();
  });
  return shared;
}

module.exports = { launch, gameUrl, serve, useBrowser, inPage, untilInPage, SITE, PHONE, FLAGS, chromiumPath };
