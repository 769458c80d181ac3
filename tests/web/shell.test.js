// The browser's side of the shell: the music choice kept in localStorage (and in memory where
// the browser refuses it), the back key from the history and from Escape, the share intent, and
// the version check against the test server. The probe's overlay, in every engine, is in
// no_connection.test.js.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame, waitScene, waitControl, press, controlNames, control } = require('./game_page');

const env = useBrowser();

const MUSIC_KEY = 'vantrel.AudioSource_app';

async function reloadToMain(page) {
  await page.reload();
  await waitScene(page, 'Main');
  await waitControl(page, 'NextScene_Play');
}

test('the music choice survives a reload', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  assert.ok((await controlNames(page)).includes('button_audio_on'));
  await press(page, 'button_audio_on');  // music off
  await waitControl(page, 'button_audio_off');
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), MUSIC_KEY), '1');

  await reloadToMain(page);
  let names = await controlNames(page);
  assert.ok(names.includes('button_audio_off') && !names.includes('button_audio_on'), names.join(' '));

  await press(page, 'button_audio_off');  // music on again
  await waitControl(page, 'button_audio_on');
  await reloadToMain(page);
  names = await controlNames(page);
  assert.ok(names.includes('button_audio_on') && !names.includes('button_audio_off'), names.join(' '));
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), MUSIC_KEY), '0');
  await page.close();
});

test('the music plays from the first press, the mute silences everything, music off stops it', { timeout: 60000 }, async () => {
  const { page, logs } = await openGame(env.browser.context, env.server);
  // The audio output opens at the first press; the music waits for it.
  assert.equal(await page.evaluate(() => VantrelHost.audio.state()), 'none');
  assert.equal(await page.evaluate(() => VantrelHost.audio.playingCount()), 0);
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => VantrelHost.audio.state() === 'running' && VantrelHost.audio.playingCount() === 1);
  // The sounds are made a step a frame: the last one may come after the music.
  for (let i = 0; i < 50 && !logs.some((l) => /audio: sounds synthesized in/.test(l)); ++i) await page.waitForTimeout(100);
  assert.ok(logs.some((l) => /audio: sounds synthesized in/.test(l)), logs.join('\n'));
  assert.equal(await page.evaluate(() => VantrelHost.audio.volume()), 1);
  await press(page, 'Boton_Sound_Play');  // mute
  await page.waitForFunction(() => VantrelHost.audio.volume() === 0);
  await press(page, 'Boton_Sound_Mute');
  await page.waitForFunction(() => VantrelHost.audio.volume() === 1);
  await press(page, 'button_audio_on');  // music off
  await page.waitForFunction(() => VantrelHost.audio.playingCount() === 0);
  await press(page, 'button_audio_off');
  await page.waitForFunction(() => VantrelHost.audio.playingCount() === 1);
  await page.evaluate((k) => localStorage.removeItem(k), MUSIC_KEY);
  await page.close();
});

test('without localStorage the game keeps its settings in memory and says so', { timeout: 60000 }, async () => {
  const { page, logs, errors } = await openGame(env.browser.context, env.server, {}, {
    initScript: () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
    }),
  });
  assert.ok(logs.some((l) => l.includes('localStorage is unavailable')), logs.join('\n'));
  await press(page, 'button_audio_on');
  await waitControl(page, 'button_audio_off');  // the choice holds while the page is open
  await reloadToMain(page);
  assert.ok((await controlNames(page)).includes('button_audio_on'), 'a reload forgets what was kept in memory');
  assert.deepEqual(errors, []);
  await page.close();
});

test('once a write to localStorage fails, the value kept in memory wins for the rest of the visit', { timeout: 60000 }, async () => {
  // Music was left on by an earlier visit; now every write of the game's keys is refused.
  const { page, logs } = await openGame(env.browser.context, env.server, {}, {
    initScript: (key) => {
      localStorage.setItem(key, '0');
      const write = Storage.prototype.setItem;
      Storage.prototype.setItem = function (name, value) {
        if (name === key) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return write.call(this, name, value);
      };
    },
    initArg: MUSIC_KEY,
    first: 'button_audio_on',
  });
  await press(page, 'button_audio_on');  // music off: the write fails
  await waitControl(page, 'button_audio_off');
  assert.ok(logs.some((l) => l.includes('localStorage refused "vantrel.AudioSource_app"')), logs.join('\n'));
  // Home again: the music buttons read the setting anew, and see the choice, not the stored "0".
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await page.keyboard.press('Escape');
  await waitScene(page, 'Main');
  await waitControl(page, 'NextScene_Play');
  const names = await controlNames(page);
  assert.ok(names.includes('button_audio_off') && !names.includes('button_audio_on'), names.join(' '));
  assert.equal(await page.evaluate(() => VantrelHost.audio.playingCount()), 0, 'the music started again');
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), MUSIC_KEY), '0');
  await page.close();
});

