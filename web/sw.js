// The service worker: keeps every file of this build in a cache of its own on the first visit, and serves them from it, network or not.
// web/make_site.py fills in the build's digest and its files; the game's record lives in IndexedDB, which this worker never touches.
const Cache = 'fivora-@VERSION@';
const Files = @FILES@;

self.addEventListener('install', (event) => {
  // Checked with the server, never taken from the browser's cache unasked, so
  // the files are this build's; those the page has just loaded come back as
  // "not modified" rather than a second download.
  event.waitUntil(caches.open(Cache)
    .then((cache) => cache.addAll(Files.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

// The new build takes over on the next visit; older builds' caches go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('fivora-') && n !== Cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A page's address carries no search the site reads: any query opens the page.
  event.respondWith(caches.open(Cache)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
