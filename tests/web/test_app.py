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
import random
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
import probes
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
        self.model = md.Model(self.tool, 0, probes.geometry(self.page)[0])
        box, meters = pg.FREQ[2], pg.IDS["IDC_METERS"]
        for action, do in [
            ("key right", lambda: self.page.press("right")),
            (f"click {box}", lambda: self.page.click(box)),
            (f"type {box} 450", lambda: (self.page.clear_focused(3), self.page.type_text("450"))),
            ("key tab", lambda: self.page.press("tab")),
            (f"click {meters}", lambda: self.page.click(meters)),
        ]:
            do()
            self.expect(action, f"{what}: {action}")
        self.check(f"{what}: N * 3 after the journey", "450", self.page.shown()["freq"][2])

    def manifest(self, url):
        """The manifest the page links: as Chromium parsed it, with its
        installability errors none; elsewhere as the test reads it."""
        link = probes.linked(self.page, "manifest")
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
                        probes.worker_controls(self.page),
                        f"{url}: the service worker controls the page",
                    )
                    manifest = self.manifest(url)
                    self.check(
                        f"{url}: the manifest",
                        ["Frequency Wave Length Utility", "standalone", "./?app", "./"],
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
                    touch = probes.linked(self.page, "apple-touch-icon")
                    for src, sizes in [(src, sizes) for src, sizes, _ in icons] + [
                        (touch, "180x180")
                    ]:
                        with urllib.request.urlopen(urllib.parse.urljoin(url, src)) as reply:
                            width, height = engines.picture(reply.read()).size
                        self.check(f"{url}: the size of {src}", sizes, f"{width}x{height}")
                    self.check(f"{url}: the stores", 1, len(probes.stores(self.page)))
                # The server is gone (and in Chromium the network off): the
                # app starts from its store.
                self.offline(True)
                self.open(url)
                self.check(
                    f"{url} offline: the start state",
                    pg.start_state()["freq"],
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
                # A room's link too: its modes, worked by the stored program.
                self.page.open_fresh(url + "#room=5x4x3m&up-to=60")
                said = pg.wait_until(
                    lambda: self.browser.script("return document.getElementById('room-said').value")
                )
                self.check(
                    f"{url}#room=5x4x3m offline", "room 5 x 4 x 3 m: 4 modes up to 60 Hz", said
                )
                self.offline(False)
                self.model.close()
                self.model = None
                shutil.rmtree(os.path.join(self.scratch, "www"))

    def test_the_app_opens_the_setting_it_was_left_at_offline(self):
        """Started from the home screen (the manifest's start address, with
        no fragment), the installed app opens the setting it was last left
        at on this device, with the network gone; Reset gives the start
        state again. A plain tab of the site keeps the start state."""
        served = self.host(SITE, "/app/")
        with server.serve(served) as address:
            url = address + "/app/"
            self.open(url)
            self.assertTrue(probes.worker_controls(self.page), f"{url}: the worker controls it")
            start = self.manifest(url)["start_url"]
        self.offline(True)
        home = urllib.parse.urljoin(url, start)
        start_state = pg.start_state()
        self.page.open_fresh(home)
        self.check(f"{home}, the first start", start_state["freq"], self.page.shown()["freq"])
        self.page.enter(pg.FREQ[2], "450")
        self.page.click(pg.IDS["IDC_METERS"])
        left = pg.wait_until(lambda: self.page.shown()["freq"][2] == "450" and self.page.shown())
        self.assertTrue(left, f"{home}: 450 in N * 3, in meters")
        self.browser.close_page()
        self.page.open_fresh(home)
        kept = self.page.shown()
        for field in ("freq", "length", "pressed"):
            self.check(
                f"{home} again: the setting it was left at: {field}", left[field], kept[field]
            )
        self.page.open_fresh(url)
        self.check(
            f"{url} in a tab: the start state", start_state["freq"], self.page.shown()["freq"]
        )
        self.page.open_fresh(home)
        self.page.press("alt+a")
        for _ in range(20):
            if self.browser.script("return document.activeElement.id") == "reset":
                break
            self.page.press("tab")
        self.page.press("enter")
        self.check(
            f"{home}: Reset", start_state["freq"], pg.wait_until(lambda: self.page.shown()["freq"])
        )
        self.page.open_fresh(home)
        self.check(f"{home} after Reset", start_state["freq"], self.page.shown()["freq"])
        self.offline(False)

    def start(self, url, status):
        """Starts the app afresh, as a person does, within the browser's load
        limit; a start that does not load fails with the workers' states, as
        a page outside the app's scope reads them."""
        try:
            self.page.open_fresh(url)
        except engines.LoadTimeout as stall:
            self.browser.set_load_limit(30)
            self.browser.get(status)
            self.fail(f"{stall}; the workers: {probes.workers(self.page, url)}")
        return probes.version(self.page)

    def test_a_new_version_replaces_the_old(self):
        # Both versions from a host that has the browser check the start page
        # at every visit: else WebKit may answer a start from its HTTP cache,
        # with the old page, though the new version has taken over. A page
        # outside the app's scope reads the workers' states.
        fresh = {"Cache-Control": "no-cache"}
        status = {
            "/status.html": '<!DOCTYPE html><title>status</title><link rel="icon" href="data:,">'
        }
        served = self.host(SITE, "/app/")
        with server.serve(served, extra=status, headers=fresh) as address:
            self.open(address + "/app/")
            self.assertTrue(
                probes.worker_controls(self.page), "the first version's worker controls the page"
            )
            first_version = probes.version(self.page)
            first_stores = probes.stores(self.page)
        port = int(address.rsplit(":", 1)[1])
        version = first_version + "-next"
        second = os.path.join(self.scratch, "second")
        subprocess.run(
            [
                sys.executable,
                os.path.join(pg.ROOT, "web", "make_page", "make_site.py"),
                SHELL,
                PROGRAM,
                pg.FACTS_FILE,
                version,
                os.path.join(self.scratch, "single.html"),
                second,
            ],
            check=True,
        )
        shutil.rmtree(os.path.join(served, "app"))
        shutil.copytree(second, os.path.join(served, "app"))
        self.browser.set_load_limit(30)
        with server.serve(served, port, extra=status, server=True, headers=fresh) as site:
            url, status_page = site.address + "/app/", site.address + "/status.html"
            # The new version's store fills only when the test lets it.
            filling = site.hold("/app/icon-maskable-512.png")
            # Starts a couple of seconds apart, as a person restarting the app
            # does: one of them makes the browser check for an update about
            # two seconds later, so that the next start comes as the new
            # version installs.
            for starts in range(1, 16):
                self.check(
                    f"start {starts}: the version", first_version, self.start(url, status_page)
                )
                if filling.asked.is_set():
                    break
                time.sleep(random.uniform(1.85, 2.0))
            self.assertTrue(filling.asked.is_set(), f"no update check after {starts} starts")
            time.sleep(random.uniform(0, 0.2))
            self.check(
                "a start while the new version installs",
                first_version,
                self.start(url, status_page),
            )
            # Installed while a page of the old version is open, the new
            # version waits: the open page keeps its worker and its store.
            filling.release()
            workers = pg.wait_until(
                lambda: (lambda w: w if w and not w["installing"] else None)(
                    probes.workers(self.page)
                ),
                30,
            )
            self.check(
                "with the old version open, once the new one has installed: the workers",
                {
                    "active": "activated",
                    "waiting": "installed",
                    "installing": None,
                    "controls": True,
                },
                workers,
            )
            self.check(
                "with the old version open: its store kept",
                True,
                any(
                    name.startswith(f"wavelength-{first_version}-")
                    for name in probes.stores(self.page)
                ),
            )
            self.check("the open page's version", first_version, probes.version(self.page))
            # Once the person closes the app (no page of it open), the new
            # version takes over; the next start runs it, whole and alone.
            self.browser.close_page()
            self.browser.get(status_page)
            workers = pg.wait_until(
                lambda: (
                    lambda w: w if w and w["active"] == "activated" and not w["waiting"] else None
                )(probes.workers(self.page, url)),
                30,
            )
            self.check(
                "with the app closed: the workers",
                {"active": "activated", "waiting": None, "installing": None, "controls": False},
                workers or probes.workers(self.page, url),
            )
            self.check("the next start's version", version, self.start(url, status_page))
            stores = pg.wait_until(
                lambda: (lambda s: s if len(s) == 1 else None)(probes.stores(self.page))
            )
            self.assertTrue(
                stores
                and stores[0].startswith(f"wavelength-{version}-")
                and stores != first_stores,
                f"expected only the new version's store, saw {probes.stores(self.page)}"
                f" (the first was {first_stores})",
            )
            self.check(
                "the new version's workers",
                {"active": "activated", "waiting": None, "installing": None, "controls": True},
                probes.workers(self.page),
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
                probes.injected(self.page),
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
            probes.forget_violations(self.page)
            # Nothing else was blocked: the program and its style ran. (The
            # worker does not install: the page is not the one it lists.)
            self.check("the start state", pg.start_state()["freq"], self.page.shown()["freq"])
            self.check("the style", "relative", probes.style_of_dialog(self.page, "position"))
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
        asked = probes.fetched(self.page)
        if self.browser.devtools:
            asked += self.browser.requests()
        asked = [u for u in asked if u != url and not u.startswith("data:")]
        self.check("requests other than the page's own", [], asked)
        # A page from disk cannot even ask (its origin is opaque): none.
        self.check("service workers registered", 0, probes.workers_registered(self.page))
        self.check("a manifest link", None, probes.linked(self.page, "manifest"))


if __name__ == "__main__":
    SITE, SINGLE, AppTest.tool, SHELL, PROGRAM = sys.argv[1:6]
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
