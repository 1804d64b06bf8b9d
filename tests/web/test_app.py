#!/usr/bin/env python3
"""The installable web app and the single file, in headless Chromium: the
site served from a static server on 127.0.0.1 (at a domain's root and under
a sub-path) installs, works with the server gone and the network off, takes
a new version, and runs under its content security policy; the single file
opened from disk asks for nothing and registers nothing.

  test_app.py SITE_DIR SINGLE_FILE TOOL EMCC_PAGE
      SITE_DIR     the unpacked web zip's folder
      SINGLE_FILE  wavelength.html
      EMCC_PAGE    the page emcc built, from which make_site.py builds a
                   second version for the update"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request

import page as pg
from test_page import JourneyTest

SITE = SINGLE = EMCC_PAGE = None


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", data[16:24])


class AppTest(JourneyTest):
    """Each test in a browser of its own, so that no worker outlives it."""

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.driver = pg.start_browser(network_log=True)
        self.model = None
        self.scratch = tempfile.mkdtemp(prefix="wavelength-app.")

    def tearDown(self):
        try:
            if self.model:
                self.model.close()
            self.check("the console", [], pg.console(self.driver))
            self.check("what the content security policy blocked", [], pg.violations(self.driver))
        finally:
            pg.stop_browser(self.driver)
            shutil.rmtree(self.scratch, ignore_errors=True)

    def host(self, site, path=""):
        """The site copied into a served folder at that path; returns the folder."""
        folder = os.path.join(self.scratch, "www", path.strip("/"))
        shutil.copytree(site, folder, dirs_exist_ok=True)
        return os.path.join(self.scratch, "www")

    def open(self, url):
        self.page = pg.Page(self.driver, url)
        self.page.open()
        return self.page

    def controlled(self):
        return pg.wait_until(lambda: self.driver.execute_script(
            "return !!navigator.serviceWorker.controller"), 10)

    def stores(self):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; caches.keys().then(done);")

    def short_journey(self, what):
        """The slider, a typed entry and a toggle, each checked against the model."""
        self.model = pg.Model(self.tool, 0, self.page.geometry()[0])
        box, meters = pg.FREQ[2], pg.IDS["IDC_METERS"]
        for action, do in [("key right", lambda: self.page.key("right")),
                           (f"click {box}", lambda: self.page.click(box)),
                           (f"type {box} 450", lambda: (self.page.clear_focused(3),
                                                        self.page.type_text("450"))),
                           ("key tab", lambda: self.page.key("tab")),
                           (f"click {meters}", lambda: self.page.click(meters))]:
            do()
            self.expect(action, f"{what}: {action}")
        self.check(f"{what}: N * 3 after the journey", "450", self.page.shown()["freq"][2])

    def test_installs_and_runs_offline_at_the_root_and_under_a_sub_path(self):
        for path in ("", "/tools/wavelength/"):
            with self.subTest(path or "root"):
                served = self.host(SITE, path)
                with pg.serve(served) as address:
                    url = address + (path or "/")
                    self.open(url)
                    self.assertTrue(self.controlled(), f"{url}: the service worker controls the page")
                    self.check(f"{url}: installability errors", [], self.driver.execute_cdp_cmd(
                        "Page.getInstallabilityErrors", {})["installabilityErrors"])
                    answer = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
                    self.check(f"{url}: manifest errors", [], answer["errors"])
                    manifest = json.loads(answer["data"])
                    self.check(f"{url}: the manifest", [
                        "Frequency Wave Length Utility", "standalone", "./", "./"],
                        [manifest[k] for k in ("name", "display", "start_url", "scope")])
                    icons = [(i["src"], i["sizes"], i["purpose"]) for i in manifest["icons"]]
                    self.check(f"{url}: the manifest's icons", [
                        ("icon-192.png", "192x192", "any"), ("icon-512.png", "512x512", "any"),
                        ("icon-maskable-512.png", "512x512", "maskable")], icons)
                    touch = self.driver.execute_script(
                        "return document.querySelector('link[rel=apple-touch-icon]').href")
                    for src, sizes in [(src, sizes) for src, sizes, _ in icons] + [(touch, "180x180")]:
                        with urllib.request.urlopen(urllib.parse.urljoin(url, src)) as reply:
                            width, height = png_size(reply.read())
                        self.check(f"{url}: the size of {src}", sizes, f"{width}x{height}")
                    self.check(f"{url}: the stores", 1, len(self.stores()))
                # The server is gone and the network is off: the app starts
                # from its store.
                self.driver.execute_cdp_cmd("Network.enable", {})
                self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
                self.open(url)
                self.check(f"{url} offline: the start state", [str(100 * m) for m in range(1, 9)],
                           self.page.shown()["freq"])
                self.short_journey(f"{url} offline")
                self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
                self.model.close()
                self.model = None
                shutil.rmtree(os.path.join(self.scratch, "www"))

    def test_a_new_version_replaces_the_old(self):
        served = self.host(SITE)
        with pg.serve(served) as address:
            self.open(address + "/")
            self.assertTrue(self.controlled(), "the first version's worker controls the page")
            first_version = self.driver.execute_script("return document.documentElement.dataset.version")
            first_stores = self.stores()
        port = int(address.rsplit(":", 1)[1])
        version = first_version + "-next"
        second = os.path.join(self.scratch, "second")
        subprocess.run([sys.executable, os.path.join(pg.ROOT, "web", "make_site.py"), EMCC_PAGE,
                        version, os.path.join(self.scratch, "single.html"), second], check=True)
        shutil.rmtree(served)
        shutil.copytree(second, served)
        with pg.serve(served, port) as address:
            # A start finds the new worker, which installs a little after
            # the page has loaded and takes over once its store is full; the
            # start after that runs the new version.
            seen = None
            for _ in range(10):
                self.open(address + "/")
                seen = self.driver.execute_script("return document.documentElement.dataset.version")
                if seen == version:
                    break
                time.sleep(2)
            self.check("the version after a few starts", version, seen)
            stores = pg.wait_until(lambda: (lambda s: s if len(s) == 1 else None)(self.stores()))
            self.assertTrue(stores and stores[0].startswith(f"wavelength-{version}-")
                            and stores != first_stores,
                            f"expected only the new version's store, saw {self.stores()}"
                            f" (the first was {first_stores})")

    def test_the_policy_blocks_an_injected_script(self):
        folder = os.path.join(self.scratch, "injected")
        shutil.copytree(SITE, folder)
        index = os.path.join(folder, "index.html")
        with open(index, encoding="utf-8") as f:
            text = f.read()
        with open(index, "w", encoding="utf-8") as f:
            f.write(text.replace("</body>", "<script>document.documentElement.dataset.injected ="
                                            " 'ran';</script>\n</body>"))
        with pg.serve(folder) as address:
            self.open(address + "/")
            self.check("the injected script", None, self.driver.execute_script(
                "return document.documentElement.dataset.injected || null"))
            self.check("what the policy blocked", ["script-src-elem blocked inline"],
                       pg.violations(self.driver))
            self.driver.execute_script("window.wlViolations = []")
            # The page still starts, and says so in the console.
            self.check("the start state", [str(100 * m) for m in range(1, 9)],
                       self.page.shown()["freq"])
            logged = pg.console(self.driver)
            self.assertTrue(logged and all("Content Security Policy" in line for line in logged),
                            f"expected the console to name the policy, saw {logged}")

    def test_the_single_file_asks_for_nothing(self):
        url = "file://" + os.path.abspath(SINGLE)
        pg.requests(self.driver)  # what the new tab asked for
        self.open(url)
        self.short_journey("from disk")
        asked = [u for u in pg.requests(self.driver) if u != url and not u.startswith("data:")]
        self.check("requests other than the page's own", [], asked)
        # A page from disk cannot even ask (its origin is opaque): none.
        self.check("service workers registered", 0, self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker ? navigator.serviceWorker.getRegistrations()"
            ".then((r) => done(r.length), () => done(0)) : done(0);"))
        self.check("a manifest link", None, self.driver.execute_script(
            "return document.querySelector('link[rel=manifest]')"))


if __name__ == "__main__":
    SITE, SINGLE, JourneyTest.tool, EMCC_PAGE = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
