// WebKit behind the engines' common page: WebKitGTK's MiniBrowser, driven by Debian's
// WebKitWebDriver over the classic WebDriver protocol (webdriver.js), in a window on a virtual
// display of this process's own. The MiniBrowser runs its web process unsandboxed unless asked
// (--enable-sandbox), so it runs as root too; each session is an ephemeral profile.
'use strict';

const fs = require('fs');
const { execFileSync } = require('child_process');
const { display } = require('./display');
const { WebDriver } = require('./webdriver');

// What this engine cannot do for a test, with the reason.
const lacks = {
  devtools: 'the DevTools protocol is Chromium\'s',
  touch: 'WebKitWebDriver on GTK delivers a touch action as the mouse, so a touch\'s start and end look like a click\'s',
  consoleFromStart: 'WebDriver classic has no console: its lines are read from a hook put into the page once it has loaded',
};

function miniBrowserPath() {
  let multiarch = 'x86_64-linux-gnu';
  try {
    multiarch = execFileSync('gcc', ['-print-multiarch'], { encoding: 'utf8' }).trim() || multiarch;
  } catch (error) {
    // no compiler: the usual folder
  }
  for (const dir of [`/usr/lib/${multiarch}`, '/usr/lib64', '/usr/lib']) {
    const candidate = `${dir}/webkit2gtk-4.1/MiniBrowser`;
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no WebKitGTK MiniBrowser: run scripts/install-deps.sh browser (webkit2gtk-driver)');
}

// WebDriver's codes of the keys the tests press.
const KEYS = { Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', Tab: '\uE004', ArrowLeft: '\uE012', ArrowRight: '\uE014' };

// The console, kept by the page itself from the moment the hook is in.
function hookConsole() {
  if (window.__vantrelConsole) return false;
  const kept = { logs: [], errors: [] };
  window.__vantrelConsole = kept;
  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const real = console[level];
    console[level] = (...parts) => {
      kept.logs.push(parts.map(String).join(' '));
      return real.apply(console, parts);
    };
  }
  window.addEventListener('error', (event) => kept.errors.push(event.message));
  window.addEventListener('unhandledrejection', (event) => kept.errors.push(String(event.reason)));
  return true;
}

function takeConsole() {
  const kept = window.__vantrelConsole;
  return kept ? { logs: kept.logs.splice(0), errors: kept.errors.splice(0) } : null;
}

async function open({ autoplay = null } = {}) {
  const env = { ...process.env, DISPLAY: await display() };
  delete env.WAYLAND_DISPLAY;
  const driver = await WebDriver.start('WebKitWebDriver', env);
  const args = ['--automation'];
  if (autoplay === 'user-activation') args.push('--autoplay-policy=deny');
  if (autoplay === 'free') args.push('--autoplay-policy=allow');
  try {
    await driver.newSession({ browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: miniBrowserPath(), args } });
    // A phone's 412 x 915 CSS pixels, under the window's toolbar (the window is at least 447 wide).
    await driver.setWindowRect({ width: 412, height: 915 });
    const inner = await driver.execute(() => window.outerHeight - window.innerHeight);
    await driver.setWindowRect({ width: 412, height: 915 + inner });
  } catch (error) {
    await driver.quit();
    throw error;
  }
  let current = null;
  return {
    name: 'webkit',
    lacks,
    async newPage() {
      if (current) throw new Error('webkit: one page at a time (WebDriver classic drives one window here)');
      const logs = [];
      const errors = [];
      const collect = async () => {
        const taken = await driver.execute(takeConsole);
        if (taken === null) {
          await driver.execute(hookConsole);
          return;
        }
        logs.push(...taken.logs);
        errors.push(...taken.errors);
      };
      const loaded = async () => {
        await driver.execute(hookConsole);
      };
      const pointer = (actions) => driver.actions([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }]);
      current = {
        driver,
        async goto(url) {
          await driver.navigate(url);
          await loaded();
        },
        async reload() {
          await collect();
          await driver.refresh();
          await loaded();
        },
        url: () => driver.command('GET', '/url'),
        evaluate: (fn, ...args) => driver.execute(fn, args),
        async logs() {
          await collect();
          return logs.slice();
        },
        async errors() {
          await collect();
          return errors.slice();
        },
        key: (name) => driver.actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: KEYS[name] || name }, { type: 'keyUp', value: KEYS[name] || name }] }]),
        type: (text) => driver.actions([{ type: 'key', id: 'keyboard', actions: [...text].flatMap((ch) => [{ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch }]) }]),
        touchDown: (x, y) => pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 }]),
        touchUp: () => pointer([{ type: 'pointerUp', button: 0 }]),
        click: (x, y) => driver.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
          { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
        screenshot: () => driver.screenshot(),
        async close() {
          current = null;
          await driver.navigate('about:blank');
        },
      };
      return current;
    },
    close: () => driver.quit(),
  };
}

module.exports = { open, lacks };
