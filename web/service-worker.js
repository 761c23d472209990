'use strict';
// Keeps one build of the game (page, script, wasm, data, manifest and icons) in a cache named after that build,
// so a reload plays offline. The build step writes the build's id below and the list of its files: a new build
// is a new worker, which fills its own cache whole before it takes over and then deletes every older one. Pages
// and files always come from one cache together, so a page never meets a wasm from another build.
const Build = '@build@';
const Files = ['@files@'];
const CacheName = 'sinkhole-' + Build;
const Page = 'sinkhole.html';

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server instead of trusting the browser's HTTP cache, which may still hold
  // files of the previous build; if any file fails, the install fails, its cache goes, and the old build
  // stays in charge.
  event.waitUntil(caches.open(CacheName)
                      .then((cache) => cache.addAll(Files.map((file) => new Request(file, {cache: 'no-cache'}))))
                      .then(() => self.skipWaiting())
                      .catch((error) => caches.delete(CacheName).then(() => { throw error; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('sinkhole-') &&
                                                                          name !== CacheName)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // Any query on the page is the game's command line; the folder itself opens the page.
  const key = request.mode === 'navigate' ? new URL(Page, self.registration.scope).href : request;
  event.respondWith(caches.open(CacheName)
                        .then((cache) => cache.match(key, {ignoreSearch: request.mode === 'navigate'}))
                        .then((cached) => cached || fetch(request)));
});
