'use strict';
// The page's service worker: at install it keeps every file of this build in a cache named by the
// build's version, then serves the page from there, so after one visit the game starts and plays
// with the network off. A new build (a new build.js, so a new version) installs beside it, takes
// over, and drops the older caches.
importScripts('build.js');

const CACHE = `brindleway-${self.BRINDLEWAY_BUILD.version}`;
const FILES = ['./', 'build.js', ...Object.keys(self.BRINDLEWAY_BUILD.files)];

self.addEventListener('install', (event) => {
  // Asked of the server again (a 304 where the browser has the file), never taken stale from its cache.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('brindleway-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's address may carry a query (?seed=N): the file is the same.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
