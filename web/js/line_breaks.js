// Where Unicode line breaking lets a line break, as the browser's own line breaker decides it:
// the text is laid out in a hidden box of no width, so that every piece that cannot be broken
// lands on a line of its own, and a new line begins exactly where a break is allowed. The game's
// text-fitting rule (C++) takes these breaks and decides the lines and the size itself.
'use strict';

VantrelHost.lineBreaks = (() => {
  let probe = null;
  const cache = new Map();
  const CACHE_LIMIT = 512;
  // A letter of an alphabet or a mark (full-width forms, which break as ideographs do, apart).
  const LETTER = '(?:(?![\\uFF00-\\uFFEF])[\\p{Script=Latin}\\p{Script=Cyrillic}\\p{Script=Greek}\\p{M}])';
  const ALPHABETIC = new RegExp(`^${LETTER}$`, 'u');

  function box() {
    if (probe) return probe;
    probe = document.createElement('div');
    probe.setAttribute('aria-hidden', 'true');
    probe.style.cssText = 'position:absolute;left:0;top:0;width:0;visibility:hidden;pointer-events:none;' +
      'white-space:normal;word-break:normal;overflow-wrap:normal;line-break:auto;hyphens:manual;' +
      'font:16px sans-serif;line-height:20px;contain:layout style';
    document.body.appendChild(probe);
    return probe;
  }

  // Whether no line can break after the character before ch: between two letters of an
  // alphabet (or a letter and its mark) no line ever breaks.
  const inWord = (previous, ch) => ALPHABETIC.test(ch) && ALPHABETIC.test(previous);

  // Words of one alphabet with one space between each: a line may begin at each word but the
  // first, as a space before a letter allows, and nowhere else; no need to lay such a text out.
  const PLAIN = new RegExp(`^${LETTER}+( ${LETTER}+)*$`, 'u');
  function plainStarts(text) {
    const out = [];
    for (let i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1)) out.push(i + 1);
    return out;
  }

  // The UTF-16 offsets at which a new line may begin, the text's start excluded.
  function starts(text) {
    const found = cache.get(text);
    if (found) return found;
    return remember(text, PLAIN.test(text) ? plainStarts(text) : laidOut(text));
  }

  // The same, as the browser lays the text out.
  function laidOut(text) {
    const element = box();
    // CSS makes every space a break opportunity of its own, before a question mark too; an
    // ideographic space breaks by the Unicode rules alone, and as a space does in nearly every
    // case. It has the same length in UTF-16, so the offsets stay those of the text.
    element.textContent = text.replace(/ /g, '\u3000');
    const node = element.firstChild;
    const range = document.createRange();
    const out = [];
    let lastTop = null;
    let offset = 0;
    let previous = '';
    for (const ch of text) {
      // Only the places outside words are looked at: a few a word instead of every character.
      const within = inWord(previous, ch);
      previous = ch;
      if (within) {
        offset += ch.length;
        continue;
      }
      range.setStart(node, offset);
      range.setEnd(node, offset + ch.length);
      const rects = range.getClientRects();
      if (rects.length > 0) {
        const top = rects[0].top;
        if (lastTop !== null && top > lastTop + 1) out.push(offset);
        lastTop = top;
      }
      offset += ch.length;
    }
    element.textContent = '';
    return out;
  }

  function remember(text, out) {
    if (cache.size >= CACHE_LIMIT) cache.delete(cache.keys().next().value);
    cache.set(text, out);
    return out;
  }

  // One byte per byte of the text's UTF-8: 1 where a line may break after that byte, else 0.
  function utf8Breaks(text) {
    const allowed = new Set(starts(text));
    const bytes = [];
    let offset = 0;
    for (const ch of text) {
      if (allowed.has(offset) && bytes.length > 0) bytes[bytes.length - 1] = 1;
      const code = ch.codePointAt(0);
      const length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
      for (let i = 0; i < length; ++i) bytes.push(0);
      offset += ch.length;
    }
    return bytes;
  }

  return { starts, laidOut, utf8Breaks };
})();
