// The mirrored controls: a focusable, invisible DOM element over every control the game shows, so
// that a keyboard can play and a screen reader can name the controls and hear their states; the
// screen's texts; and a polite live region that tells what the game says as it appears (the turn,
// the card's face, the request to pass the device, a refusal...). Presses with a finger or a mouse
// go to the canvas; these elements take the keyboard and assistive technology, and pass their
// presses to the game by the object's name.
'use strict';

VantrelHost.controls = (() => {
  const layer = document.getElementById('controls');
  const announcer = document.getElementById('announcer');
  const elements = new Map();  // key (kind and name) -> element
  let incoming = [];
  let shown = [];
  let announced = '';
  // Focus that was on a control which went away moves to the next control that appears: the
  // one nearest to where it was (a toggle's other state), or the first one of a new scene.
  let focusWanted = false;

  function nearest(order, rect) {
    if (!rect) return order[0];
    const cx = rect.x + rect.w / 2;
    const cy = rect.y + rect.h / 2;
    let best = order[0];
    let bestDistance = Infinity;
    for (const element of order) {
      const r = element.vantrelRect;
      const d = Math.hypot(r.x + r.w / 2 - cx, r.y + r.h / 2 - cy);
      if (d < bestDistance) {
        best = element;
        bestDistance = d;
      }
    }
    return best;
  }

  function place(element, rect) {
    const box = VantrelHost.view.toPage(rect);
    element.style.left = `${box.left}px`;
    element.style.top = `${box.top}px`;
    element.style.width = `${box.width}px`;
    element.style.height = `${box.height}px`;
    element.style.borderRadius = `${VantrelHost.view.toPage({ x: 0, y: 0, w: rect.radius, h: 0 }).width}px`;
  }

  function create(control) {
    let element;
    if (control.kind === 'text') {
      element = VantrelHost.textEntry.create(control);
    } else if (control.kind === 'slider') {
      element = document.createElement('input');
      element.type = 'range';
      element.step = '1';
      element.addEventListener('input', () => VantrelHost.input.slide(control.name, Number(element.value)));
    } else {
      element = document.createElement('button');
      element.type = 'button';
      element.addEventListener('click', () => VantrelHost.input.tap(element.dataset.name));
    }
    element.className = control.kind === 'text' ? 'mirror text-entry' : 'mirror';
    element.dataset.name = control.name;
    return element;
  }

  // An attribute set to a value, or taken away for null.
  function attribute(element, name, value) {
    if (value === null) {
      if (element.hasAttribute(name)) element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) {
      element.setAttribute(name, value);
    }
  }

  function update(element, control) {
    attribute(element, 'aria-label', control.label);
    // A switch says whether it is on, a set of choices which one is in use, and a name in another
    // language than the page's is read in its own (a language's name in that language).
    attribute(element, 'aria-pressed', control.pressed === undefined || control.pressed < 0 ? null : String(control.pressed === 1));
    attribute(element, 'aria-current', control.current ? 'true' : null);
    // A control shown switched off (a count at its limit) says so; a press still reaches the game.
    attribute(element, 'aria-disabled', control.dimmed ? 'true' : null);
    attribute(element, 'lang', control.lang || null);
    if (control.kind === 'text') VantrelHost.textEntry.update(element, control);
    if (control.kind === 'slider') {
      element.min = String(control.min);
      element.max = String(control.max);
      if (Number(element.value) !== control.value) element.value = String(control.value);
    }
    element.vantrelRect = control.rect;
    place(element, control.rect);
  }

  // A short, wide screen (a phone held sideways) draws the controls too small to touch: below
  // MIN_TOUCH CSS pixels, the page asks for the phone to be turned upright and the controls wait.
  // The window's shape decides, measured by the smallest control of any screen of the game, so
  // that the notice shows alike on every screen (not on one whose controls are all large, and then
  // suddenly on the next).
  const MIN_TOUCH = 44;
  const SMALLEST_CONTROL = 120;  // reference pixels: the own words' switch, the smallest
  const turn = document.getElementById('turn');
  function checkFit() {
    const smallest = VantrelHost.view.toPage({ x: 0, y: 0, w: SMALLEST_CONTROL, h: SMALLEST_CONTROL }).width;
    const tooSmall = smallest < MIN_TOUCH && window.innerWidth > window.innerHeight;
    if (turn.hidden === !tooSmall) return;
    turn.hidden = !tooSmall;
    layer.inert = tooSmall;
    document.documentElement.dataset.turn = tooSmall ? 'shown' : '';
  }

  VantrelHost.view.onResize(() => {
    for (const element of elements.values()) place(element, element.vantrelRect);
    checkFit();
  });

  return {
    begin() { incoming = []; },

    add(kind, name, label, rect, min, max, value) { incoming.push({ kind, name, label, rect, min, max, value }); },
    // The state of the control added last.
    state(pressed, current, dimmed, lang) { Object.assign(incoming[incoming.length - 1], { pressed, current, dimmed, lang }); },
    addText(name, label, rect, text, focused) { incoming.push({ kind: 'text', name, label, rect, text, focused }); },

    end() {
      const keep = new Set(incoming.map((c) => `${c.kind}:${c.name}`));
      const focused = document.activeElement;
      for (const [key, element] of elements) {
        if (keep.has(key)) continue;
        if (element === focused) focusWanted = focusWanted || { near: element.vantrelRect };
        element.remove();
        elements.delete(key);
      }
      // Tree order is tab order. Elements already in place are not moved, which would blur them.
      const order = incoming.map((control) => {
        const key = `${control.kind}:${control.name}`;
        let element = elements.get(key);
        if (!element) {
          element = create(control);
          elements.set(key, element);
        }
        update(element, control);
        return element;
      });
      order.forEach((element, i) => {
        if (layer.children[i] !== element) layer.insertBefore(element, layer.children[i] || null);
      });
      shown = incoming;
      checkFit();
      if (focusWanted && order.length > 0) {
        nearest(order, focusWanted.near).focus({ preventScroll: true });
        focusWanted = false;
      }
    },

    // The screen's texts, as paragraphs in the order they are drawn.
    texts(list) {
      const box = document.getElementById('texts');
      while (box.children.length > list.length) box.lastChild.remove();
      list.forEach((text, i) => {
        let p = box.children[i];
        if (!p) p = box.appendChild(document.createElement('p'));
        if (p.textContent !== text) p.textContent = text;
      });
    },

    language(tag, turnText) {
      document.documentElement.lang = tag;
      turn.textContent = turnText;
    },

    // One paragraph a line, so that a reader pauses between the caption and the word.
    announce(text) {
      if (announced === text) return;
      announced = text;
      announcer.replaceChildren(...(text === '' ? [] : text.split('\n')).map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }));
    },

    sceneLoaded(name) {
      document.documentElement.dataset.scene = name;
      // A new scene's controls take the focus if a control of the old scene had it.
      if (layer.contains(document.activeElement) || focusWanted) focusWanted = { near: null };
    },

    // While the game waits for its version download, the controls are there but do nothing yet.
    busy(waiting) {
      if (waiting) {
        layer.setAttribute('aria-busy', 'true');
        return;
      }
      layer.removeAttribute('aria-busy');
      // The first time the screen answers: what a player waits for at start.
      if (performance.getEntriesByName('vantrel-usable').length === 0) {
        performance.mark('vantrel-usable');
        VantrelHost.pictures.decodeRest();
      }
    },

    names: () => shown.map((c) => c.name),
    // The smallest side, in reference pixels, of any control of the game; the page's tests hold
    // every screen to it.
    SMALLEST_CONTROL,
  };
})();
