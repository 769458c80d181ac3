// The page's frame loop, which sleeps while the game says nothing will change: a frame at the next
// animation frame while something moves, at the game's next deadline when one is due (a timer's
// tick, a message's end, a sound's end), and otherwise only when woken: by input, by a request
// that ends, by a picture the screen waited for, by a new window size, by the page coming back
// into view. A still screen then costs the phone nothing.
'use strict';

VantrelHost.frames = (() => {
  let step = null;  // runs one frame of the game and returns how long it may sleep (seconds)
  let requested = false;
  let timer = 0;
  let frames = 0;
  let sleeping = false;
  let lastDue = 0;

  function wake() {
    if (timer) {
      clearTimeout(timer);
      timer = 0;
    }
    if (requested || !step) return;
    requested = true;
    requestAnimationFrame(tick);
  }

  function tick() {
    requested = false;
    ++frames;
    // A frame that throws ends the loop, as it ends the game.
    const due = step();
    lastDue = due;
    sleeping = due !== 0;
    if (due === 0) wake();
    else if (due > 0) timer = setTimeout(() => { timer = 0; wake(); }, due * 1000);
  }

  document.addEventListener('visibilitychange', () => { if (!document.hidden) wake(); });

  return {
    run(frame) {
      step = frame;
      wake();
    },
    wake,
    // For the page's tests: frames run so far, whether the loop now waits for a deadline or for
    // something to wake it rather than for the next animation frame, and how long the last frame
    // let it sleep (seconds; negative: until woken).
    count: () => frames,
    sleeping: () => sleeping && !requested,
    lastDue: () => lastDue,
  };
})();
