// Keeps the game's files, so that after the first visit the page starts with no network. The cache is named after
// the files' contents: a new build installs anew and drops what the old one kept.
'use strict';
const CACHE = 'elvenguard-@CACHE_VERSION@';
const FILES = [@KEPT_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const path = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(new URL(path, url.origin).href))
    .then((kept) => kept || fetch(event.request)));
});
