// The service worker: the page's own files, cached at installation under a name that changes with
// their contents, so that a visit after the first starts from the cache and works offline.
// It caches exactly the build it belongs to: each file is fetched past the browser's HTTP cache
// (revalidated there, so a file the page has just fetched costs a 304, not a second download)
// and checked against the hash it was built with; a file of another build fails the installation.
// A new build waits beside the running one until the page asks for it (the update button), so a
// page never mixes files of two builds. Other requests (the version file, the probe) go to the
// network; so does the published version (version.txt), which decides updates and must never
// come from a cache.
'use strict';

const CACHE = 'vantrel-@CACHE_VERSION@';
const FILES = @CACHE_FILES@;
const PATHS = FILES.map((f) => f.path);
// A deployment may edit its settings without a new build: they come from the network when it
// answers with them. An error answer (a 404 or a 500 of a server in trouble) would lose them: the
// cached copy serves instead; so it does when the network has not answered within a moment (a
// network that takes requests and never answers would hold the page's start), and a later answer
// is kept for the next visit.
const NETWORK_FIRST = new Set(['config.js']);
const NETWORK_WAIT_MS = 1500;
const UPDATE_MESSAGE = 'vantrel-update';

const scope = new URL(self.registration.scope);
function ownFile(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const path = url.pathname.slice(scope.pathname.length) || 'index.html';
  return PATHS.includes(path) ? path : null;
}

async function install() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async ({ path, integrity }) => {
    const options = { cache: 'no-cache', credentials: 'same-origin' };
    if (integrity) options.integrity = integrity;
    const answer = await fetch(new Request(path, options));
    if (!answer.ok) throw new Error(`${path}: HTTP status ${answer.status}`);
    await cache.put(path, answer);
  }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('vantrel-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === UPDATE_MESSAGE) self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = ownFile(new URL(event.request.url));
  if (!path) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    if (NETWORK_FIRST.has(path)) {
      const network = fetch(event.request, { cache: 'no-cache' }).then(async (answer) => {
        if (answer.ok) await cache.put(path, answer.clone());
        return answer;
      });
      event.waitUntil(network.catch(() => {}));
      const late = new Promise((resolve) => { setTimeout(() => resolve(null), NETWORK_WAIT_MS); });
      const first = await Promise.race([network.catch(() => null), late]);
      if (first && first.ok) return first;
      return (await cache.match(path)) || (first || network.catch(() => Response.error()));
    }
    return (await cache.match(path)) || fetch(event.request);
  }));
});
