// Text inside a rectangle, as the game's labels need it: wrapped at spaces and between CJK
// characters, and stepped down in size (to no less than 55% of the given size) until it fits.
'use strict';

const TextFit = (() => {
  const MIN_SCALE = 0.55;
  const STEP = 0.94;
  const LINE_HEIGHT = 1.18;

  // Ideographs, kana, hangul and full-width forms break anywhere; closing punctuation stays with
  // the character before it, opening punctuation with the one after.
  const CJK = /[\u2E80-\u2FFF\u3000-\u303F\u3040-\u30FF\u3100-\u31FF\u3400-\u4DBF\u4E00-\u9FFF\uAC00-\uD7AF\uF900-\uFAFF\uFF00-\uFFEF]/u;
  const CLOSING = /[\u3001\u3002\u300D\u300F\u3011\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF5D!),.:;?\]}]/u;
  const OPENING = /[\u300C\u300E\u3010\uFF08\uFF5B(\[{]/u;

  // Pieces that may start a line, each with the white space that came before it.
  function tokens(paragraph) {
    const out = [];
    let gap = '';
    let piece = null;
    for (const ch of paragraph) {
      if (/\s/u.test(ch)) {
        if (piece) out.push(piece);
        piece = null;
        gap += ch;
      } else if (!piece) {
        piece = { gap, text: ch };
        gap = '';
      } else {
        const last = piece.text[piece.text.length - 1];
        if (CLOSING.test(ch) || OPENING.test(last) || (!CJK.test(ch) && !CJK.test(last))) {
          piece.text += ch;
        } else {
          out.push(piece);
          piece = { gap: '', text: ch };
        }
      }
    }
    if (piece) out.push(piece);
    return out;
  }

  // Splits one piece wider than the line into pieces that fit, character by character.
  function splitWide(ctx, token, width) {
    const out = [];
    let part = '';
    for (const ch of token.text) {
      if (part && ctx.measureText(part + ch).width > width) {
        out.push({ gap: out.length ? '' : token.gap, text: part });
        part = '';
      }
      part += ch;
    }
    if (part) out.push({ gap: out.length ? '' : token.gap, text: part });
    return out;
  }

  function wrap(ctx, text, width, breakWords) {
    const lines = [];
    for (const paragraph of text.split('\n')) {
      let line = '';
      let pieces = tokens(paragraph);
      if (breakWords) pieces = pieces.flatMap((t) => (ctx.measureText(t.text).width > width ? splitWide(ctx, t, width) : [t]));
      for (const t of pieces) {
        const candidate = line ? line + t.gap + t.text : t.text;
        if (!line || ctx.measureText(candidate).width <= width) {
          line = candidate;
        } else {
          lines.push(line);
          line = t.text;
        }
      }
      lines.push(line);
    }
    return lines;
  }

  function widest(ctx, lines) {
    let w = 0;
    for (const line of lines) w = Math.max(w, ctx.measureText(line).width);
    return w;
  }

  // The size and lines that fit the box; at the smallest size long words are broken as well.
  function fit(ctx, text, width, height, size, fontFor, minScale) {
    const smallest = size * (minScale > 0 ? minScale : MIN_SCALE);
    for (let s = size; s > smallest; s *= STEP) {
      ctx.font = fontFor(s);
      const lines = wrap(ctx, text, width, false);
      if (widest(ctx, lines) <= width && lines.length * s * LINE_HEIGHT <= height) return { size: s, lines };
    }
    ctx.font = fontFor(smallest);
    return { size: smallest, lines: wrap(ctx, text, width, true) };
  }

  // Layouts are kept, since the same labels are drawn frame after frame.
  const cache = new Map();
  const CACHE_LIMIT = 256;

  // minScale: the label's own limit to shrinking, or 0 for the usual one.
  function layout(ctx, text, width, height, size, bold, fontFor, minScale = 0) {
    const key = `${bold ? 1 : 0}|${size}|${minScale}|${Math.round(width)}|${Math.round(height)}|${text}`;
    let found = cache.get(key);
    if (!found) {
      found = fit(ctx, text, width, height, size, fontFor, minScale);
      found.lineHeight = found.size * LINE_HEIGHT;
      if (cache.size >= CACHE_LIMIT) cache.delete(cache.keys().next().value);
      cache.set(key, found);
    }
    return found;
  }

  return { layout, tokens, wrap, MIN_SCALE, LINE_HEIGHT };
})();
