// The canvas: sized to the window at the device pixel ratio, the 1080 x 1920 reference space
// scaled to fit and letterboxed, and the game's draw list drawn into it with Canvas 2D (paint.js).
// A turning object's commands go to the compositor instead (layers.js), and what is drawn over
// them to a second canvas above; each canvas is drawn again only when what it shows changed, so
// that a frame of a turn draws nothing.
'use strict';

VantrelHost.view = (() => {
  const REF_W = 1080;
  const REF_H = 1920;
  const paint = VantrelHost.paint;

  const canvas = document.getElementById('screen');
  const screenCtx = canvas.getContext('2d', { alpha: false });
  // What is drawn after a turning object and over it.
  const above = document.getElementById('above');
  const aboveCtx = above.getContext('2d');
  // The compositor turns what a 3D transform can turn; elsewhere, perspectives are drawn in strips.
  const layered = typeof CSS !== 'undefined' && CSS.supports && CSS.supports('transform', 'matrix3d(1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1)');
  // Measuring does not touch the drawing context's state.
  const measureCtx = document.createElement('canvas').getContext('2d');
  let game = null;
  let stale = true;
  let redraw = true;  // the next frame draws every canvas, changed or not
  let scale = 1;  // device pixels per reference pixel
  let offsetX = 0;
  let offsetY = 0;
  let framesDrawn = 0;
  const listeners = [];
  const FRAME_HISTORY = 600;
  const frameTimes = [];

  // Follows the window: a new size (or pixel ratio, or rotation) means a new backing store.
  // The window's size is read again only after a resize: reading it lays the page out first,
  // every frame, after the mirrored controls changed.
  // The game is laid out in the safe area (#safe-area: the window less what a notch or a home
  // indicator covers), the canvas covers the whole window.
  let cssW = 0;
  let cssH = 0;
  let safe = { top: 0, right: 0, bottom: 0, left: 0 };
  let fitted = '';
  window.addEventListener('resize', () => { cssW = 0; });
  function fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    if (cssW === 0) {
      cssW = document.documentElement.clientWidth || window.innerWidth;
      cssH = document.documentElement.clientHeight || window.innerHeight;
      const probe = document.getElementById('safe-area');
      const box = probe ? probe.getBoundingClientRect() : null;
      safe = box && box.width > 0 && box.height > 0
        ? { top: box.top, right: cssW - box.right, bottom: cssH - box.bottom, left: box.left }
        : { top: 0, right: 0, bottom: 0, left: 0 };
    }
    const w = Math.max(1, Math.round(cssW * ratio));
    const h = Math.max(1, Math.round(cssH * ratio));
    const key = `${w}x${h}:${safe.top},${safe.right},${safe.bottom},${safe.left}`;
    if (fitted === key && canvas.width === w && canvas.height === h) return false;
    fitted = key;
    canvas.width = w;
    canvas.height = h;
    const areaW = Math.max(1, w - (safe.left + safe.right) * ratio);
    const areaH = Math.max(1, h - (safe.top + safe.bottom) * ratio);
    scale = Math.min(areaW / REF_W, areaH / REF_H);
    offsetX = safe.left * ratio + (areaW - REF_W * scale) / 2;
    offsetY = safe.top * ratio + (areaH - REF_H * scale) / 2;
    for (const listener of listeners) listener();
    return true;
  }

  // The game's text-fitting rule measures with the canvas, in the font the text is drawn with.
  let measuredFont = '';
  function measure(text, size, bold) {
    const font = paint.font(bold, size);
    if (font !== measuredFont) {
      measureCtx.font = font;
      measuredFont = font;
    }
    return measureCtx.measureText(text).width;
  }

  // A frame is recorded, then drawn at its end. Each command: where it is drawn (x, y, w, h; its
  // margin beyond that box; its squeeze scaleX, scaleY), the perspective it is drawn through, a
  // signature of everything it draws, draw(ctx) as it is this frame, and for the compositor its
  // look at rest: key, opacity and rest(ctx, w, h).
  let ops = [];
  let perspective = null;
  const perspectiveText = (p) => (p ? `${p.left},${p.width},${p.centreY},${p.taper}` : '');
  const restKey = (key, w, h) => `${key}|${Math.round(w * 2)},${Math.round(h * 2)}|${scale}`;
  function record(op) {
    op.p = perspective;
    op.sig = `${op.sig}|${op.x},${op.y},${op.w},${op.h}|${perspectiveText(op.p)}`;
    op.key = restKey(op.key, op.w / op.scaleX, op.h / op.scaleY);
    ops.push(op);
  }

  // A picture's look at rest, for the compositor.
  const pictureKey = (name, tint) => `p|${name},${(tint | 255) >>> 0}`;
  const pictureAtRest = (name, tint) => (ctx, rw, rh) =>
    !pending(name, rw, rh) && paint.picture(ctx, scale, name, 0, 0, rw, rh, (tint | 255) >>> 0);

  // Draws commands in order onto ctx, those that follow one another under the same perspective
  // together, in strips.
  const samePerspective = (a, b) => a && b && perspectiveText(a) === perspectiveText(b);
  function drawOps(ctx, list) {
    for (let i = 0; i < list.length;) {
      const op = list[i];
      if (!op.p) {
        op.draw(ctx);
        ++i;
        continue;
      }
      let end = i + 1;
      while (end < list.length && samePerspective(list[end].p, op.p)) ++end;
      paint.through(ctx, scale, op.p, list.slice(i, end).map((c) => ({
        left: c.x - c.margin, top: c.y - c.margin, right: c.x + c.w + c.margin, bottom: c.y + c.h + c.margin, draw: c.draw,
      })));
      i = end;
    }
  }

  // The frame's commands split in three: the first run under one perspective (the turning card)
  // for the compositor, what is drawn after it over its box (to the canvas above), and the rest.
  // Once a card has turned it stays on its layers at rest, as long as the commands in its place
  // look as the turn's did (a card face up, or back down): the next turn starts, and this one
  // ends, without drawing the screen's canvas again. The box only grows while the card is on its
  // layers: a control whose place the card's edge crosses back and forth as it turns and settles
  // goes above once, rather than leaving and rejoining the screen's canvas at every crossing.
  let resting = new Set();  // the keys of the commands the last turn had on layers
  let reach = null;  // the box the card has covered since it went to its layers
  const union = (a, b) => {
    if (!a) return b;
    const x = Math.min(a.x, b.x);
    const y = Math.min(a.y, b.y);
    return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
  };
  function split(list) {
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
      reach = null;
      return { below: list, turning: [], over: [] };
    }
    const turning = list.slice(start, end).filter((op) => op.scaleX >= 0.01 && op.scaleY >= 0.01);
    if (list[start].p) for (const op of turning) resting.add(op.key);
    reach = union(reach, VantrelHost.layers.bounds(turning));
    const box = reach;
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

  let belowOps = [];
  let belowShown = null;
  let overShown = '';  // nothing: the canvas above starts hidden
  const painted = { below: 0, over: 0 };  // how often each canvas was drawn
  const LAYER_AHEAD = 0.04;  // of the screen's area: a picture this large gets its layer ahead

  // The reference space's transform, until the restore that follows; clip() limits the drawing
  // to the reference space (the screen's backdrop first fills the bands beside it).
  function begin(ctx) {
    ctx.setTransform(scale, 0, 0, scale, offsetX, offsetY);
    ctx.save();
  }
  function clip(ctx) {
    ctx.beginPath();
    ctx.rect(0, 0, REF_W, REF_H);
    ctx.clip();
  }

  function drawFrame() {
    const { below, turning, over } = split(ops);
    const sig = signature(below);
    if (redraw || sig !== belowShown) {
      const box = redraw ? null : changedBox(belowOps, below);
      begin(screenCtx);
      if (box) {
        screenCtx.beginPath();
        screenCtx.rect(box.x, box.y, box.w, box.h);
        screenCtx.clip();
      }
      drawOps(screenCtx, box ? below.filter((op, i) => i === 0 || meets(boxOf(op), box)) : below);
      screenCtx.restore();
      belowShown = sig;
      belowOps = below;
      ++painted.below;
    }
    const overSig = signature(over);
    // The canvas above gets its size, and its memory, only once something is drawn on it.
    if (over.length && (above.width !== canvas.width || above.height !== canvas.height)) {
      above.width = canvas.width;
      above.height = canvas.height;
      overShown = null;
    }
    if ((redraw && !above.hidden) || overSig !== overShown) {
      aboveCtx.setTransform(1, 0, 0, 1, 0, 0);
      aboveCtx.clearRect(0, 0, above.width, above.height);
      if (over.length) {
        begin(aboveCtx);
        clip(aboveCtx);
        drawOps(aboveCtx, over);
        aboveCtx.restore();
      }
      above.hidden = over.length === 0;
      overShown = overSig;
      ++painted.over;
    }
    if (turning.length) {
      const ratio = window.devicePixelRatio || 1;
      VantrelHost.layers.show(layersOf(turning), { scale, offsetX, offsetY, ratio }, (layer, ctx) => layer.rest(ctx));
    } else {
      VantrelHost.layers.hide();
    }
    redraw = false;
  }

  // Until a first whole frame has been drawn, one whose pictures are still being decoded is not
  // drawn at all: the screen appears at once, whole, when they are ready.
  let waiting = false;
  let wholeFrameShown = false;
  // While the module still loads, the fonts get their first use (finding a face for the font
  // stack, regular and bold), which the first frame would otherwise wait for. (Drawing into the
  // canvas this early would cost more than it saves: the browser would composite the hidden
  // canvas once more.)
  for (const bold of [false, true]) {
    measureCtx.font = paint.font(bold, 40);
    measureCtx.measureText('Vantrel');
  }

  // Only a picture that a frame drew before it was there makes the frame stale: the others are
  // decoded ahead of need.
  const awaited = new Set();
  VantrelHost.pictures.onReady((name) => {
    if (!awaited.delete(name)) return;
    stale = true;
    VantrelHost.frames.wake();
  });
  const pending = (name, w, h) => {
    if (!VantrelHost.pictures.pending(name, w * scale, h * scale)) return false;
    awaited.add(name);
    return true;
  };

  return {
    REF_W,
    REF_H,
    canvas,

    stale() {
      const resized = fitToWindow();
      const answer = stale || resized;
      stale = false;
      if (answer) redraw = true;
      return answer;
    },

    beginFrame(backdrop) {
      fitToWindow();
      perspective = null;
      const fill = paint.color(backdrop);
      ops = [{ x: 0, y: 0, w: REF_W, h: REF_H, margin: 0, scaleX: 1, scaleY: 1, p: null, sig: `backdrop|${backdrop}`,
        draw: (ctx) => {
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.fillStyle = fill;
          ctx.fillRect(0, 0, canvas.width, canvas.height);
          ctx.restore();
          clip(ctx);
        } }];
      waiting = false;
    },

    shape(x, y, w, h, fill, radius, border, borderWidth, softness = 0, scaleX = 1, scaleY = 1) {
      // At rest the shape is drawn at full strength, its fade the layer's opacity.
      const strength = Math.max(fill & 255, border & 255);
      const full = (c) => ((c & ~255) | Math.round(strength ? ((c & 255) * 255) / strength : 0)) >>> 0;
      record({ kind: 's', x, y, w, h, margin: softness * 1.5, scaleX, scaleY, opacity: strength / 255,
        resolution: softness >= 16 ? 0.25 : 1,
        sig: `s|${fill},${radius},${border},${borderWidth},${softness}`,
        key: `s|${full(fill)},${radius},${full(border)},${borderWidth},${softness}`,
        draw: (ctx) => paint.shape(ctx, x, y, w, h, fill, radius, border, borderWidth, softness),
        rest: (ctx, rw, rh) => {
          paint.shape(ctx, 0, 0, rw, rh, full(fill), radius, full(border), borderWidth, softness);
          return true;
        } });
    },

    picture(name, x, y, w, h, tint, scaleX = 1, scaleY = 1) {
      if (w <= 0 || h <= 0 || (tint & 255) === 0) return;
      if (pending(name, w, h)) waiting = true;
      record({ kind: 'p', x, y, w, h, margin: 0, scaleX, scaleY, opacity: (tint & 255) / 255,
        sig: `p|${name},${tint}`, key: pictureKey(name, tint),
        draw: (ctx) => paint.picture(ctx, scale, name, x, y, w, h, tint), rest: pictureAtRest(name, tint) });
    },

    text(lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY) {
      if (!lines || (packedColor & 255) === 0 || scaleX < 0.01 || scaleY < 0.01 || w <= 0 || h <= 0) return;
      const look = `${size},${lineHeight},${align},${bold}|${lines}`;
      const opaque = (packedColor | 255) >>> 0;
      record({ kind: 't', x, y, w, h, margin: size * 0.4, scaleX, scaleY, opacity: (packedColor & 255) / 255,
        sig: `t|${packedColor},${scaleX},${scaleY},${look}`, key: `t|${opaque},${look}`,
        draw: (ctx) => paint.text(ctx, lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY),
        rest: (ctx, rw, rh) => {
          paint.text(ctx, lines, 0, 0, rw, rh, opaque, size, lineHeight, align, bold, 1, 1);
          return true;
        } });
    },

    measure,
    // The canvas font of a text of that weight and size, in the document's language.
    font: (bold, size) => paint.font(bold, size),

    // The module, for what the page asks of the game itself.
    attach(module) { game = module; },

    // The game's fitting of a text into a box: { size, fits, lines }. For tests of the page.
    fitText(text, w, h, size, bold = false, minScale = 0) {
      if (!game) return null;
      const json = game.ccall('vantrel_fit_text', 'string', ['string', 'number', 'number', 'number', 'number', 'number'],
        [text, w, h, size, bold ? 1 : 0, minScale]);
      return JSON.parse(json);
    },

    // The perspective of the commands that follow; a taper of 0 ends it.
    perspective(left, width, centreY, taper) {
      perspective = taper !== 0 && width > 0 ? { left, width, centreY, taper } : null;
    },

    endFrame() {
      if (waiting && !wholeFrameShown) return;
      drawFrame();
      ++framesDrawn;
      if (!waiting && !wholeFrameShown) {
        wholeFrameShown = true;
        performance.mark('vantrel-first-frame');
        const splash = document.getElementById('splash');
        if (splash) splash.remove();
        document.documentElement.dataset.firstFrame = String(Math.round(performance.now()));
      }
    },

    // A picture the scene may show later: its bitmap is made while the page is idle, and for a
    // large one hidden now (the card's face) its layer too, so that the turn that shows it draws
    // nothing of it. (One shown at once, a logo, would only cost the start its drawing.)
    preparePicture(name, w, h, shown = false) {
      VantrelHost.pictures.prepare(name, w * scale, h * scale);
      if (!layered || shown || w * h < LAYER_AHEAD * REF_W * REF_H) return;
      const key = `${restKey(pictureKey(name, 0xffffffff), w, h)}@0,0`;
      VantrelHost.layers.prepare({ key, x: 0, y: 0, w, h, scaleX: 1, scaleY: 1, margin: 0 },
        { scale, offsetX, offsetY, ratio: window.devicePixelRatio || 1 }, (op, ctx, rw, rh) => pictureAtRest(name, 0xffffffff)(ctx, rw, rh));
    },

    framesDrawn: () => framesDrawn,
    // How often the screen's canvas and the one above a turning card were drawn: a frame whose
    // commands changed only on the compositor draws neither.
    painted: () => ({ ...painted }),
    wholeFrameShown: () => wholeFrameShown,

    // The last few hundred frames: when each began (performance.now()), how long the game took
    // for it, and whether it drew. The benchmark reads them.
    frameTime(milliseconds, drew) {
      frameTimes.push({ at: performance.now() - milliseconds, ms: milliseconds, drew });
      if (frameTimes.length > FRAME_HISTORY) frameTimes.shift();
    },
    frameTimes: () => frameTimes.slice(),

    // Where a rectangle of the reference space lies on the page, in CSS pixels.
    toPage(rect) {
      const ratio = window.devicePixelRatio || 1;
      return {
        left: (offsetX + rect.x * scale) / ratio,
        top: (offsetY + rect.y * scale) / ratio,
        width: (rect.w * scale) / ratio,
        height: (rect.h * scale) / ratio,
      };
    },

    // A point of the page (CSS pixels of the canvas) in the reference space.
    toReference(clientX, clientY) {
      const box = canvas.getBoundingClientRect();
      const ratio = canvas.width / Math.max(1, box.width);
      return { x: ((clientX - box.left) * ratio - offsetX) / scale, y: ((clientY - box.top) * ratio - offsetY) / scale };
    },

    onResize(listener) { listeners.push(listener); },

    markStale() {
      stale = true;
      VantrelHost.frames.wake();
    },
  };
})();

window.addEventListener('resize', () => VantrelHost.view.markStale());
