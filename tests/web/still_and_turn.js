// Two figures of the page in headless Chromium, each beside what it is measured against (a
// benchmark to run by hand, not a test):
//   node tests/web/still_and_turn.js [CARDS]
// - a still home screen: the main thread's work a second (DevTools' Performance.getMetrics
//   TaskDuration, over SECONDS seconds once the screen has answered and settled for 3 s), beside
//   the floor (tools/web_floor/: one frame drawn, then no loop) measured the same way;
// - the card's turn with the processor slowed down 4 times: the gaps between the page's animation
//   frames while the card turns (a requestAnimationFrame chain of the measurement's own, from the
//   press to 0.6 s after it; the card pressed with the mouse through DevTools), and the longest
//   frame of the game's own work, over CARDS cards.
'use strict';

const path = require('path');
const { launch, gameUrl, serve, inPage, untilInPage, SITE } = require('./browser');
const { waitScene, waitControl, press, centreOf } = require('./game_page');

const CARDS = Number(process.argv[2] || 4);
const SECONDS = Number(process.env.SECONDS_STILL || 10);
const FLOOR = process.env.VANTREL_FLOOR || path.join(SITE, '../floor');

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Main-thread work in milliseconds a second, from `ready` on, after 3 s to settle.
async function stillWork(url, ready) {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    await untilInPage(cdp, ready, ready, 30000);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const before = await taskSeconds(cdp);
    await new Promise((resolve) => setTimeout(resolve, SECONDS * 1000));
    return ((await taskSeconds(cdp)) - before) * 1000 / SECONDS;
  } finally {
    await browser.close();
  }
}

async function turns(server) {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await page.goto(gameUrl(server, { lang: 'en', seed: '11', debug: undefined }));
    await waitControl(page, 'NextScene_Play');
    await press(page, 'NextScene_Play');
    await waitScene(page, 'Play');
    await press(page, 'NextScene_word');
    await waitScene(page, 'Word');
    await waitControl(page, 'button_flip_card');
    // The card is pressed as a finger would, through DevTools: Playwright's own press runs a
    // script of its own in the page, a long task of its own at 4x.
    const at = await centreOf(page, 'button_flip_card');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const gaps = [];
    let work = 0;
    let frames = 0;
    for (let card = 0; card < CARDS; ++card) {
      await waitControl(page, 'button_flip_card');
      await new Promise((resolve) => setTimeout(resolve, 600));
      await inPage(cdp, `(() => {
        window.__ticks = [];
        const tick = (t) => {
          window.__ticks.push(t);
          if (window.__ticks.length < 120) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        window.__turnStart = performance.now();
      })()`);
      for (const type of ['mousePressed', 'mouseReleased']) {
        await cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
      }
      await new Promise((resolve) => setTimeout(resolve, 1500));
      const r = await inPage(cdp, `(() => {
        const start = window.__turnStart;
        const ticks = window.__ticks.filter((t) => t >= start && t <= start + 600);
        const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
        const own = VantrelHost.view.frameTimes().filter((f) => f.at >= start && f.at < start + 600);
        return { gaps, work: Math.max(0, ...own.map((f) => f.ms)), frames: ticks.length,
          detail: ticks.slice(1).map((t, i) => Math.round(ticks[i] - start) + '+' + Math.round(t - ticks[i])).join(' ') + ' | ' +
            own.map((f) => Math.round(f.at - start) + ':' + f.ms.toFixed(0) + (f.drew ? 'd' : '')).join(' ') +
            (VantrelHost.layers ? ' | layers drawn ' + VantrelHost.layers.drawn() + ' ' + JSON.stringify(VantrelHost.view.painted()) : '') };
      })()`);
      if (process.env.VANTREL_DETAIL === '1') console.log(`card ${card + 1}: ${r.detail}`);
      gaps.push(...r.gaps);
      work = Math.max(work, r.work);
      frames += r.frames;
      await press(page, 'button_left_card');
    }
    return { gaps, work, frames };
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await serve(SITE);
  const floorServer = await serve(FLOOR);
  try {
    const pageWork = await stillWork(gameUrl(server, { lang: 'en', debug: undefined }),
      "performance.getEntriesByName('vantrel-usable').length > 0");
    const floorWork = await stillWork(`${floorServer.url}index.html`, "performance.getEntriesByName('floor-first-frame').length > 0");
    const t = await turns(server);
    const sorted = [...t.gaps].sort((a, b) => a - b);
    console.log(`Chromium headless, ${new Date().toISOString().slice(0, 16)}`);
    console.log(`still home screen: ${pageWork.toFixed(2)} ms of main-thread work a second (floor: ${floorWork.toFixed(2)} ms), over ${SECONDS} s`);
    console.log(`card's turn at 4x, ${CARDS} cards: ${t.frames} animation frames in the turns' 0.6 s; gaps median ` +
      `${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, longest ${sorted[sorted.length - 1].toFixed(1)} ms, ` +
      `${sorted.filter((g) => g > 34).length} longer than two display frames (over 34 ms); longest frame of the game's own work ${t.work.toFixed(1)} ms`);
  } finally {
    await server.close();
    await floorServer.close();
  }
})().catch((error) => {
  console.error(`still_and_turn: ${error.stack || error}`);
  process.exit(1);
});
