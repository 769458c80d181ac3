// Start-up: the pictures are fetched while the module compiles, and the game starts once both are
// there (its first screen then waits for the decoding of its own pictures only). The service
// worker is registered once the first frame is drawn, so that it never competes with it;
// without one (an insecure page, a browser that blocks it) the page works the same, only not
// offline.
'use strict';

(() => {
  function fail(what, error) {
    console.error(`vantrel: ${what}:`, error);
    document.documentElement.dataset.failed = what;
    const notice = document.getElementById('notice');
    if (notice) notice.hidden = false;
  }

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) {
      console.log('vantrel: no service worker here; the page works online only');
      return;
    }
    navigator.serviceWorker.register('sw.js').then(
      () => { document.documentElement.dataset.serviceWorker = 'registered'; },
      (error) => console.warn('vantrel: the service worker was not registered:', error));
  }

  const early = globalThis.VantrelStart;
  const pictures = VantrelHost.pictures.loaded() || VantrelHost.pictures.load(fetch('pictures.json'));
  // The module that start.js began compiling, instantiated with the glue's imports; the glue's
  // own way (a fetch of its own) when there is none or it failed.
  function instantiateWasm(imports, receive) {
    const bytes = () => fetch('vantrel.wasm', { credentials: 'same-origin' })
      .then((r) => r.arrayBuffer()).then((data) => WebAssembly.instantiate(data, imports))
      .then((result) => receive(result.instance, result.module));
    const compiled = early && early.module ? early.module.then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => receive(instance, module))) : Promise.reject(new Error('no compiled module'));
    compiled.catch(bytes).catch((error) => fail('game', error));
    return {};
  }
  // The settings object becomes the module itself.
  const game = {
    instantiateWasm,
    preRun: [() => {
      game.addRunDependency('pictures');
      pictures.then(() => game.removeRunDependency('pictures'), (error) => {
        fail('pictures', error);
        game.removeRunDependency('pictures');
      });
    }],
    // The game's functions can be called from here on; main() follows at once.
    onRuntimeInitialized: () => {
      VantrelHost.view.attach(game);
      VantrelHost.input.start(game);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail('game', what),
  };
  createVantrel(game).catch((error) => fail('game', error));
  // The worker's installation fetches the site's files again (to revalidate them): it waits
  // until the first frame is drawn, which comes after the module starts (its pictures first).
  const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1));
  try {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('vantrel-first-frame').length) return;
      observer.disconnect();
      idle(registerServiceWorker, { timeout: 2000 });
    }).observe({ type: 'mark', buffered: true });
  } catch (error) {
    // A browser that cannot observe marks registers it once the page has loaded.
    window.addEventListener('load', () => idle(registerServiceWorker, { timeout: 2000 }));
  }
})();
