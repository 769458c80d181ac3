// The first of the page's scripts: the module starts compiling and the pictures come while the
// others load and run (the page's own scripts, the module's glue), instead of after them.
'use strict';

globalThis.VantrelStart = (() => {
  const wasm = fetch('vantrel.wasm', { credentials: 'same-origin' });
  const module = typeof WebAssembly.compileStreaming === 'function' ? WebAssembly.compileStreaming(wasm) : null;
  const pictures = fetch('pictures.json');
  // Whoever takes a promise handles its failure; until then an early failure is not reported twice.
  for (const promise of [wasm, module, pictures]) if (promise) promise.catch(() => {});
  return { wasm, module, pictures };
})();
