// Keeps the game on the phone: everything it needs is cached on the first visit, and answered
// from the cache from then on, so it plays without a network. A new build renames the cache
// (scripts/build-web.sh stamps VERSION), and the old one is dropped once the new one is ready.
const VERSION = "dev";
const CACHE = "roomlock-" + VERSION;
const FILES = ["./", "index.html", "roomlock.js", "roomlock.wasm", "manifest.webmanifest",
               "icon.svg", "icon-192.png", "icon-512.png", "comfortaa-regular.woff2",
               "comfortaa-bold.woff2"];

self.addEventListener("install", (event) => {
  // Past the browser's own HTTP cache: a new build must not be filled with the old one's files.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("roomlock-") && name !== CACHE;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache first; anything else (the pages it opens) is the network's.
self.addEventListener("fetch", (event) => {
  const ours = new URL(event.request.url).origin === self.location.origin;
  if (event.request.method !== "GET" || !ours) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
