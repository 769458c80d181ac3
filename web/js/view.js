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
  let cssW = 0;
  let cssH = 0;
  window.addEventListener('resize', () => { cssW = 0; });
  function fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    if (cssW === 0) {
      cssW = document.documentElement.clientWidth || window.innerWidth;
      cssH = document.documentElement.clientHeight || window.innerHeight;
    }
    const w = Math.max(1, Math.round(cssW * ratio));
    const h = Math.max(1, Math.round(cssH * ratio));
    if (canvas.width === w && canvas.height === h) return false;
    canvas.width = w;
    canvas.height = h;
    scale = Math.min(w / REF_W, h / REF_H);
    offsetX = (w - REF_W * scale) / 2;
    offsetY = (h - REF_H * scale) / 2;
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
  const composition = VantrelHost.composition;
  const { perspectiveText, samePerspective } = composition;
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
    const { below, turning, over } = composition.split(ops, layered);
    const sig = composition.signature(below);
    if (redraw || sig !== belowShown) {
      const box = redraw ? null : composition.changedBox(belowOps, below);
      begin(screenCtx);
      if (box) {
        screenCtx.beginPath();
        screenCtx.rect(box.x, box.y, box.w, box.h);
        screenCtx.clip();
      }
      drawOps(screenCtx, box ? below.filter((op, i) => i === 0 || composition.meets(composition.boxOf(op), box)) : below);
      screenCtx.restore();
      belowShown = sig;
      belowOps = below;
      ++painted.below;
    }
    const overSig = composition.signature(over);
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
      VantrelHost.layers.show(composition.layersOf(turning), { scale, offsetX, offsetY, ratio }, (layer, ctx) => layer.rest(ctx));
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
