// The browser's services for the game: page settings, localStorage, the version download and the
// probe (both fetches; nothing blocks), the language, the console, opening addresses, sharing,
// quitting and the random seed.
'use strict';

(() => {
  const query = new URLSearchParams(location.search);
  const pageConfig = globalThis.VANTREL_CONFIG || {};
  const MAX_BODY = 64 * 1024;
  const TOTAL_TIMEOUT_MS = 10000;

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

  // An address of the game is an http or https address, or one relative to the page; anything
  // else (data:, blob:, javascript:, ...) would answer without any server.
  function webAddress(value) {
    try {
      const protocol = new URL(value, location.href).protocol;
      return protocol === 'http:' || protocol === 'https:';
    } catch (error) {
      return false;
    }
  }

  // The page's own address, without its fragment: the update button's, on the web.
  const pageAddress = location.href.split('#')[0];

  // An address setting, or null; one that is no web address is ignored, and said so unless quiet.
  function address(key, quiet) {
    const names = SETTINGS[key];
    const given = [[`the query parameter ${names[0]}`, query.get(names[0])], [`config.js ${names[1]}`, pageConfig[names[1]]]];
    for (const [where, value] of given) {
      if (typeof value !== 'string' || value === '') continue;
      if (webAddress(value)) return value;
      if (!quiet) log(true, `settings: ${where} "${value}" is not an http or https address; ignored`);
    }
    return null;
  }

  VantrelHost.config = (key) => {
    if (key === 'page_url') return pageAddress;
    if (key === 'installed_version') {
      const meta = document.querySelector('meta[name="application-version"]');
      return meta ? meta.content : null;
    }
    return SETTINGS[key] ? address(key, false) : null;
  };

  // Another tab of the page changed the game's settings: what a screen shows of them is read again.
  let storageChanges = 0;
  window.addEventListener('storage', (event) => {
    if (event.key === null || event.key.startsWith('vantrel.')) storageChanges = (storageChanges + 1) | 0;
  });

  // Storage that can be read is used, whether or not it can be written: a full origin (or a
  // browser that refuses every write) still has what was stored before, and each write says
  // whether it was kept.
  let writeRefused = false;  // said once
  VantrelHost.storage = {
    changes() {
      return storageChanges;
    },
    available() {
      try {
        localStorage.getItem('vantrel.language_choice');
        return true;
      } catch (error) {
        log(false, `settings: localStorage cannot be read: ${error && error.name ? error.name : error}`);
        return false;
      }
    },
    get(key) {
      let text;
      try {
        text = localStorage.getItem(key);
      } catch (error) {
        return null;
      }
      if (text === null) return null;
      const repaired = VantrelHost.wellFormed(text);
      if (repaired !== text) log(false, `settings: localStorage["${key}"] holds a lone surrogate, which no text can hold; it reads as U+FFFD`);
      return repaired;
    },
    set(key, value) {
      try {
        localStorage.setItem(key, value);
        return true;
      } catch (error) {
        if (!writeRefused) log(false, `settings: localStorage refused to keep "${key}": ${error && error.name ? error.name : error}`);
        writeRefused = true;
        return false;
      }
    },
  };

  const requests = new Map();  // id -> { state, error, body }
  const early = new Map();  // `${kind} ${url}` -> the id of a request sent before the game asked
  let shares = 0;  // texts handed to share so far
  let shareDelivery = 0;  // where the last one went (see shareText)
  let nextRequest = 1;

  function newRequest() {
    const id = nextRequest++;
    const request = { state: 0, error: '', body: null };
    requests.set(id, request);
    return [id, request];
  }

  function reason(error) {
    return error && error.message ? error.message : String(error);
  }

  // The body, read as it comes and measured in bytes: more than MAX_BODY ends the download.
  async function readBody(response, abort) {
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.byteLength;
      if (size > MAX_BODY) {
        abort.abort();
        throw new Error(`more than ${MAX_BODY} bytes`);
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.byteLength;
    }
    return new TextDecoder().decode(bytes);
  }

  VantrelHost.net = {
    // The version file: a fetch that the game waits for as if it blocked, while the page goes on
    // drawing. The limits are the native client's where a page can keep them: 10 s in all and
    // 64 KiB of body. The browser follows redirects itself and does not say when a connection
    // is made or how many redirects it followed; an answer that came back over plain http to a
    // request for https is refused.
    download(url) {
      const sent = takeEarly('download', url);
      if (sent) return sent;
      const [id, request] = newRequest();
      const abort = new AbortController();
      let expired = false;
      const timer = setTimeout(() => {
        expired = true;
        abort.abort();
      }, TOTAL_TIMEOUT_MS);
      const fail = (why) => {
        request.state = 2;
        request.error = `cannot download ${url}: ${why}`;
      };
      (async () => {
        const asked = new URL(url, location.href);
        const response = await fetch(asked.href, { cache: 'no-store', credentials: 'omit', signal: abort.signal });
        if (asked.protocol === 'https:' && new URL(response.url || asked.href).protocol !== 'https:') {
          abort.abort();
          throw new Error('redirected from https to plain http');
        }
        if (response.status >= 400) {
          abort.abort();
          throw new Error(`HTTP status ${response.status}`);
        }
        request.body = await readBody(response, abort);
        request.state = 1;
      })().catch((error) => fail(expired ? `no answer within ${TOTAL_TIMEOUT_MS / 1000} s` : reason(error)))
        .finally(() => {
          clearTimeout(timer);
          VantrelHost.frames.wake();
        });
      return id;
    },
    // An opaque answer (another origin's, whose status the page may not read) is an answer:
    // reaching the address is all the probe asks. A readable status of 400 or more is a failure.
    start(url) {
      const sent = takeEarly('start', url);
      if (sent) return sent;
      const [id, request] = newRequest();
      const abort = new AbortController();
      const timer = setTimeout(() => abort.abort(), TOTAL_TIMEOUT_MS);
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
        .finally(() => {
          clearTimeout(timer);
          VantrelHost.frames.wake();
        });
      return id;
    },
    body: (id) => (requests.has(id) ? requests.get(id).body : null),
    state: (id) => (requests.has(id) ? requests.get(id).state : 2),
    error: (id) => (requests.has(id) ? requests.get(id).error : 'unknown request'),
    forget: (id) => requests.delete(id),
  };

  // The version check's download and probe go out as soon as the page's scripts run, where the
  // game would send them only once its module is compiled and started; the game's first asks for
  // the same addresses take them as they are by then, a round trip sooner on a phone's network.
  // The addresses are those the game asks for: the settings, else the published version file
  // beside the page (the module's own default).
  const PUBLISHED_VERSION = 'version.txt';
  function takeEarly(kind, url) {
    const key = `${kind} ${url}`;
    const id = early.get(key) || 0;
    early.delete(key);
    return id;
  }
  for (const [kind, key] of [['download', 'version_url'], ['start', 'probe_url']]) {
    const url = address(key, true) || PUBLISHED_VERSION;
    early.set(`${kind} ${url}`, VantrelHost.net[kind](url));
  }

  function standalone() {
    return (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) || navigator.standalone === true;
  }

  VantrelHost.device = {
    log: gameLog,

    languageTag() {
      const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
      return query.get('lang') || languages[0] || '';
    },

    // The page's own address is the update's: the newer build waiting in the service worker
    // takes over and the page reloads onto it.
    openUrl(url) {
      if (url === pageAddress) {
        VantrelHost.update.install();
        return;
      }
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

    // The Web Share API where the browser has it, else the clipboard. Both answer later:
    // shareDelivery() says where the last text went, 3 until it is known, 2 the share sheet, 1 the
    // clipboard, 0 nowhere; the game's loop is woken when it is known. A later share's answer is
    // the one that counts.
    shareText(text) {
      const share = ++shares;
      shareDelivery = 3;
      const settle = (where) => {
        if (share !== shares) return;
        shareDelivery = where;
        VantrelHost.frames.wake();
      };
      const copy = () => {
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
          log(true, 'share: neither the Web Share API nor the clipboard is available');
          settle(0);
          return;
        }
        navigator.clipboard.writeText(text).then(() => {
          log(false, 'share: the invitation is on the clipboard');
          settle(1);
        }, (error) => {
          log(true, `share: the clipboard refused the text: ${error}`);
          settle(0);
        });
      };
      if (!navigator.share) {
        copy();
        return;
      }
      navigator.share({ text }).then(() => {
        log(false, 'share: shared');
        settle(2);
      }, (error) => {
        if (error && error.name === 'AbortError') {
          log(false, 'share: the player closed the share sheet');
          settle(0);
        } else {
          copy();
        }
      });
    },
    shareDelivery: () => shareDelivery,

    // Where the device has a vibrator and the browser lets a page use it; elsewhere nothing.
    vibrate(milliseconds) {
      if (typeof navigator.vibrate !== 'function') return;
      try {
        navigator.vibrate(milliseconds);
      } catch (error) {
        log(true, `vibrate: ${error}`);
      }
    },

    // Only an installed app has a window of its own to close; a tab stays as it is.
    quit() {
      if (standalone()) window.close();
      else log(false, 'quit: the page is not an installed app; it stays open');
    },

    // The comparison form of a word (case_folding.h): NFKC, folded, NFKC. JavaScript has no case
    // folding; the small letters of the capitals of the small letters come to the same classes
    // (checked against ICU's fold for every code point): 'ß' and 'ẞ' meet at 'ss' as in a fold,
    // 'ς' and 'σ' at one sigma, Cherokee at one case. But the capital of a dotless 'ı' is 'I',
    // whose small letter is 'i' but in Turkish: outside Turkish the 'ı' stays as it is, as a fold
    // keeps it. toLowerCase, not toLocaleLowerCase: the browser's language is not the game's.
    comparisonForm(word, turkic) {
      const lower = (text) => (turkic ? text.toLocaleLowerCase('tr') : text.toLowerCase());
      const upper = (text) => (turkic ? text.toLocaleUpperCase('tr') : text.toUpperCase());
      const roundTrip = (text) => lower(upper(lower(text)));
      const normal = word.normalize('NFKC');
      return (turkic ? roundTrip(normal) : normal.split('ı').map(roundTrip).join('ı')).normalize('NFKC');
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
