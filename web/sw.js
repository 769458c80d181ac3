// The service worker: the page's own files, cached at installation under a name that changes with
// their contents, so that a visit after the first starts from the cache and works offline. A new
// build installs a new cache and removes the old one. Other requests (the version file, the
// probe) are left to the network.
'use strict';

const CACHE = 'vantrel-@CACHE_VERSION@';
const FILES = @CACHE_FILES@;
// A deployment may edit its settings without a new build: they come from the network when it
// answers.
const NETWORK_FIRST = new Set(['config.js']);

const scope = new URL(self.registration.scope);
function ownFile(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const path = url.pathname.slice(scope.pathname.length) || 'index.html';
  return FILES.includes(path) ? path : null;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('vantrel-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = ownFile(new URL(event.request.url));
  if (!path) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    if (NETWORK_FIRST.has(path)) {
      try {
        const answer = await fetch(event.request);
        if (answer.ok) cache.put(path, answer.clone());
        return answer;
      } catch (error) {
        return (await cache.match(path)) || Response.error();
      }
    }
    return (await cache.match(path)) || fetch(event.request);
  }));
});
