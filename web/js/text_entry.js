// The game's text fields as real input elements, so that a phone shows its keyboard, an input
// method composes as it does everywhere, and paste and autocorrect work. The element lies over the
// field the canvas draws and is itself invisible: what is typed goes to the game (what was added
// at the end, else the whole text), and the canvas shows it. Enter adds what was typed, as the
// game's add control does, the Enter that ends an input method's composition too. Typing that
// follows Enter before the game has answered it goes onto what the game made of the field, not
// onto the old text.
'use strict';

VantrelHost.textEntry = (() => {
  function create(control) {
    const element = document.createElement('input');
    element.type = 'text';
    element.className = 'mirror text-entry';
    element.autocomplete = 'off';
    element.spellcheck = false;
    element.enterKeyHint = 'done';
    element.setAttribute('autocapitalize', 'off');
    element.maxLength = 200;
    let composing = false;
    // Enter pressed while the input method composes: the word is added once the composition ends,
    // with what it committed (where the composition ends first, Enter comes after it anyway).
    let submitAfterComposing = false;
    element.vantrelSent = '';  // the text as the game has it, once what was sent is applied
    const send = () => {
      const value = element.value;
      if (value.startsWith(element.vantrelSent)) {
        VantrelHost.input.insertText(element.dataset.name, value.slice(element.vantrelSent.length));
      } else {
        VantrelHost.input.replaceText(element.dataset.name, value);
      }
      element.vantrelSent = value;
    };
    element.addEventListener('compositionstart', () => { composing = true; });
    element.addEventListener('compositionend', () => {
      composing = false;
      send();
      if (!submitAfterComposing) return;
      submitAfterComposing = false;
      VantrelHost.input.submitText(element.dataset.name);
    });
    element.addEventListener('focus', () => VantrelHost.input.focusText(element.dataset.name));
    element.addEventListener('blur', () => { submitAfterComposing = false; });
    element.addEventListener('input', send);
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      if (event.isComposing || composing) {
        submitAfterComposing = true;
        return;
      }
      event.preventDefault();
      VantrelHost.input.submitText(element.dataset.name);
    });
    element.vantrelComposing = () => composing;
    return element;
  }

  // The game's text wins when it changed there (emptied after an addition), never mid-composition.
  function update(element, control) {
    if (!element.vantrelComposing() && element.value !== control.text) element.value = control.text;
    if (!element.vantrelComposing()) element.vantrelSent = control.text;
    // A keyboard user finds the focus where the game put it; a phone opens its keyboard only
    // when the player touches the field.
    if (control.focused && document.activeElement === document.body) element.focus({ preventScroll: true });
  }

  return { create, update };
})();
