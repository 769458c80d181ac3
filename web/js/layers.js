// The commands that a turning object draws (the card with everything on it), turned by the
// compositor instead of being drawn again every frame: each command is drawn once at rest into a
// small canvas of its own, and a CSS 3D transform (a homography) maps that canvas onto the four
// corners where the command lies this frame, squeezed and tapered by the perspective; its fade is
// the element's opacity. A frame of a turn then moves a few elements and draws nothing, so that a
// slow phone keeps the turn's pace. Drawn canvases are kept by what they show, for the next turn.
'use strict';

VantrelHost.layers = (() => {
  const container = document.getElementById('layers');
  const KEPT = 24;  // canvases kept for later turns, the most recently used first
  const kept = new Map();  // key -> canvas not shown now
  let shown = [];  // canvases in drawing order
  let drawnCount = 0;

  function factorAt(p, x) {
    const f = Math.min(1, Math.max(0, (x - p.left) / p.width));
    return p.taper > 0 ? 1 - p.taper * f : 1 + p.taper * (1 - f);
  }

  // The four corners of a command, margins included, in reference pixels: top left, top right,
  // bottom right, bottom left.
  function corners(c) {
    const mx = c.margin * c.scaleX;
    const my = c.margin * c.scaleY;
    const x0 = c.x - mx;
    const x1 = c.x + c.w + mx;
    const y0 = c.y - my;
    const y1 = c.y + c.h + my;
    const p = c.p;
    const map = p ? (x, y) => [x, p.centreY + (y - p.centreY) * factorAt(p, x)] : (x, y) => [x, y];
    return [map(x0, y0), map(x1, y0), map(x1, y1), map(x0, y1)];
  }

  // The box of all the commands, in reference pixels.
  function bounds(list) {
    let x0 = Infinity;
    let y0 = Infinity;
    let x1 = -Infinity;
    let y1 = -Infinity;
    for (const c of list) {
      for (const [x, y] of corners(c)) {
        x0 = Math.min(x0, x);
        y0 = Math.min(y0, y);
        x1 = Math.max(x1, x);
        y1 = Math.max(y1, y);
      }
    }
    return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
  }

  // The CSS matrix that maps the box [0, w] x [0, h] onto the quadrilateral q (clockwise from the
  // top left), by the projective map of the unit square onto q.
  function matrixOnto(w, h, q) {
    const [[x0, y0], [x1, y1], [x2, y2], [x3, y3]] = q;
    const dx1 = x1 - x2;
    const dx2 = x3 - x2;
    const dx3 = x0 - x1 + x2 - x3;
    const dy1 = y1 - y2;
    const dy2 = y3 - y2;
    const dy3 = y0 - y1 + y2 - y3;
    let g = 0;
    let k = 0;
    if (Math.abs(dx3) > 1e-9 || Math.abs(dy3) > 1e-9) {
      const det = dx1 * dy2 - dx2 * dy1;
      g = (dx3 * dy2 - dx2 * dy3) / det;
      k = (dx1 * dy3 - dx3 * dy1) / det;
    }
    const a = x1 - x0 + g * x1;
    const b = x3 - x0 + k * x3;
    const d = y1 - y0 + g * y1;
    const e = y3 - y0 + k * y3;
    const m = [a / w, d / w, 0, g / w, b / h, e / h, 0, k / h, 0, 0, 1, 0, x0, y0, 0, 1];
    return `matrix3d(${m.map((v) => +v.toFixed(9)).join(',')})`;
  }

  // A canvas showing the command at rest, drawn by `render` (see show).
  function drawn(c, geometry, render) {
    ++drawnCount;
    const canvas = document.createElement('canvas');
    const restW = c.w / c.scaleX + 2 * c.margin;
    const restH = c.h / c.scaleY + 2 * c.margin;
    // A soft shape has no detail to lose: drawn at a lower resolution, its blur costs a fraction.
    const scale = geometry.scale * (c.resolution || 1);
    canvas.width = Math.max(1, Math.ceil(restW * scale));
    canvas.height = Math.max(1, Math.ceil(restH * scale));
    canvas.vantrelCssW = (canvas.width / scale) * geometry.scale / geometry.ratio;
    canvas.vantrelCssH = (canvas.height / scale) * geometry.scale / geometry.ratio;
    canvas.style.width = `${canvas.vantrelCssW}px`;
    canvas.style.height = `${canvas.vantrelCssH}px`;
    const ctx = canvas.getContext('2d');
    ctx.setTransform(scale, 0, 0, scale, c.margin * scale, c.margin * scale);
    canvas.vantrelComplete = render(c, ctx, c.w / c.scaleX, c.h / c.scaleY);
    canvas.vantrelKey = c.key;
    return canvas;
  }

  function keep(canvas) {
    canvas.remove();
    if (!canvas.vantrelComplete) return;
    kept.delete(canvas.vantrelKey);
    kept.set(canvas.vantrelKey, canvas);
    while (kept.size > KEPT) kept.delete(kept.keys().next().value);
  }

  return {
    bounds,

    // Shows the commands, each { key, x, y, w, h, scaleX, scaleY, margin, p, opacity, resolution }
    // (the command as drawn this frame, its margin around it at rest, the perspective it is drawn
    // through, the fraction of the screen's resolution it needs), over the screen's canvas. geometry: { scale, offsetX, offsetY, ratio } of the
    // canvas. render(c, ctx, w, h) draws the command at rest into [0, w] x [0, h] of ctx and
    // returns false when something of it (a picture) was not there yet.
    show(list, geometry, render) {
      const unused = new Map();
      for (const canvas of shown) {
        if (!unused.has(canvas.vantrelKey)) unused.set(canvas.vantrelKey, []);
        unused.get(canvas.vantrelKey).push(canvas);
      }
      const next = list.map((c) => {
        let canvas = null;
        const same = unused.get(c.key);
        if (same && same.length) canvas = same.shift();
        if (canvas && !canvas.vantrelComplete) canvas = null;
        if (!canvas && kept.has(c.key)) {
          canvas = kept.get(c.key);
          kept.delete(c.key);
        }
        if (!canvas) canvas = drawn(c, geometry, render);
        const w = canvas.vantrelCssW;
        const h = canvas.vantrelCssH;
        const q = corners(c).map(([x, y]) => [(geometry.offsetX + x * geometry.scale) / geometry.ratio,
          (geometry.offsetY + y * geometry.scale) / geometry.ratio]);
        canvas.style.transform = matrixOnto(w, h, q);
        canvas.style.opacity = String(c.opacity);
        return canvas;
      });
      for (const list of unused.values()) for (const canvas of list) if (!next.includes(canvas)) keep(canvas);
      next.forEach((canvas, i) => {
        if (container.children[i] !== canvas) container.insertBefore(canvas, container.children[i] || null);
      });
      shown = next;
    },

    // Draws the layer of a command that may turn later, while the page is idle, and keeps it.
    prepare(c, geometry, render) {
      const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1));
      idle(() => {
        if (kept.has(c.key) || shown.some((canvas) => canvas.vantrelKey === c.key)) return;
        const canvas = drawn(c, geometry, render);
        if (canvas.vantrelComplete) keep(canvas);
      });
    },

    hide() {
      for (const canvas of shown) keep(canvas);
      shown = [];
    },

    // For the page's tests: the canvases shown now, and those drawn so far.
    count: () => shown.length,
    drawn: () => drawnCount,
  };
})();
