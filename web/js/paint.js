// How each command of the game's draw list is painted with Canvas 2D, into a given context whose
// transform maps reference pixels onto it: shapes (soft ones as a blurred shadow), pictures
// (tinted), fitted text lines, and commands through a perspective in thin vertical strips.
'use strict';

VantrelHost.paint = (() => {
  const ALIGN = ['left', 'center', 'right'];
  // The page's font stack, which follows the document's language (a simplified-Chinese face for
  // zh-Hans), read again only when the language changes.
  let stackLang = null;
  let stack = 'sans-serif';
  function fontStack() {
    const lang = document.documentElement.lang;
    if (lang !== stackLang) {
      stackLang = lang;
      stack = getComputedStyle(document.documentElement).getPropertyValue('--font-stack').trim() || 'sans-serif';
    }
    return stack;
  }

  function color(packed) {
    return `rgba(${packed >>> 24},${(packed >>> 16) & 255},${(packed >>> 8) & 255},${(packed & 255) / 255})`;
  }

  function font(bold, size) {
    return `${bold ? 'bold ' : ''}${size.toFixed(2)}px ${fontStack()}`;
  }

  function roundedRect(ctx, x, y, w, h, r) {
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

  // A soft shape (a shadow) is the blurred shadow of a shape drawn far to its left, so that only
  // the shadow lands on the canvas.
  function softShape(ctx, x, y, w, h, fill, radius, softness) {
    const far = 1080 * 4;
    const m = ctx.getTransform();
    ctx.save();
    ctx.shadowColor = color(fill);
    ctx.shadowBlur = softness * m.a;
    ctx.shadowOffsetX = far * m.a;
    ctx.fillStyle = '#000';
    roundedRect(ctx, x - far, y, w, h, radius);
    ctx.fill();
    ctx.restore();
  }

  function shape(ctx, x, y, w, h, fill, radius, border, borderWidth, softness) {
    if (w <= 0 || h <= 0) return;
    if (softness > 0) {
      if ((fill & 255) > 0) softShape(ctx, x, y, w, h, fill, radius, softness);
      return;
    }
    if ((fill & 255) > 0) {
      roundedRect(ctx, x, y, w, h, radius);
      ctx.fillStyle = color(fill);
      ctx.fill();
    }
    if (borderWidth > 0 && (border & 255) > 0) {
      // The border lies inside the rectangle, as the fill does.
      const inset = borderWidth / 2;
      roundedRect(ctx, x + inset, y + inset, w - borderWidth, h - borderWidth, Math.max(0, radius - inset));
      ctx.strokeStyle = color(border);
      ctx.lineWidth = borderWidth;
      ctx.stroke();
    }
  }

  // `scale`: device pixels per reference pixel, the size the picture's bitmap is made at. False
  // when the picture is not decoded yet (nothing is drawn).
  function picture(ctx, scale, name, x, y, w, h, tint) {
    let bitmap = VantrelHost.pictures.bitmap(name, w * scale, h * scale);
    if (!bitmap) return false;
    if ((tint | 255) >>> 0 !== 0xffffffff) bitmap = tinted(bitmap, tint);
    ctx.globalAlpha = (tint & 255) / 255;
    ctx.drawImage(bitmap, x, y, w, h);
    ctx.globalAlpha = 1;
    return true;
  }

  // The lines come fitted by the game (one a line of the text), with their size and spacing. The
  // label is laid out in its own, unsqueezed box, and then squeezed as a whole.
  function text(ctx, lines, x, y, w, h, packedColor, size, lineHeight, align, bold, scaleX, scaleY) {
    const boxW = w / scaleX;
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    ctx.scale(scaleX, scaleY);
    ctx.font = font(bold, size);
    ctx.fillStyle = color(packedColor);
    ctx.textAlign = ALIGN[align] || 'center';
    ctx.textBaseline = 'middle';
    const lineX = align === 0 ? -boxW / 2 : align === 2 ? boxW / 2 : 0;
    const split = lines.split('\n');
    const top = -((split.length - 1) * lineHeight) / 2;
    split.forEach((line, i) => ctx.fillText(line, lineX, top + i * lineHeight));
    ctx.restore();
  }

  // Through a perspective: the commands are drawn together on a scratch canvas over the box of
  // them all, which is copied onto ctx in thin vertical strips, each scaled about centreY by the
  // taper at its place; about one strip every three device pixels, so that the far edge's slope
  // shows no steps. (Stripped one by one, the commands of a turning card took 160 strips each.)
  // Each command is { left, top, right, bottom, draw(ctx) }.
  const stripsFor = (pixels) => Math.max(8, Math.min(160, Math.ceil(pixels / 3)));
  const scratch = document.createElement('canvas');
  const scratchCtx = scratch.getContext('2d');

  function factorAt(p, x) {
    const f = Math.min(1, Math.max(0, (x - p.left) / p.width));
    return p.taper > 0 ? 1 - p.taper * f : 1 + p.taper * (1 - f);
  }

  function through(ctx, scale, p, group) {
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
    for (const c of group) c.draw(scratchCtx);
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
      ctx.drawImage(scratch, sx, 0, sw + 0.5, ph, stripX, dy, refW / strips + 0.5 / scale, refH * f);
    }
  }

  return { color, font, shape, picture, text, through };
})();
