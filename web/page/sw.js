// Keeps every file of one build, so that the page opens without a network
// once it has opened with one. A new build has a new cache name. Its worker
// asks the host itself for each file: the browser's HTTP cache may still hold
// the build before and call it fresh, and a cache filled from it would keep
// the old page for good. It takes over only once it holds every file, so a
// file that fails to arrive leaves the build in use whole; then the old cache
// goes.
const CACHE = 'orvanel-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-store' }))))
    .then(() => self.skipWaiting(), (error) => caches.delete(CACHE).then(() => { throw error; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('orvanel-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Each worker answers from its own build's cache only, never from a newer
// one still being filled.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
