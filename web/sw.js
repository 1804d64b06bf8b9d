"use strict";
// Keeps every file of the installed app, so that it starts with no network.
// Each version has a store of its own, filled completely (every file must
// match the hash this version was built with) before the version takes
// over, and the stores of older versions are removed once it has: the app
// never runs from a mix of two versions' files.
const kStore = "@STORE@";
const kFiles = /* @FILES@ */ {}; // path: its SHA-256, as subresource integrity

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kStore)
      .then((store) =>
        store.addAll(
          Object.entries(kFiles).map(
            ([path, integrity]) => new Request(path, { cache: "reload", integrity }),
          ),
        ),
      )
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("wavelength-") && name !== kStore)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(
    caches
      .open(kStore)
      .then((store) => store.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)),
  );
});