// One press of the browser's back button: resolves once the page has handled it.
function historyBack(page) {
  return page.evaluate(() => new Promise((resolve) => {
    window.addEventListener('popstate', () => setTimeout(resolve, 0), { once: true });
    history.back();
  }));
}

async function toWord(page) {
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await press(page, 'NextScene_word');
  await waitScene(page, 'Word');
}

test('two back presses within a second leave the game for Main; one press does not', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server);
  const address = page.url();
  await toWord(page);
  await historyBack(page);
  await page.waitForTimeout(1300);  // the hint's second has passed: the next press starts again
  await historyBack(page);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.scene), 'Word');
  await historyBack(page);
  await waitScene(page, 'Main');
  assert.equal(page.url(), address, 'the back button left the page');

  // Escape is the back key too.
  await toWord(page);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await waitScene(page, 'Main');
  // On "Play" a single press goes back to Main.
  await press(page, 'NextScene_Play');
  await waitScene(page, 'Play');
  await historyBack(page);
  await waitScene(page, 'Main');
  assert.equal(page.url(), address);
  await page.close();
});

test('sharing hands the English invitation to the Web Share API, else to the clipboard', { timeout: 60000 }, async () => {
  const invitation = "Do you want to play the 'The Vantrel'? Download me at " +
    'https://play.google.com/store/apps/details?id=com.Brennavik.TheVantrel';
  const shared = await openGame(env.browser.context, env.server, { lang: 'en-GB' }, {
    initScript: () => {
      window.__shared = [];
      Object.defineProperty(Navigator.prototype, 'share', {
        configurable: true,
        value: (data) => { window.__shared.push(data); return Promise.resolve(); },
      });
    },
  });
  await press(shared.page, 'shareText');
  await shared.page.waitForFunction(() => window.__shared.length > 0);
  assert.deepEqual(await shared.page.evaluate(() => window.__shared), [{ text: invitation }]);
  await shared.page.close();

  const copied = await openGame(env.browser.context, env.server, {}, {
    initScript: () => {
      window.__copied = [];
      Object.defineProperty(Navigator.prototype, 'share', { configurable: true, value: undefined });
      Object.defineProperty(Navigator.prototype, 'clipboard', {
        configurable: true,
        get: () => ({ writeText: (text) => { window.__copied.push(text); return Promise.resolve(); } }),
      });
    },
  });
  await press(copied.page, 'shareText');
  await copied.page.waitForFunction(() => window.__copied.length > 0);
  assert.deepEqual(await copied.page.evaluate(() => window.__copied), [invitation]);
  await copied.page.close();
});

// The home screen says the invitation was copied once, and only once, the clipboard took it.
test('the copy notice waits for the clipboard\'s answer and stays away when it refuses', { timeout: 60000 }, async () => {
  const shows = (page) => page.evaluate(() => document.getElementById('texts').textContent.includes('Invitation copied'));
  for (const accepts of [true, false]) {
    const { page } = await openGame(env.browser.context, env.server, { lang: 'en' }, {
      initArg: accepts,
      initScript: (ok) => {
        Object.defineProperty(Navigator.prototype, 'share', { configurable: true, value: undefined });
        Object.defineProperty(Navigator.prototype, 'clipboard', {
          configurable: true,
          // The answer comes when the test says.
          get: () => ({ writeText: () => new Promise((resolve, reject) => {
            window.__answer = () => (ok ? resolve() : reject(new Error('refused')));
          }) }),
        });
      },
    });
    await press(page, 'shareText');
    await page.waitForFunction(() => typeof window.__answer === 'function');
    await page.waitForTimeout(300);
    assert.equal(await shows(page), false, 'the notice came before the clipboard answered');
    await page.evaluate(() => window.__answer());
    if (accepts) {
      await page.waitForFunction(() => document.getElementById('texts').textContent.includes('Invitation copied'), null, { timeout: 5000 });
    } else {
      await page.waitForTimeout(500);
      assert.equal(await shows(page), false, 'a refused copy was confirmed');
    }
    await page.close();
  }
});

