// The page's drawing of motion, on the page itself: a command under a perspective keeps its near
// edge and shortens its far edge about the middle line (turned by the compositor: read from the
// page's screenshot), and a soft shape fades out beyond its edge (read from the canvas).
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('./browser');
const { openGame } = require('./game_page');

const env = useBrowser();

// Draws one frame of the given commands over a black backdrop and returns, for each reference x
// asked, the reference heights of the rows that are not black, and for each reference point the
// pixel's red value: of the screen as shown (a screenshot) or of the canvas alone.
async function drawAndRead(page, commands, columns, points) {
  // The game's own frames would draw its screen again: it sleeps on a still screen.
  await page.waitForFunction(() => VantrelHost.frames.sleeping());
  await page.evaluate((commands) => {
    const view = VantrelHost.view;
    view.beginFrame(0x000000ff);
    for (const c of commands) {
      view.perspective(...(c.perspective || [0, 0, 0, 0]));
      view.shape(c.x, c.y, c.w, c.h, c.fill, 0, 0, 0, c.softness || 0);
    }
    view.endFrame();
  }, commands);
  const shot = (await page.screenshot()).toString('base64');
  return page.evaluate(async ({ shot, columns, points }) => {
    // A blob, as the page's own policy allows pictures from blobs and not from data: addresses.
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0);
    const scale = Math.min(canvas.width / 1080, canvas.height / 1920);
    const offsetX = (canvas.width - 1080 * scale) / 2;
    const offsetY = (canvas.height - 1920 * scale) / 2;
    const heights = columns.map((x) => {
      const px = Math.round(offsetX + x * scale);
      const data = ctx.getImageData(px, 0, 1, canvas.height).data;
      let lit = 0;
      for (let y = 0; y < canvas.height; ++y) lit += data[4 * y] > 128 ? 1 : 0;
      return lit / scale;
    });
    const reds = points.map(([x, y]) => ctx.getImageData(Math.round(offsetX + x * scale), Math.round(offsetY + y * scale), 1, 1).data[0]);
    return { heights, reds };
  }, { shot, columns, points });
}

test('a command under a perspective shortens its far edge, and a soft shape fades past its edge', { timeout: 60000 }, async () => {
  const { page, errors } = await openGame(env.browser.context, env.server);
  const white = 0xffffffff;
  // The far edge on the right, a third shorter.
  const right = await drawAndRead(page, [{ x: 340, y: 660, w: 400, h: 600, fill: white, perspective: [340, 400, 960, 0.3] }],
    [350, 540, 730], [[540, 960], [730, 660 + 30], [730, 960]]);
  assert.ok(Math.abs(right.heights[0] - 600) < 12, `near edge ${right.heights[0]}`);
  assert.ok(Math.abs(right.heights[2] - 600 * 0.715) < 14, `far edge ${right.heights[2]}`);
  assert.ok(right.heights[1] < right.heights[0] && right.heights[1] > right.heights[2], 'the height falls from edge to edge');
  assert.equal(right.reds[0], 255, 'the middle line is drawn');
  assert.equal(right.reds[1], 0, 'above the far edge is nothing');
  assert.equal(right.reds[2], 255);
  // Turned the other way, the left edge is the far one.
  const left = await drawAndRead(page, [{ x: 340, y: 660, w: 400, h: 600, fill: white, perspective: [340, 400, 960, -0.3] }],
    [350, 730], []);
  assert.ok(left.heights[0] < left.heights[1] - 100, `left ${left.heights[0]}, right ${left.heights[1]}`);

  // A soft shape: solid well inside, partly there just outside its edge, gone far outside.
  const soft = await drawAndRead(page, [{ x: 340, y: 660, w: 400, h: 600, fill: white, softness: 40 }],
    [], [[540, 960], [340 - 8, 960], [340 - 120, 960]]);
  assert.ok(soft.reds[0] > 240, `inside ${soft.reds[0]}`);
  assert.ok(soft.reds[1] > 10 && soft.reds[1] < 240, `just outside ${soft.reds[1]}`);
  assert.ok(soft.reds[2] < 5, `far outside ${soft.reds[2]}`);
  assert.deepEqual(errors, []);
  await page.close();
});
