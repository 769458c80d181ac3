// The object through which the game's module reaches the page. Each script of the page adds its
// part: frames (the loop), line_breaks and pictures, view (the canvas), controls (the mirrored DOM
// controls), audio, device (storage, requests, the browser's services) and input;
// host_imports.js of the module calls them.
'use strict';

const VantrelHost = (globalThis.VantrelHost = {});

// A text as the module can take it: the module's strings are UTF-8, and a lone surrogate (which a
// JavaScript string may hold) has no UTF-8 form; the conversion would read it as the first half
// of a pair and swallow the character after it. Each one becomes U+FFFD, which shows where it was.
VantrelHost.wellFormed = (text) => {
  if (!/[\uD800-\uDFFF]/.test(text)) return text;
  if (typeof text.toWellFormed === 'function') return text.toWellFormed();
  let out = '';
  for (let i = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
      const next = text.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) {
        out += text[i] + text[i + 1];
        ++i;
        continue;
      }
    }
    out += c >= 0xd800 && c <= 0xdfff ? '\uFFFD' : text[i];
  }
  return out;
};
