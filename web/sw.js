"use strict";
// Keeps every file of the installed app, so that it starts with no network.
// Each version has a store of its own, filled completely (every file must
// match the hash this version was built with) before the version takes
// over, and the stores of older versions are removed once it has: the app
// never runs from a mix of two versions' files.
//
// A new version, once its store is full, waits: the browser makes it take
// over when no page of the old one is open and the old worker has no
// request in hand, so the first start after the old one's windows have
// closed runs it. Taking over the moment it is installed (skipWaiting)
// would meet a start in flight whose page the old worker was answering (a
// start that never loads), and would serve an open page of the old version
// the new one's files.
// This version's store; every store of the app's has the prefix.
const kStorePrefix = "wavelength-";
const kStore = `${kStorePrefix}@STORE@`;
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
      ),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith(kStorePrefix) && name !== kStore)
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
