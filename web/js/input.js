// Input for the game: pointer presses and drags on the canvas (mouse, touch and pen alike; the game
// acts when the pointer goes up, and a cancelled pointer acts on nothing), the back key from the browser's
// back button (one history entry of our own, whose popstate is the back key) and from Escape,
// and the presses of the mirrored controls.
'use strict';

VantrelHost.input = (() => {
  const DOWN = 0;
  const MOVE = 1;
  const UP = 2;
  const CANCEL = 3;
  const canvas = VantrelHost.view.canvas;
  let game = null;  // the module, once it runs
  let pressing = null;  // the pointer that went down on the canvas

  function pointer(kind, event) {
    if (!game) return;
    const p = VantrelHost.view.toReference(event.clientX, event.clientY);
    game._vantrel_pointer(kind, p.x, p.y);
  }

  // A press is carried out within its own event: only there may a page share, copy to the
  // clipboard or open a window (Safari refuses them at the next animation frame).
  function answer() {
    if (game) game._vantrel_answer_input();
  }

  // A browser lets audio start at a press it counts as the user's: a touch counts only as it
  // ends (pointerup, touchend, click), a key as it goes down. Every one of them asks, anywhere on
  // the page, until the audio runs.
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown']) {
    document.addEventListener(type, () => VantrelHost.audio.unlock(), { capture: true, passive: true });
  }

  canvas.addEventListener('pointerdown', (event) => {
    if (pressing !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
    pressing = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    pointer(DOWN, event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId === pressing) pointer(MOVE, event);
  });
  const release = (kind) => (event) => {
    if (event.pointerId !== pressing) return;
    pressing = null;
    pointer(kind, event);
    answer();
  };
  canvas.addEventListener('pointerup', release(UP));
  // The browser took the pointer (a scroll, a system gesture): the press ends without acting.
  canvas.addEventListener('pointercancel', release(CANCEL));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  function back() {
    if (game) game._vantrel_back();
    answer();
  }

  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && !event.repeat) {
      event.preventDefault();
      back();
    }
  });

  // The page keeps one entry of its own on top of the history: going back from it is the back
  // key, and the entry is put back at once for the next press. An installed app whose back key
  // quits here (its home screen) lets the system have the back key instead, which closes the
  // app, as a script may not; Escape still reaches the game.
  let releasing = false;
  let releaseHistory = false;
  function standalone() {
    return (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) || navigator.standalone === true;
  }
  function holdHistory() {
    if (releaseHistory) {
      if (history.state && history.state.vantrel && !releasing) {
        releasing = true;
        history.back();
      }
      return;
    }
    if (!history.state || !history.state.vantrel) history.pushState({ vantrel: true }, '');
  }
  window.addEventListener('popstate', () => {
    if (releasing) {
      releasing = false;
      holdHistory();
      return;
    }
    back();
    holdHistory();
  });

  return {
    start(module) {
      game = module;
      holdHistory();
    },
    tap(name) {
      VantrelHost.audio.unlock();
      if (game) game.ccall('vantrel_tap', 'number', ['string'], [name]);
      answer();
    },
    slide(name, value) {
      VantrelHost.audio.unlock();
      if (game) game.ccall('vantrel_slide', 'number', ['string', 'number'], [name, value]);
    },
    // A text field's element: it took the focus, text was added at its end, its whole text
    // changed, Enter was pressed.
    focusText(name) {
      if (game) game.ccall('vantrel_text', 'number', ['string', 'number', 'string'], [name, 0, '']);
    },
    insertText(name, text) {
      if (game && text !== '') game.ccall('vantrel_text', 'number', ['string', 'number', 'string'], [name, 3, VantrelHost.wellFormed(text)]);
    },
    replaceText(name, text) {
      if (game) game.ccall('vantrel_text', 'number', ['string', 'number', 'string'], [name, 1, VantrelHost.wellFormed(text)]);
    },
    submitText(name) {
      VantrelHost.audio.unlock();
      if (game) game.ccall('vantrel_text', 'number', ['string', 'number', 'string'], [name, 2, '']);
      answer();
    },
    back,
    backQuits(quits) {
      releaseHistory = quits && standalone();
      if (game) holdHistory();
    },
  };
})();