// Without a connection the party plays anyway: the overlay goes, the game is dealt, and coming
// back to the home screen (whose probe fails again) shows no overlay; a new visit asks again.
test('playing without a connection hides the overlay for the rest of the visit', { timeout: 90000 }, async () => {
  env.server.setProbe(false);
  try {
    const { page } = await openGame(env.browser.context, env.server, {}, { first: 'PlayOffline' });
    await press(page, 'PlayOffline');
    await waitControl(page, 'NextScene_Play');
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    await press(page, 'NextScene_word');
    await waitControl(page, 'button_flip_card');
    await press(page, 'button_flip_card');
    await waitControl(page, 'button_left_card');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await waitScene(page, 'Main');
    await waitControl(page, 'NextScene_Play');
    await page.waitForTimeout(1500);  // the probe's answer has come and gone
    const names = await controlNames(page);
    assert.ok(names.includes('NextScene_Play') && !names.includes('Retry') && !names.includes('PlayOffline'), names.join(' '));
    await page.reload();
    await waitScene(page, 'Main');
    await waitControl(page, 'Retry');
    assert.deepEqual(await controlNames(page), ['Retry', 'PlayOffline']);
    await page.close();
  } finally {
    env.server.setProbe(true);
  }
});

test('a newer published version leads to the update screen; a missing one is logged', { timeout: 60000 }, async () => {
  env.server.setVersion('2.0');
  try {
    const page = await env.browser.context.newPage();
    await page.goto(require('./browser').gameUrl(env.server, { lang: 'en' }));
    await waitScene(page, 'Update_App');
    await waitControl(page, 'PuntuarApp');
    assert.equal(await control(page, 'PuntuarApp').getAttribute('aria-label'), 'Download the update');
    await page.close();

    env.server.setVersion(null);
    const { page: stays, logs } = await openGame(env.browser.context, env.server);
    assert.ok(logs.some((l) => /version check failed: cannot download .*HTTP status 404/.test(l)), logs.join('\n'));
    await stays.close();
  } finally {
    env.server.setVersion('1.1');
  }
});

test('the rating button opens the store page in a new tab, without an opener', { timeout: 60000 }, async () => {
  const { page } = await openGame(env.browser.context, env.server, {}, {
    initScript: () => {
      window.__opened = [];
      window.open = (...args) => { window.__opened.push(args); return null; };
    },
  });
  await press(page, 'PuntuarApp');
  await page.waitForFunction(() => window.__opened.length > 0);
  assert.deepEqual(await page.evaluate(() => window.__opened),
    [['https://play.google.com/store/apps/details?id=com.Brennavik.TheVantrel', '_blank', 'noopener']]);
  await page.close();
});

test('the back key on Main closes an installed app\'s window and leaves a tab as it is', { timeout: 60000 }, async () => {
  for (const installed of [false, true]) {
    const { page, logs } = await openGame(env.browser.context, env.server, {}, {
      initScript: (standalone) => {
        window.__closed = 0;
        window.close = () => { window.__closed += 1; };
        const real = window.matchMedia.bind(window);
        window.matchMedia = (query) => (query === '(display-mode: standalone)' ? { matches: standalone, media: query } : real(query));
      },
      initArg: installed,
    });
    // Installed, the home screen leaves the system's back key to the system (which closes the
    // app); elsewhere the page keeps its own entry on top of the history.
    await page.waitForFunction((i) => Boolean(history.state && history.state.vantrel) === !i, installed);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(400);
    assert.equal(await page.evaluate(() => window.__closed), installed ? 1 : 0, `installed: ${installed}`);
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    await page.waitForFunction(() => Boolean(history.state && history.state.vantrel));
    if (!installed) assert.ok(logs.some((l) => l.includes('quit: the page is not an installed app')), logs.join('\n'));
    await page.close();
  }
});
