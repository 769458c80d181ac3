// Where each command of a frame goes: the first run under one perspective (a turning card) to the
// compositor's layers, what is drawn after it over its box to the canvas above them, the rest to
// the screen's canvas; which commands share a layer; and what part of the screen's canvas must be
// drawn again when its commands change. Each command is as view.js records it.
'use strict';

VantrelHost.composition = (() => {
  const REF_W = 1080;
  const REF_H = 1920;
  const perspectiveText = (p) => (p ? `${p.left},${p.width},${p.centreY},${p.taper}` : '');
  const samePerspective = (a, b) => a && b && perspectiveText(a) === perspectiveText(b);

  // The frame's commands split in three: the first run under one perspective (the turning card)
  // for the compositor, what is drawn after it over its box (to the canvas above), and the rest.
  // Once a card has turned it stays on its layers at rest, as long as the commands in its place
  // look as the turn's did (a card face up, or back down): the next turn starts, and this one
  // ends, without drawing the screen's canvas again.
  let resting = new Set();  // the keys of the commands the last turn had on layers
  function split(list, layered) {
    let start = layered ? list.findIndex((op) => op.p) : -1;
    let end = start + 1;
    if (start >= 0) {
      while (end < list.length && samePerspective(list[end].p, list[start].p)) ++end;
    } else if (resting.size) {
      start = list.findIndex((op) => !op.p && resting.has(op.key));
      end = start + 1;
      while (start >= 0 && end < list.length && !list[end].p && resting.has(list[end].key)) ++end;
    }
    if (start < 0) {
      resting = new Set();
      return { below: list, turning: [], over: [] };
    }
    const turning = list.slice(start, end).filter((op) => op.scaleX >= 0.01 && op.scaleY >= 0.01);
    if (list[start].p) for (const op of turning) resting.add(op.key);
    const box = VantrelHost.layers.bounds(turning);
    const after = list.slice(end);
    const covers = (op) => op.x - op.margin < box.x + box.w && op.x + op.w + op.margin > box.x &&
      op.y - op.margin < box.y + box.h && op.y + op.h + op.margin > box.y;
    const first = after.findIndex(covers);
    return {
      below: list.slice(0, start).concat(first < 0 ? after : after.slice(0, first)),
      turning,
      over: first < 0 ? [] : after.slice(first),
    };
  }

  // The turning commands as the compositor's layers: commands in a row that fade and squeeze
  // alike move alike (the card's face and all on it), so they share one layer, drawn at rest as
  // they lie on it; the shadow, which fades and moves on its own, has one of its own. A layer's
  // box is that of its pictures and shapes (texts are clipped to it): the card's faces, the word's
  // and the Vantrel's, make layers of one size, and the document tells them apart in no way.
  const close = (a, b) => Math.abs(a - b) < 1e-4;
  function layersOf(turning) {
    const layers = [];
    for (const op of turning) {
      const last = layers[layers.length - 1];
      if (last && close(last.opacity, op.opacity) && close(last.scaleX, op.scaleX) && close(last.scaleY, op.scaleY)) {
        last.members.push(op);
      } else {
        layers.push({ members: [op], opacity: op.opacity, scaleX: op.scaleX, scaleY: op.scaleY, p: op.p });
      }
    }
    return layers.map((layer) => {
      let x0 = Infinity;
      let y0 = Infinity;
      let x1 = -Infinity;
      let y1 = -Infinity;
      const { scaleX: sx, scaleY: sy } = layer;
      for (const op of layer.members) {
        // The margin lies around the command at rest, so it is squeezed with it.
        const m = op.kind === 't' && layer.members.length > 1 ? 0 : op.margin;
        x0 = Math.min(x0, op.x - m * sx);
        y0 = Math.min(y0, op.y - m * sy);
        x1 = Math.max(x1, op.x + op.w + m * sx);
        y1 = Math.max(y1, op.y + op.h + m * sy);
      }
      const placed = layer.members.map((op) => ({ op, x: (op.x - x0) / sx, y: (op.y - y0) / sy, w: op.w / sx, h: op.h / sy }));
      return {
        x: x0, y: y0, w: x1 - x0, h: y1 - y0, scaleX: sx, scaleY: sy, margin: 0, p: layer.p, opacity: layer.opacity,
        resolution: Math.max(...layer.members.map((op) => op.resolution || 1)),
        key: placed.map((m) => `${m.op.key}@${Math.round(m.x * 2)},${Math.round(m.y * 2)}`).join(';'),
        rest: (ctx) => placed.every((m) => {
          ctx.save();
          ctx.translate(m.x, m.y);
          const complete = m.op.rest(ctx, m.w, m.h);
          ctx.restore();
          return complete;
        }),
      };
    });
  }

  const signature = (list) => list.map((op) => op.sig).join('\n');

  // Where the screen's canvas must be drawn again when `now` follows `before`: the box of the
  // commands that came or went (a card lifted off to the compositor), or null for the whole
  // canvas (the commands that stayed changed order, one is under a perspective, or the box is
  // most of the screen).
  const boxOf = (op) => ({ x: op.x - op.margin, y: op.y - op.margin, w: op.w + 2 * op.margin, h: op.h + 2 * op.margin });
  function changedBox(before, now) {
    const count = new Map();
    for (const op of before) count.set(op.sig, (count.get(op.sig) || 0) + 1);
    const stayed = [];
    const changed = [];
    for (const op of now) {
      const n = count.get(op.sig) || 0;
      if (n > 0) {
        count.set(op.sig, n - 1);
        stayed.push(op.sig);
      } else {
        changed.push(op);
      }
    }
    const kept = new Map();
    for (const sig of stayed) kept.set(sig, (kept.get(sig) || 0) + 1);
    const stayedBefore = [];
    for (const op of before) {
      const n = kept.get(op.sig) || 0;
      if (n > 0) {
        kept.set(op.sig, n - 1);
        stayedBefore.push(op.sig);
      } else {
        changed.push(op);
      }
    }
    if (stayedBefore.join('\n') !== stayed.join('\n') || changed.some((op) => op.p)) return null;
    let x0 = Infinity;
    let y0 = Infinity;
    let x1 = -Infinity;
    let y1 = -Infinity;
    for (const op of changed) {
      const b = boxOf(op);
      x0 = Math.min(x0, b.x);
      y0 = Math.min(y0, b.y);
      x1 = Math.max(x1, b.x + b.w);
      y1 = Math.max(y1, b.y + b.h);
    }
    // A little more, for the edges that antialiasing softens.
    const box = { x: Math.floor(x0) - 2, y: Math.floor(y0) - 2, w: Math.ceil(x1 - x0) + 4, h: Math.ceil(y1 - y0) + 4 };
    return box.w * box.h < 0.6 * REF_W * REF_H ? box : null;
  }
  const meets = (a, b) => a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;

  return { perspectiveText, samePerspective, split, layersOf, signature, changedBox, boxOf, meets };
})();
