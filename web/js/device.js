// The browser's services for the game: page settings, localStorage, the version download (a
// synchronous request) and the probe (a fetch), the language, the console, opening addresses,
// sharing, quitting and the random seed.
'use strict';

(() => {
  const query = new URLSearchParams(location.search);
  const pageConfig = globalThis.VANTREL_CONFIG || {};
  const MAX_BODY = 64 * 1024;
  const PROBE_TIMEOUT_MS = 10000;

  function log(error, line) {
    (error ? console.error : console.log)(`vantrel: ${line}`);
  }

  // The game's diagnostic log names the secret word and the Vantrel's turn: anyone near the
  // device could read it in the console, so it goes there only on a page opened with ?debug.
  const debug = query.has('debug');
  function gameLog(error, line) {
    if (debug) log(error, line);
  }

  // A query parameter wins over config.js, so that one page can be pointed elsewhere for a test.
  const SETTINGS = {
    version_url: ['version-url', 'versionUrl'],
    probe_url: ['probe-url', 'probeUrl'],
  };
  VantrelHost.config = (key) => {
    const names = SETTINGS[key];
    if (!names) return null;
    const value = query.get(names[0]) || pageConfig[names[1]];
    return typeof value === 'string' && value !== '' ? value : null;
  };

  VantrelHost.storage = {
    available() {
      try {
        const probe = 'vantrel.__probe';
        localStorage.setItem(probe, '1');
        localStorage.removeItem(probe);
        return true;
      } catch (error) {
        log(false, `settings: localStorage refused: ${error && error.name ? error.name : error}`);
        return false;
      }
    },
    get(key) {
      try {
        return localStorage.getItem(key);
      } catch (error) {
        return null;
      }
    },
    set(key, value) {
      try {
        localStorage.setItem(key, value);
        return true;
      } catch (error) {
        return false;
      }
    },
  };

  const requests = new Map();  // id -> { state, error }
  let nextRequest = 1;

  VantrelHost.net = {
    // Blocks, as the version check of the game expects; the frame waits for it.
    getText(url) {
      const xhr = new XMLHttpRequest();
      try {
        xhr.open('GET', url, false);
        xhr.send();
      } catch (error) {
        return { ok: false, error: `cannot download ${url}: ${error && error.message ? error.message : error}` };
      }
      if (xhr.status === 0) return { ok: false, error: `cannot download ${url}: no answer` };
      if (xhr.status >= 400) return { ok: false, error: `cannot download ${url}: HTTP status ${xhr.status}` };
      if (xhr.responseText.length > MAX_BODY) return { ok: false, error: `cannot download ${url}: more than ${MAX_BODY} bytes` };
      return { ok: true, body: xhr.responseText };
    },
    // An opaque answer (another origin's, whose status the page may not read) is an answer:
    // reaching the address is all the probe asks. A readable status of 400 or more is a failure.
    start(url) {
      const id = nextRequest++;
      const request = { state: 0, error: '' };
      requests.set(id, request);
      const abort = new AbortController();
      const timer = setTimeout(() => abort.abort(), PROBE_TIMEOUT_MS);
      fetch(url, { mode: 'no-cors', cache: 'no-store', signal: abort.signal })
        .then((response) => {
          if (response.type !== 'opaque' && response.status >= 400) {
            request.state = 2;
            request.error = `cannot reach ${url}: HTTP status ${response.status}`;
          } else {
            request.state = 1;
          }
        }, (error) => {
          request.state = 2;
          request.error = `cannot reach ${url}: ${error && error.message ? error.message : error}`;
        })
        .finally(() => clearTimeout(timer));
      return id;
    },
    state: (id) => (requests.has(id) ? requests.get(id).state : 2),
    error: (id) => (requests.has(id) ? requests.get(id).error : 'unknown request'),
    forget: (id) => requests.delete(id),
  };

  function standalone() {
    return (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) || navigator.standalone === true;
  }

  VantrelHost.device = {
    log: gameLog,

    languageTag() {
      const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
      return query.get('lang') || languages[0] || '';
    },

    openUrl(url) {
      let parsed = null;
      try {
        parsed = new URL(url);
      } catch (error) {
        // handled below
      }
      if (!parsed || (parsed.protocol !== 'https:' && parsed.protocol !== 'http:')) {
        log(true, `open: "${url}" is not an http or https address; not opened`);
        return;
      }
      window.open(parsed.href, '_blank', 'noopener');
    },

    // The Web Share API where the browser has it, else the clipboard. Returns where the text went:
    // 2 the share sheet, 1 the clipboard, 0 nowhere.
    shareText(text) {
      const copy = () => {
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
          log(true, 'share: neither the Web Share API nor the clipboard is available');
          return 0;
        }
        navigator.clipboard.writeText(text).then(() => log(false, 'share: the invitation is on the clipboard'),
          (error) => log(true, `share: the clipboard refused the text: ${error}`));
        return 1;
      };
      if (!navigator.share) return copy();
      navigator.share({ text }).then(() => log(false, 'share: shared'), (error) => {
        if (error && error.name === 'AbortError') log(false, 'share: the player closed the share sheet');
        else copy();
      });
      return 2;
    },

    // Only an installed app has a window of its own to close; a tab stays as it is.
    quit() {
      if (standalone()) window.close();
      else log(false, 'quit: the page is not an installed app; it stays open');
    },

    randomSeed() {
      const seed = Number(query.get('seed'));
      if (query.has('seed') && Number.isSafeInteger(seed) && seed >= 0) return seed;
      const words = new Uint32Array(2);
      crypto.getRandomValues(words);
      return (words[0] & 0x1fffff) * 0x100000000 + words[1];
    },
  };
})();
