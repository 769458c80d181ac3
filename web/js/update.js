// The update on the web, where the site is the store: the newer build that the service worker
// has installed beside the running one takes over, and the page reloads onto it. Without a
// service worker (or with none newer yet) a reload fetches the page again from the site, which
// then checks its version once more: the update screen always leads somewhere.
'use strict';

VantrelHost.update = (() => {
  const UPDATE_MESSAGE = 'vantrel-update';
  let started = false;

  function log(line) {
    console.log(`vantrel: update: ${line}`);
  }

  // Resolves once the worker has installed (or failed to), whatever state it is in now.
  function installed(worker) {
    return new Promise((resolve) => {
      const settled = () => worker.state === 'installed' || worker.state === 'activating' ||
        worker.state === 'activated' || worker.state === 'redundant';
      if (settled()) {
        resolve(worker.state !== 'redundant');
        return;
      }
      worker.addEventListener('statechange', () => {
        if (settled()) resolve(worker.state !== 'redundant');
      });
    });
  }

  async function newerWorker() {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return null;
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration) return null;
    if (!registration.waiting && !registration.installing) {
      try {
        await registration.update();
      } catch (error) {
        log(`the site cannot be asked for a newer build: ${error && error.message ? error.message : error}`);
      }
    }
    const worker = registration.waiting || registration.installing;
    return worker && (await installed(worker)) ? worker : null;
  }

  return {
    async install() {
      if (started) return;
      started = true;
      const worker = await newerWorker();
      if (!worker) {
        log('no newer build waits in the service worker; reloading the page from the site');
        location.reload();
        return;
      }
      log('installing the newer build');
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
      worker.postMessage(UPDATE_MESSAGE);
    },
  };
})();
