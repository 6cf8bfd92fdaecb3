// Keeps the game on the phone: everything it needs is cached on the first visit, and answered
// from the cache from then on, so it plays without a network. A new build renames the cache
// (scripts/build-web.sh stamps VERSION), and the old one is dropped once the new one is ready.
const VERSION = "dev";
const CACHE = "roomlock-" + VERSION;
const FILES = ["./", "roomlock.js", "roomlock.wasm", "manifest.webmanifest",
               "icon.svg", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
               "comfortaa-regular.woff2", "comfortaa-bold.woff2"];

self.addEventListener("install", (event) => {
  // The page registers this once it has fetched the game, so the browser's HTTP cache holds
  // those files: each is asked again only to be checked, and the server's "not modified" costs
  // a few bytes instead of a second download. A new build must not be filled with the old one's
  // files, and the check sees to that too: a file that changed comes anew.
  const fresh = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("roomlock-") && name !== CACHE;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// settings.txt is the one file a host may change without a new build, and may leave out: it is
// asked of the network first, and the copy kept from the last answer serves offline, or when the
// network has not answered within a moment (the game waits for its settings to start).
function settings(request) {
  const kept = () => caches.match(request, { ignoreSearch: true })
    .then((cached) => cached || new Response(""));
  const fresh = fetch(request).then((answer) => {
    if (answer.ok) {
      const copy = answer.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return answer;
  });
  const late = new Promise((done) => { setTimeout(done, 1500); }).then(kept);
  return Promise.race([fresh.catch(kept), late]);
}

// The game's own files from the cache first; anything else (the pages it opens, the promoted
// games' feed and pictures) is the network's.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  if (url.pathname.endsWith("/settings.txt")) {
    event.respondWith(settings(event.request));
    return;
  }
  // The page is kept once, as the folder's own answer: index.html by name is the same file.
  const kept = url.pathname.endsWith("/index.html") ? "./" : event.request;
  event.respondWith(caches.match(kept, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
