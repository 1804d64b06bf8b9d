#!/usr/bin/env python3
"""The installable web app and the single file, in a browser engine
(WL_ENGINE): the site served from a static server on 127.0.0.1 (at a
domain's root and under a sub-path) installs, works with the server gone
(and in Chromium the network off too), takes a new version, and runs under
its content security policy; the single file opened from disk asks for
nothing and registers nothing. Chromium alone reports installability and
the parsed manifest (CDP); elsewhere the test reads the manifest itself.

  test_app.py SITE_DIR SINGLE_FILE TOOL SHELL PROGRAM
      SITE_DIR     the unpacked web zip's folder
      SINGLE_FILE  wavelength.html
      SHELL        the page around the program (build/web/web/shell.html) and
      PROGRAM      the program (build/web/web/wavelength.wasm), from which
                   make_site.py builds a second version for the update"""
import json
import os
import re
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

SITE = SINGLE = SHELL = PROGRAM = None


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
        self.browser = pg.start_browser(network_log=True)
        self.model = None
        self.scratch = tempfile.mkdtemp(prefix="wavelength-app.")

    def tearDown(self):
        try:
            if self.model:
                self.model.close()
            self.check("the console", [], pg.console(self.browser))
            self.check("what the content security policy blocked", [], pg.violations(self.browser))
        finally:
            pg.stop_browser(self.browser)
            shutil.rmtree(self.scratch, ignore_errors=True)

    def host(self, site, path=""):
        """The site copied into a served folder at that path; returns the folder."""
        folder = os.path.join(self.scratch, "www", path.strip("/"))
        shutil.copytree(site, folder, dirs_exist_ok=True)
        return os.path.join(self.scratch, "www")

    def open(self, url):
        self.page = pg.Page(self.browser, url)
        self.page.open()
        return self.page

    def controlled(self):
        return pg.wait_until(lambda: self.browser.script(
            "return !!navigator.serviceWorker.controller"), 10)

    def stores(self):
        return self.browser.script("return caches.keys()")

    def version(self):
        return self.browser.script("return document.documentElement.dataset.version")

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

    def manifest(self, url):
        """The manifest the page links: as Chromium parsed it, with its
        installability errors none; elsewhere as the test reads it."""
        link = self.browser.script("return document.querySelector('link[rel=manifest]').href")
        if not self.browser.cdp:
            with urllib.request.urlopen(link) as reply:
                return json.loads(reply.read())
        self.check(f"{url}: installability errors", [], self.browser.cdp(
            "Page.getInstallabilityErrors")["installabilityErrors"])
        answer = self.browser.cdp("Page.getAppManifest")
        self.check(f"{url}: manifest errors", [], answer["errors"])
        self.check(f"{url}: the manifest's address", link, answer["url"])
        return json.loads(answer["data"])

    def offline(self, off):
        if self.browser.cdp:
            self.browser.cdp("Network.enable")
            self.browser.cdp("Network.emulateNetworkConditions", {
                "offline": off, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def test_installs_and_runs_offline_at_the_root_and_under_a_sub_path(self):
        for path in ("", "/tools/wavelength/"):
            with self.subTest(path or "root"):
                served = self.host(SITE, path)
                with pg.serve(served) as address:
                    url = address + (path or "/")
                    self.open(url)
                    self.assertTrue(self.controlled(), f"{url}: the service worker controls the page")
                    manifest = self.manifest(url)
                    self.check(f"{url}: the manifest", [
                        "Frequency Wave Length Utility", "standalone", "./", "./"],
                        [manifest[k] for k in ("name", "display", "start_url", "scope")])
                    icons = [(i["src"], i["sizes"], i["purpose"]) for i in manifest["icons"]]
                    self.check(f"{url}: the manifest's icons", [
                        ("icon-192.png", "192x192", "any"), ("icon-512.png", "512x512", "any"),
                        ("icon-maskable-512.png", "512x512", "maskable")], icons)
                    touch = self.browser.script(
                        "return document.querySelector('link[rel=apple-touch-icon]').href")
                    for src, sizes in [(src, sizes) for src, sizes, _ in icons] + [(touch, "180x180")]:
                        with urllib.request.urlopen(urllib.parse.urljoin(url, src)) as reply:
                            width, height = png_size(reply.read())
                        self.check(f"{url}: the size of {src}", sizes, f"{width}x{height}")
                    self.check(f"{url}: the stores", 1, len(self.stores()))
                # The server is gone (and in Chromium the network off): the
                # app starts from its store.
                self.offline(True)
                self.open(url)
                self.check(f"{url} offline: the start state", [str(100 * m) for m in range(1, 9)],
                           self.page.shown()["freq"])
                self.short_journey(f"{url} offline")
                self.offline(False)
                self.model.close()
                self.model = None
                shutil.rmtree(os.path.join(self.scratch, "www"))

    def test_a_new_version_replaces_the_old(self):
        served = self.host(SITE)
        with pg.serve(served) as address:
            self.open(address + "/")
            self.assertTrue(self.controlled(), "the first version's worker controls the page")
            first_version = self.version()
            first_stores = self.stores()
        port = int(address.rsplit(":", 1)[1])
        version = first_version + "-next"
        second = os.path.join(self.scratch, "second")
        subprocess.run([sys.executable, os.path.join(pg.ROOT, "web", "make_site.py"), SHELL, PROGRAM,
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
                seen = self.version()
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
            self.check("the injected script", None, self.browser.script(
                "return document.documentElement.dataset.injected || null"))
            if self.browser.preloads:
                self.check("what the policy blocked", ["script-src-elem blocked inline"],
                           pg.violations(self.browser))
            else:
                print(f"{self.browser.name}: its driver runs no script before the page's own:"
                      " what the policy blocked while the page loaded is not seen here")
            self.browser.script("window.wlViolations = []")
            # Nothing else was blocked: the program and its style ran. (The
            # worker does not install: the page is not the one it lists.)
            self.check("the start state", [str(100 * m) for m in range(1, 9)],
                       self.page.shown()["freq"])
            self.check("the style", "relative", self.browser.script(
                "return getComputedStyle(document.getElementById('dialog')).position"))
            logged = []
            if self.browser.console_readable:
                pg.wait_until(lambda: logged.extend(pg.console(self.browser)) or logged)
                self.assertTrue(logged and all(re.search("Content[- ]Security[- ]Policy", line)
                                               for line in logged),
                                f"expected the console to name the policy, saw {logged}")
            else:
                self.check("uncaught errors", [], pg.console(self.browser))

    def test_the_single_file_asks_for_nothing(self):
        url = "file://" + os.path.abspath(SINGLE)
        if self.browser.cdp:
            pg.requests(self.browser)  # what the new tab asked for
        self.open(url)
        self.short_journey("from disk")
        # What the page fetched, by its own record and, in Chromium, the network's.
        asked = self.browser.script(
            "return performance.getEntriesByType('resource').map((e) => e.name)")
        if self.browser.cdp:
            asked += pg.requests(self.browser)
        asked = [u for u in asked if u != url and not u.startswith("data:")]
        self.check("requests other than the page's own", [], asked)
        # A page from disk cannot even ask (its origin is opaque): none.
        self.check("service workers registered", 0, self.browser.script(
            "return navigator.serviceWorker ? navigator.serviceWorker.getRegistrations()"
            ".then((r) => r.length, () => 0) : 0;"))
        self.check("a manifest link", None, self.browser.script(
            "return document.querySelector('link[rel=manifest]')"))


if __name__ == "__main__":
    SITE, SINGLE, JourneyTest.tool, SHELL, PROGRAM = sys.argv[1:6]
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
