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
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request

import engines
import model as md
import page as pg
import server
from checks import PageChecks

SITE = SINGLE = SHELL = PROGRAM = None


class AppTest(unittest.TestCase, PageChecks):
    """Each test in a browser of its own, so that no worker outlives it."""

    tool = None

    def setUp(self):
        self.browser = pg.start_browser(network_log=True)
        self.model = None
        self.scratch = tempfile.mkdtemp(prefix="wavelength-app.")

    def tearDown(self):
        try:
            if self.model:
                self.model.close()
            self.check_clean(self.browser)
        finally:
            self.browser.quit()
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

    def short_journey(self, what):
        """The slider, a typed entry and a toggle, each checked against the model."""
        self.model = md.Model(self.tool, 0, self.page.geometry()[0])
        box, meters = pg.FREQ[2], pg.IDS["IDC_METERS"]
        for action, do in [
            ("key right", lambda: self.page.key("right")),
            (f"click {box}", lambda: self.page.click(box)),
            (f"type {box} 450", lambda: (self.page.clear_focused(3), self.page.type_text("450"))),
            ("key tab", lambda: self.page.key("tab")),
            (f"click {meters}", lambda: self.page.click(meters)),
        ]:
            do()
            self.expect(action, f"{what}: {action}")
        self.check(f"{what}: N * 3 after the journey", "450", self.page.shown()["freq"][2])

    def manifest(self, url):
        """The manifest the page links: as Chromium parsed it, with its
        installability errors none; elsewhere as the test reads it."""
        link = self.page.linked("manifest")
        if not self.browser.devtools:
            with urllib.request.urlopen(link) as reply:
                return json.loads(reply.read())
        address, installability, errors, data = self.browser.app_manifest()
        self.check(f"{url}: installability errors", [], installability)
        self.check(f"{url}: manifest errors", [], errors)
        self.check(f"{url}: the manifest's address", link, address)
        return data

    def offline(self, off):
        if self.browser.devtools:
            self.browser.set_offline(off)

    def test_installs_and_runs_offline_at_the_root_and_under_a_sub_path(self):
        for path in ("", "/tools/wavelength/"):
            with self.subTest(path or "root"):
                served = self.host(SITE, path)
                with server.serve(served) as address:
                    url = address + (path or "/")
                    self.open(url)
                    self.assertTrue(
                        self.page.worker_controls(), f"{url}: the service worker controls the page"
                    )
                    manifest = self.manifest(url)
                    self.check(
                        f"{url}: the manifest",
                        ["Frequency Wave Length Utility", "standalone", "./", "./"],
                        [manifest[k] for k in ("name", "display", "start_url", "scope")],
                    )
                    icons = [(i["src"], i["sizes"], i["purpose"]) for i in manifest["icons"]]
                    self.check(
                        f"{url}: the manifest's icons",
                        [
                            ("icon-192.png", "192x192", "any"),
                            ("icon-512.png", "512x512", "any"),
                            ("icon-maskable-512.png", "512x512", "maskable"),
                        ],
                        icons,
                    )
                    touch = self.page.linked("apple-touch-icon")
                    for src, sizes in [(src, sizes) for src, sizes, _ in icons] + [
                        (touch, "180x180")
                    ]:
                        with urllib.request.urlopen(urllib.parse.urljoin(url, src)) as reply:
                            width, height = engines.picture(reply.read()).size
                        self.check(f"{url}: the size of {src}", sizes, f"{width}x{height}")
                    self.check(f"{url}: the stores", 1, len(self.page.stores()))
                # The server is gone (and in Chromium the network off): the
                # app starts from its store.
                self.offline(True)
                self.open(url)
                self.check(
                    f"{url} offline: the start state",
                    [str(100 * m) for m in range(1, 9)],
                    self.page.shown()["freq"],
                )
                self.short_journey(f"{url} offline")
                # Every address with a fragment is the app's page, from its
                # store: the journey's own address, and a link's.
                shown, address = self.page.shown(), self.page.address()
                self.page.open_fresh(address)
                self.check(f"{address} offline", shown["length"], self.page.shown()["length"])
                self.page.open_fresh(url + "#n3=4&unit=meters")
                self.check(
                    f"{url}#n3=4&unit=meters offline",
                    [["1", "2", "4", "5", "6", "8", "9", "10"], True],
                    [self.page.shown()["freq"], self.page.shown()["pressed"][2]],
                )
                self.offline(False)
                self.model.close()
                self.model = None
                shutil.rmtree(os.path.join(self.scratch, "www"))

    def test_a_new_version_replaces_the_old(self):
        served = self.host(SITE)
        with server.serve(served) as address:
            self.open(address + "/")
            self.assertTrue(
                self.page.worker_controls(), "the first version's worker controls the page"
            )
            first_version = self.page.version()
            first_stores = self.page.stores()
        port = int(address.rsplit(":", 1)[1])
        version = first_version + "-next"
        second = os.path.join(self.scratch, "second")
        subprocess.run(
            [
                sys.executable,
                os.path.join(pg.ROOT, "web", "make_site.py"),
                SHELL,
                PROGRAM,
                version,
                os.path.join(self.scratch, "single.html"),
                second,
            ],
            check=True,
        )
        shutil.rmtree(served)
        shutil.copytree(second, served)
        with server.serve(served, port) as address:
            # A start finds the new worker, which installs a little after
            # the page has loaded and takes over once its store is full; the
            # start after that runs the new version.
            seen = None
            for _ in range(10):
                self.open(address + "/")
                seen = self.page.version()
                if seen == version:
                    break
                time.sleep(2)
            self.check("the version after a few starts", version, seen)
            stores = pg.wait_until(
                lambda: (lambda s: s if len(s) == 1 else None)(self.page.stores())
            )
            self.assertTrue(
                stores
                and stores[0].startswith(f"wavelength-{version}-")
                and stores != first_stores,
                f"expected only the new version's store, saw {self.page.stores()}"
                f" (the first was {first_stores})",
            )

    def test_the_policy_blocks_an_injected_script(self):
        folder = os.path.join(self.scratch, "injected")
        shutil.copytree(SITE, folder)
        index = os.path.join(folder, "index.html")
        with open(index, encoding="utf-8") as f:
            text = f.read()
        with open(index, "w", encoding="utf-8") as f:
            f.write(
                text.replace(
                    "</body>",
                    "<script>document.documentElement.dataset.injected ="
                    " 'ran';</script>\n</body>",
                )
            )
        with server.serve(folder) as address:
            self.open(address + "/")
            self.check(
                "the injected script",
                None,
                self.page.injected(),
            )
            if self.browser.preloads:
                self.check(
                    "what the policy blocked",
                    ["script-src-elem blocked inline"],
                    self.browser.violations(),
                )
            else:
                print(
                    f"{self.browser.name}: its driver runs no script before the page's own:"
                    " what the policy blocked while the page loaded is not seen here"
                )
            self.page.forget_violations()
            # Nothing else was blocked: the program and its style ran. (The
            # worker does not install: the page is not the one it lists.)
            self.check(
                "the start state", [str(100 * m) for m in range(1, 9)], self.page.shown()["freq"]
            )
            self.check("the style", "relative", self.page.style_of_dialog("position"))
            logged = []
            if self.browser.console_readable:
                pg.wait_until(lambda: logged.extend(self.browser.console()) or logged)
                self.assertTrue(
                    logged
                    and all(re.search("Content[- ]Security[- ]Policy", line) for line in logged),
                    f"expected the console to name the policy, saw {logged}",
                )
            else:
                self.check("uncaught errors", [], self.browser.console())

    def test_the_single_file_asks_for_nothing(self):
        url = "file://" + os.path.abspath(SINGLE)
        if self.browser.devtools:
            self.browser.requests()  # what the new tab asked for
        self.open(url)
        self.short_journey("from disk")
        # What the page fetched, by its own record and, in Chromium, the network's.
        asked = self.page.fetched()
        if self.browser.devtools:
            asked += self.browser.requests()
        asked = [u for u in asked if u != url and not u.startswith("data:")]
        self.check("requests other than the page's own", [], asked)
        # A page from disk cannot even ask (its origin is opaque): none.
        self.check("service workers registered", 0, self.page.workers_registered())
        self.check("a manifest link", None, self.page.linked("manifest"))


if __name__ == "__main__":
    SITE, SINGLE, AppTest.tool, SHELL, PROGRAM = sys.argv[1:6]
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
