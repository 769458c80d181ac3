// Firefox behind the engines' common page: Debian's firefox-esr, headless, driven over WebDriver
// BiDi by puppeteer-core (no geckodriver, no browser download). Puppeteer's own evaluate counts
// as the user's press (it asks BiDi for a user activation); the page is looked at through BiDi's
// script.evaluate without one instead, as a player's browser runs it.
'use strict';

const { execFileSync } = require('child_process');
const { pageScript } = require('./page_script');

// What this engine cannot do for a test, with the reason.
const lacks = {
  devtools: 'the DevTools protocol is Chromium\'s',
  // A test machine has no sound card: the page's audio output opens but never runs here.
  audioOutput: 'Firefox keeps every AudioContext suspended on a machine without an audio output device',
};

function firefoxPath() {
  for (const name of ['firefox-esr', 'firefox']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch (error) {
      // try the next name
    }
  }
  throw new Error('no firefox-esr on PATH: run scripts/install-deps.sh browser');
}

// A phone's policy: nothing audible starts before the user's press.
const AUTOPLAY = {
  'user-activation': { 'media.autoplay.default': 1, 'media.autoplay.blocking_policy': 0, 'media.autoplay.block-webaudio': true },
  free: { 'media.autoplay.default': 0, 'media.autoplay.block-webaudio': false },
};

async function open({ touch = false, autoplay = null } = {}) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath(),
    headless: true,
    extraPrefsFirefox: {
      // Nothing of the browser's own goes out to the network.
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'browser.safebrowsing.downloads.remote.enabled': false,
      ...(autoplay ? AUTOPLAY[autoplay] : {}),
    },
  });
  return {
    name: 'firefox',
    lacks,
    async newPage() {
      const page = await browser.newPage();
      await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, hasTouch: touch });
      const logs = [];
      const errors = [];
      page.on('console', (message) => logs.push(message.text()));
      page.on('pageerror', (error) => errors.push(error.message));
      return {
        puppeteer: page,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        url: async () => page.url(),
        async evaluate(fn, ...args) {
          const realm = page.mainFrame().browsingContext.defaultRealm;
          const answer = await realm.evaluate(pageScript(fn, args), true, { userActivation: false, resultOwnership: 'none' });
          if (answer.type === 'exception') throw new Error(`in the page: ${answer.exceptionDetails.text}`);
          return answer.result.type === 'string' ? JSON.parse(answer.result.value) : undefined;
        },
        logs: async () => logs.slice(),
        errors: async () => errors.slice(),
        key: (name) => page.keyboard.press(name),
        type: (text) => page.keyboard.type(text),
        touchDown: (x, y) => page.touchscreen.touchStart(x, y),
        touchUp: () => page.touchscreen.touchEnd(),
        click: (x, y) => page.mouse.click(x, y),
        screenshot: () => page.screenshot(),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

module.exports = { open, lacks };
