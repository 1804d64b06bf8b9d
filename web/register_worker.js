"use strict";
// The installed app: the service worker keeps the site's files, so that
// the app starts with no network, and looks for a new version at each start.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
}
