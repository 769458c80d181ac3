// Chromium behind the engines' common page: Debian's Chromium through playwright-core (browser.js
// starts it), looked at through the DevTools protocol, so that nothing the test asks counts as
// the user's press, and touched through it.
'use strict';

const { launch } = require('../browser');
const { pageScript } = require('./page_script');

// What this engine cannot do for a test, with the reason: nothing.
const lacks = {};

async function open({ touch = false, autoplay = null } = {}) {
  const browser = await launch({ autoplay, hasTouch: touch });
  return {
    name: 'chromium',
    lacks,
    context: browser.context,
    async newPage() {
      const page = await browser.context.newPage();
      const cdp = await browser.context.newCDPSession(page);
      if (touch) await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
      const logs = [];
      const errors = [];
      page.on('console', (message) => logs.push(message.text()));
      page.on('pageerror', (error) => errors.push(error.message));
      const touchAt = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
      return {
        playwright: page,
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        url: async () => page.url(),
        async evaluate(fn, ...args) {
          const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', {
            expression: pageScript(fn, args), awaitPromise: true, returnByValue: true,
          });
          if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
          return result.value === undefined ? undefined : JSON.parse(result.value);
        },
        logs: async () => logs.slice(),
        errors: async () => errors.slice(),
        key: (name) => page.keyboard.press(name),
        type: (text) => page.keyboard.type(text),
        touchDown: (x, y) => touchAt('touchStart', x, y),
        touchUp: () => touchAt('touchEnd'),
        async click(x, y) {
          for (const type of ['mousePressed', 'mouseReleased']) {
            await cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
          }
        },
        screenshot: () => page.screenshot(),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

module.exports = { open, lacks };
