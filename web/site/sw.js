// Keeps the whole build in the browser's cache, so after the first visit the game starts offline.
// The page is served fresh when the network answers (a new build replaces the cached one); when it does
// not, the cached copy is used.
const CACHE = 'longshot-v1';
const FILES = ['./', 'index.html', 'longshot.js', 'longshot.wasm', 'longshot.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// Responses from the cache keep the isolation headers threads need: they were stored with them.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true })));
});
