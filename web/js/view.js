// The canvas: sized to the window at the device pixel ratio, the 1080 x 1920 reference space
// scaled to fit and letterboxed, and the game's draw list drawn into it with Canvas 2D.
'use strict';

VantrelHost.view = (() => {
  const REF_W = 1080;
  const REF_H = 1920;
  const ALIGN = ['left', 'center', 'right'];

  const canvas = document.getElementById('screen');
  const screenCtx = canvas.getContext('2d', { alpha: false });
  // Where the drawing functions draw: the screen, or for a moment the scratch canvas of a
  // command drawn through a perspective.
  let ctx = screenCtx;
  // Measuring does not touch the drawing context's state.
  const measureCtx = document.createElement('canvas').getContext('2d');
  let game = null;
  const fontStack = getComputedStyle(document.documentElement).getPropertyValue('--font-stack').trim() || 'sans-serif';
  let stale = true;
  let scale = 1;  // device pixels per reference pixel
  let offsetX = 0;
  let offsetY = 0;
  let framesDrawn = 0;
  const listeners = [];
  const FRAME_HISTORY = 600;
  const frameTimes = [];

  function color(packed) {
    return `rgba(${packed >>> 24},${(packed >>> 16) & 255},${(packed >>> 8) & 255},${(packed & 255) / 255})`;
  }

  function fontFor(bold) {
    return (size) => `${bold ? 'bold ' : ''}${size.toFixed(2)}px ${fontStack}`;
  }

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

  function roundedRect(x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    ctx.beginPath();
    if (ctx.roundRect) {
      ctx.roundRect(x, y, w, h, r);
    } else {
      ctx.moveTo(x + r, y);
      ctx.arcTo(x + w, y, x + w, y + h, r);
      ctx.arcTo(x + w, y + h, x, y + h, r);
      ctx.arcTo(x, y + h, x, y, r);
      ctx.arcTo(x, y, x + w, y, r);
      ctx.closePath();
    }
  }

  // A tint other than white multiplies the picture's colours, keeping its transparency.
  function tinted(bitmap, tint) {
    const out = document.createElement('canvas');
    out.width = bitmap.width;
    out.height = bitmap.height;
    const c = out.getContext('2d');
    c.drawImage(bitmap, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = color(tint | 255);
    c.fillRect(0, 0, out.width, out.height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(bitmap, 0, 0);
    return out;
  }

  function drawBackdrop(backdrop) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = color(backdrop);
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(scale, 0, 0, scale, offsetX, offsetY);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, REF_W, REF_H);
    ctx.clip();
  }

  // A soft shape (a shadow) is the blurred shadow of a shape drawn far to its left, so that only
  // the shadow lands on the canvas.
  function drawSoftShape(x, y, w, h, fill, radius, softness) {
    const far = REF_W * 4;
    const m = ctx.getTransform();
    ctx.save();
    ctx.shadowColor = color(fill);
    ctx.shadowBlur = softness * m.a;
    ctx.shadowOffsetX = far * m.a;
    ctx.fillStyle = '#000';
    roundedRect(x - far, y, w, h, radius);
    ctx.fill();
    ctx.restore();
  }

  function drawShape(x, y, w, h, fill, radius, border, borderWidth, softness) {
    if (w <= 0 || h <= 0) return;
    if (softness > 0) {
      if ((fill & 255) > 0) drawSoftShape(x, y, w, h, fill, radius, softness);
      return;
    }
    if ((fill & 255) > 0) {
      roundedRect(x, y, w, h, radius);
      ctx.fillStyle = color(fill);
      ctx.fill();
    }
    if (borderWidth > 0 && (border & 255) > 0) {
      // The border lies inside the rectangle, as the fill does.
      const inset = borderWidth / 2;
      roundedRect(x + inset, y + inset, w - borderWidth, h - borderWidth, Math.max(0, radius - inset));
      ctx.strokeStyle = color(border);
      ctx.lineWidth = borderWidth;
      ctx.stroke();
    }
  }

  function drawPicture(name, x, y, w, h, tint) {
    let bitmap = VantrelHost.pictures.bitmap(name, w * scale, h * scale);
    if (!bitmap) return;
    if ((tint | 255) >>> 0 !== 0xffffffff) bitmap = tinted(bitmap, tint);
    ctx.globalAlpha = (tint & 255) / 255;
    ctx.drawImage(bitmap, x, y, w, h);
    ctx.globalAlpha = 1;
  }

  // The game's text-fitting rule measures with the canvas, in the font the text is drawn with.
  let measuredFont = '';
  function measure(text, size, bold) {
    const font = fontFor(bold)(size);
    if (font !== measuredFont) {
      measureCtx.font = font;
      measuredFont = font;
    }
    return measureCtx.measureText(text).width;
  }

  // The lines come fitted by the game (one a line of the text), with their size and spacing.
  function drawText(lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY) {
    // The label is laid out in its own, unsqueezed box, and then squeezed as a whole.
    const boxW = w / scaleX;
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    ctx.scale(scaleX, scaleY);
    ctx.font = fontFor(bold)(size);
    ctx.fillStyle = color(packedColor);
    ctx.textAlign = ALIGN[align] || 'center';
    ctx.textBaseline = 'middle';
    const lineX = align === 0 ? -boxW / 2 : align === 2 ? boxW / 2 : 0;
    const split = lines.split('\n');
    const top = -((split.length - 1) * lineHeight) / 2;
    split.forEach((line, i) => ctx.fillText(line, lineX, top + i * lineHeight));
    ctx.restore();
  }

  // Through a perspective: the command is drawn on a scratch canvas, which is copied to the screen
  // in thin vertical strips, each scaled about centreY by the taper at its place.
  // About one strip every three device pixels: the far edge's slope shows no steps.
  const stripsFor = (pixels) => Math.max(8, Math.min(160, Math.ceil(pixels / 3)));
  const scratch = document.createElement('canvas');
  const scratchCtx = scratch.getContext('2d');

  function factorAt(p, x) {
    const f = Math.min(1, Math.max(0, (x - p.left) / p.width));
    return p.taper > 0 ? 1 - p.taper * f : 1 + p.taper * (1 - f);
  }

  // Commands drawn through one perspective, together: into the scratch canvas over the box of
  // them all, then onto the screen in strips, each strip scaled as the perspective has it there.
  // (Stripped one by one, the commands of a turning card took 160 strips each, and its frames
  // 12 to 24 ms.)
  function drawThrough(p, group) {
    let x0 = Infinity;
    let y0 = Infinity;
    let x1 = -Infinity;
    let y1 = -Infinity;
    for (const c of group) {
      x0 = Math.min(x0, c.left);
      y0 = Math.min(y0, c.top);
      x1 = Math.max(x1, c.right);
      y1 = Math.max(y1, c.bottom);
    }
    const left = Math.floor(x0 * scale);
    const top = Math.floor(y0 * scale);
    const pw = Math.ceil((x1 - x0) * scale) + 1;
    const ph = Math.ceil((y1 - y0) * scale) + 1;
    if (pw <= 1 || ph <= 1) return;
    if (scratch.width < pw || scratch.height < ph) {
      scratch.width = Math.max(scratch.width, pw);
      scratch.height = Math.max(scratch.height, ph);
    }
    scratchCtx.setTransform(1, 0, 0, 1, 0, 0);
    scratchCtx.clearRect(0, 0, pw, ph);
    scratchCtx.setTransform(scale, 0, 0, scale, -left, -top);
    ctx = scratchCtx;
    try {
      for (const c of group) c.draw();
    } finally {
      ctx = screenCtx;
    }
    const refLeft = left / scale;
    const refTop = top / scale;
    const refW = pw / scale;
    const refH = ph / scale;
    const strips = stripsFor(pw);
    for (let i = 0; i < strips; ++i) {
      const sx = (pw * i) / strips;
      const sw = pw / strips;
      const stripX = refLeft + (refW * i) / strips;
      const f = factorAt(p, stripX + refW / strips / 2);
      const dy = p.centreY + (refTop - p.centreY) * f;
      // A hair wider than the strip, so that no seam shows between two strips.
      screenCtx.drawImage(scratch, sx, 0, sw + 0.5, ph, stripX, dy, refW / strips + 0.5 / scale, refH * f);
    }
  }

  let perspective = null;
  // A command is a function that draws it, or, under a perspective, its box and that function.
  function through(x, y, w, h, margin, draw) {
    const p = perspective;
    if (!p) return draw;
    return { p, left: x - margin, top: y - margin, right: x + w + margin, bottom: y + h + margin, draw };
  }
  const samePerspective = (a, b) =>
    a.left === b.left && a.width === b.width && a.centreY === b.centreY && a.taper === b.taper;

  // Draws the recorded commands in order, those that follow one another under the same
  // perspective together.
  function drawOps(list) {
    for (let i = 0; i < list.length;) {
      const op = list[i];
      if (typeof op === 'function') {
        op();
        ++i;
        continue;
      }
      let end = i + 1;
      while (end < list.length && typeof list[end] !== 'function' && samePerspective(list[end].p, op.p)) ++end;
      drawThrough(op.p, list.slice(i, end));
      i = end;
    }
  }

  // A frame is recorded, then drawn at its end. Until a first whole frame has been drawn, one
  // whose pictures are still being decoded is not drawn at all: the screen appears at once,
  // whole, when they are ready.
  let ops = [];
  let waiting = false;
  let wholeFrameShown = false;
  // While the module still loads, the fonts get their first use (finding a face for the font
  // stack, regular and bold), which the first frame would otherwise wait for. (Drawing into the
  // canvas this early would cost more than it saves: the browser would composite the hidden
  // canvas once more.)
  for (const bold of [false, true]) {
    measureCtx.font = fontFor(bold)(40);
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

  return {
    REF_W,
    REF_H,
    canvas,

    stale() {
      const resized = fitToWindow();
      const answer = stale || resized;
      stale = false;
      return answer;
    },

    beginFrame(backdrop) {
      fitToWindow();
      perspective = null;
      ops = [() => drawBackdrop(backdrop)];
      waiting = false;
    },

    shape(x, y, w, h, fill, radius, border, borderWidth, softness = 0) {
      ops.push(through(x, y, w, h, softness * 1.5, () => drawShape(x, y, w, h, fill, radius, border, borderWidth, softness)));
    },

    picture(name, x, y, w, h, tint) {
      if (w <= 0 || h <= 0 || (tint & 255) === 0) return;
      if (VantrelHost.pictures.pending(name, w * scale, h * scale)) {
        waiting = true;
        awaited.add(name);
      }
      ops.push(through(x, y, w, h, 0, () => drawPicture(name, x, y, w, h, tint)));
    },

    text(lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY) {
      if (!lines || (packedColor & 255) === 0 || scaleX < 0.01 || scaleY < 0.01 || w <= 0 || h <= 0) return;
      const draw = () => drawText(lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY);
      ops.push(through(x, y, w, h, size * 0.4, draw));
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
      drawOps(ops);
      ctx.restore();
      ++framesDrawn;
      if (!waiting && !wholeFrameShown) {
        wholeFrameShown = true;
        performance.mark('vantrel-first-frame');
        const splash = document.getElementById('splash');
        if (splash) splash.remove();
        document.documentElement.dataset.firstFrame = String(Math.round(performance.now()));
      }
    },

    preparePicture(name, w, h) { VantrelHost.pictures.prepare(name, w * scale, h * scale); },

    framesDrawn: () => framesDrawn,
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
