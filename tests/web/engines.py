"""The three browser engines behind one seam, as the controller sits behind
its window operations: Chromium (ChromeDriver, and CDP where only it can
do a thing), WebKitGTK (WebKitWebDriver with MiniBrowser, in the test's X
display) and Firefox (its own WebDriver BiDi agent, through the client of
bidi.py). Each offers the same operations: open an address, run a script
in the page (a function body; a returned promise is awaited), take what a
person does with the keyboard and the mouse as trusted input (each engine
turns it into its own protocol), read what the page wrote to the console
and what its policy blocked, size the viewport, and take a picture of the
viewport or of one element (a Pillow image). Chromium also offers what
only its DevTools can do here (`devtools` is true): device emulation, a
finger's touches, the network's requests and an offline network, and the
app's installability and parsed manifest.

    start_browser("firefox", width=800, height=600)"""
import base64
import collections
import concurrent.futures
import html
import io
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import warnings

from PIL import Image

import server
from bidi import Bidi, BidiError, from_bidi, to_bidi

ENGINES = ("chromium", "firefox", "webkit")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# Every document the tab opens notes what its content security policy blocks
# and what went uncaught.
NOTE_PROBLEMS = """
window.wlViolations = window.wlViolations || [];
window.wlErrors = window.wlErrors || [];
document.addEventListener("securitypolicyviolation",
    (e) => window.wlViolations.push(`${e.effectiveDirective} blocked ${e.blockedURI || "inline"}`));
window.addEventListener("error", (e) => window.wlErrors.push(`error: ${e.message}`));
window.addEventListener("unhandledrejection", (e) => window.wlErrors.push(`error: ${e.reason}`));
"""


def engine():
    """The engine the tests run in: WL_ENGINE, else Chromium."""
    return os.environ.get("WL_ENGINE", "chromium")


def has_devtools(name=None):
    """Whether the engine offers what only Chromium's DevTools do here."""
    return (name or engine()) == "chromium"


NO_DEVTOOLS = (
    f"{engine()}: needs Chromium's DevTools (touch, device emulation, the network),"
    " which this engine's driver does not offer"
)


# The browser's default text size, which a person may set larger.
TEXT_SIZE = 16


def start_browser(
    engine=None, width=800, height=600, network_log=False, dark=False, text=TEXT_SIZE
):
    """A browser of that engine (WL_ENGINE, else Chromium) with a viewport of
    width x height; dark: the system's dark scheme, where the engine takes
    it at start (Chromium and Firefox; Chromium also by emulation later);
    text: the default text size set in the browser, in px, as a person
    sets a larger one (each engine's own setting of it)."""
    engine = engine or globals()["engine"]()
    if engine == "chromium":
        return Chromium(width, height, network_log, dark, text)
    if engine == "firefox":
        return Firefox(width, height, dark, text)
    if engine == "webkit":
        return WebKit(width, height, dark, text)
    raise ValueError(f"unknown engine {engine!r}: one of {', '.join(ENGINES)}")


class Unsupported(RuntimeError):
    """What this engine's driver cannot do here."""


class LoadTimeout(RuntimeError):
    """A page that did not finish loading within the browser's limit."""


# WebDriver's key values for the keys without a character.
KEYS = {
    "tab": "\ue004",
    "left": "\ue012",
    "right": "\ue014",
    "up": "\ue013",
    "down": "\ue015",
    "home": "\ue011",
    "end": "\ue010",
    "page-up": "\ue00e",
    "page-down": "\ue00f",
    "enter": "\ue007",
    "escape": "\ue00c",
    "space": " ",
    "backspace": "\ue003",
    "shift": "\ue008",
    "control": "\ue009",
    "alt": "\ue00a",
}


def _key(name):
    """The key value of a named key, or of a character."""
    if len(name) == 1:
        return name
    if name not in KEYS:
        raise ValueError(f"no key named {name!r}: one of {', '.join(KEYS)}, or a character")
    return KEYS[name]


def _keyboard(strokes):
    """One keyboard source: each (modifiers, key value) pressed and released
    in turn, its modifiers held around it."""
    actions = []
    for held, key in strokes:
        actions += [{"type": "keyDown", "value": value} for value in held]
        actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        actions += [{"type": "keyUp", "value": value} for value in reversed(held)]
    return {"type": "key", "id": "keyboard", "actions": actions}


def _pointer(steps):
    """One mouse source: its moves to viewport points, presses and releases."""
    actions = []
    for kind, *point in steps:
        if kind == "move":
            x, y = point
            actions.append(
                {
                    "type": "pointerMove",
                    "x": int(x),
                    "y": int(y),
                    "duration": 0,
                    "origin": "viewport",
                }
            )
        else:
            actions.append({"type": "pointer" + kind.title(), "button": 0})
    return {
        "type": "pointer",
        "id": "mouse",
        "parameters": {"pointerType": "mouse"},
        "actions": actions,
    }


def _wheel(steps):
    """One wheel source: each step scrolls by its distance, down for more than 0."""
    actions = [
        {
            "type": "scroll",
            "x": 0,
            "y": 0,
            "deltaX": 0,
            "deltaY": int(distance),
            "duration": 0,
            "origin": "viewport",
        }
        for _, distance in steps
    ]
    return {"type": "wheel", "id": "wheel", "actions": actions}


def picture(png):
    """A PNG's pixels as an RGB Pillow image."""
    return Image.open(io.BytesIO(png)).convert("RGB")


def _as_root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


class _Browser:
    """What every engine offers."""

    name = ""
    page_process = ""  # what runs the page, as the engine calls it
    devtools = False  # Chromium's DevTools: emulate, touch, requests, offline, the app's manifest
    console_readable = True
    preloads = True  # runs a script of the test's before the page's own
    min_width = 0  # the narrowest viewport the window itself can have

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix=f"wavelength-{self.name}.")
        self.load_limit = 300  # seconds a page may take to load

    def set_load_limit(self, seconds):
        """How long get() waits for a page before it raises LoadTimeout."""
        self.load_limit = seconds

    def quit(self):
        shutil.rmtree(self.profile, ignore_errors=True)

    def close_page(self):
        """As a person closes the page's window: nothing of it stays open. In
        Chromium and WebKit a page left for another is gone, so the tab
        simply leaves it."""
        self.get("about:blank")

    def crash(self, error):
        """What the engine said of the page's process having ended, where
        that is why the driver failed with the error; else None."""
        return None

    def problems(self):
        """Uncaught errors the page noted since it opened."""
        return self.script("return window.wlErrors || []")

    def violations(self):
        """What the page's content security policy has blocked since it opened."""
        return self.script("return window.wlViolations || []")

    # --- what a person does ------------------------------------------------

    def keys(self, *strokes):
        """Presses each key and lets it go, in turn: a named key ("tab",
        "page-down": KEYS), a character, or a key with modifiers held,
        "shift+tab" or a ("control", "v") pair."""
        chords = []
        for stroke in strokes:
            if isinstance(stroke, str):
                stroke = stroke.split("+") if len(stroke) > 1 else [stroke]
            *held, key = stroke
            chords.append(([_key(name) for name in held], _key(key)))
        if chords:
            self._perform([_keyboard(chords)])

    def type(self, text):
        """Types the text, a key for each character."""
        if text:
            self._perform([_keyboard(([], c) for c in text)])

    def mouse(self, *steps):
        """A mouse's path: ("move", x, y) to a point of the viewport, "down"
        and "up" of its main button, and ("wheel", distance) scrolled down
        by that many px (up for less than 0), in turn."""
        steps = [(step,) if isinstance(step, str) else step for step in steps]
        for wheel, run in itertools.groupby(steps, lambda step: step[0] == "wheel"):
            self._perform([(_wheel if wheel else _pointer)(list(run))])

    def touch(self, *steps):
        """A finger's path: ("down", x, y) where it lands, ("move", x, y) to
        each point, and "up"; each may end with when it happens, in seconds
        after the finger began (else now)."""
        self._unsupported("trusted touch")

    def _box(self, selector):
        return self.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];",
            selector,
        )

    # What only Chromium's DevTools do here.
    def _unsupported(self, what):
        raise Unsupported(f"{self.name}: {what} needs Chromium's DevTools (CDP)")

    def emulate(self, width, height, touch, scheme="light", forced_colors=False):
        """The tab as a device of that size: with touch, a phone or tablet
        (mobile viewport, a coarse pointer and touch events); the colour
        scheme and high contrast as the system would set them."""
        self._unsupported("device emulation")

    def requests(self):
        """The addresses the tab asked for since the last call."""
        self._unsupported("the network's requests")

    def set_offline(self, offline):
        self._unsupported("an offline network")

    def app_manifest(self):
        """The linked manifest as the browser parsed it: (its address, its
        installability errors, its errors, its data)."""
        self._unsupported("the app's installability")


class _Selenium(_Browser):
    """Chromium and WebKitGTK, through Selenium's WebDriver clients."""

    def get(self, url):
        from selenium.common.exceptions import TimeoutException

        self.driver.set_page_load_timeout(self.load_limit)
        try:
            self.driver.get(url)
        except TimeoutException as error:
            raise LoadTimeout(f"{url} did not load within {self.load_limit} s") from error

    def script(self, body, *args):
        return self.driver.execute_script(body, *args)

    def _perform(self, sources):
        self.driver.execute("actions", {"actions": sources})

    @property
    def title(self):
        return self.driver.title

    def screenshot(self, selector=None):
        """The viewport, or one element, as it is drawn now."""
        if selector is None:
            return picture(self.driver.get_screenshot_as_png())
        return picture(self.driver.find_element("css selector", selector).screenshot_as_png)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            super().quit()


class Chromium(_Selenium):
    name = "chromium"
    page_process = "renderer"
    devtools = True

    def __init__(self, width, height, network_log, dark, text):
        super().__init__()
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = chromium_path()
        for flag in (
            *chromium_flags(),
            f"--user-data-dir={self.profile}",
            f"--window-size={width},{height}",
            "--force-device-scale-factor=1",
        ):
            options.add_argument(flag)
        # The console and, if asked, the network's events (the performance log).
        logs = {"browser": "ALL", **({"performance": "ALL"} if network_log else {})}
        options.set_capability("goog:loggingPrefs", logs)
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        self.version = self.driver.capabilities.get("browserVersion", "")
        self._cdp("Page.addScriptToEvaluateOnNewDocument", {"source": NOTE_PROBLEMS})
        if dark:
            self._cdp(
                "Emulation.setEmulatedMedia",
                {"features": [{"name": "prefers-color-scheme", "value": "dark"}]},
            )
        if text != TEXT_SIZE:
            # The settings' font sizes, which a document loaded after them takes.
            self._cdp("Page.setFontSizes", {"fontSizes": {"standard": text, "fixed": text}})
            self.driver.get("about:blank")

    def _cdp(self, method, params=None):
        return self.driver.execute_cdp_cmd(method, params or {})

    def crash(self, error):
        # ChromeDriver says "tab crashed" of a renderer that ended, and
        # "session deleted because of page crash" after it.
        said = (getattr(error, "msg", None) or str(error)).strip()
        return said.splitlines()[0] if "crash" in said else None

    def console(self):
        return [
            f"{e['level']}: {e['message']}"
            for e in self.driver.get_log("browser")
            if e["level"] in ("WARNING", "SEVERE")
        ]

    def set_viewport(self, width, height):
        self._cdp(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False},
        )

    def hide_scrollbars(self):
        """No scroll bars drawn, for pictures that must come out the same."""
        self._cdp("Emulation.setScrollbarsHidden", {"hidden": True})

    def screenshot(self, selector=None):
        if selector is None:  # the viewport as emulated, not the window
            return picture(base64.b64decode(self._cdp("Page.captureScreenshot")["data"]))
        return super().screenshot(selector)

    def emulate(self, width, height, touch, scheme="light", forced_colors=False):
        self._cdp(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch},
        )
        self._cdp(
            "Emulation.setTouchEmulationEnabled",
            {"enabled": touch, "maxTouchPoints": 5 if touch else 1},
        )
        self._cdp(
            "Emulation.setEmulatedMedia",
            {
                "features": [
                    {"name": "prefers-color-scheme", "value": scheme},
                    {"name": "forced-colors", "value": "active" if forced_colors else "none"},
                ]
            },
        )

    TOUCHES = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}

    def touch(self, *steps):
        began = time.time()
        for step in steps:
            kind, *rest = (step,) if isinstance(step, str) else step
            # A lifted finger leaves no touch point.
            points, at = ([], rest) if kind == "up" else ([dict(zip("xy", rest[:2]))], rest[2:])
            event = {"type": self.TOUCHES[kind], "touchPoints": points}
            if at:
                event["timestamp"] = began + at[0]
            self._cdp("Input.dispatchTouchEvent", event)

    def requests(self):
        """(With network_log: its performance log.)"""
        events = (
            json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance")
        )
        return [
            e["params"]["request"]["url"]
            for e in events
            if e["method"] == "Network.requestWillBeSent"
        ]

    def set_offline(self, offline):
        self._cdp("Network.enable")
        self._cdp(
            "Network.emulateNetworkConditions",
            {
                "offline": offline,
                "latency": 0,
                "downloadThroughput": -1,
                "uploadThroughput": -1,
            },
        )

    def app_manifest(self):
        errors = self._cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        answer = self._cdp("Page.getAppManifest")
        return answer["url"], errors, answer["errors"], json.loads(answer["data"])


def chromium_flags():
    """Headless, and quiet: nothing fetched in the background (this machine's
    network is closed); without the sandbox as root, where Chromium refuses
    to start with it."""
    flags = [
        "--headless=new",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
    ]
    return flags + (["--no-sandbox"] if _as_root() else [])


def chromium_path():
    """Chromium from a setting, or from PATH."""
    for candidate in (
        os.environ.get("WL_CHROMIUM"),
        shutil.which("chromium"),
        shutil.which("chromium-browser"),
        shutil.which("google-chrome"),
    ):
        if candidate:
            return candidate
    raise RuntimeError("no chromium on PATH (or set WL_CHROMIUM)")


class WebKit(_Selenium):
    """MiniBrowser in the test's X display (it has no headless mode). Its
    window gets no narrower than about 447 px: narrower viewports are an
    iframe of that width in a page of the test's (set_viewport). Its driver
    gives no console: uncaught errors and policy violations are noted by a
    script put into each page as soon as it has loaded."""

    name = "webkit"
    page_process = "web process"
    console_readable = False
    preloads = False
    min_width = 447

    def __init__(self, width, height, dark, text):
        super().__init__()
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options

        if not os.environ.get("DISPLAY"):
            raise RuntimeError("WebKitGTK's MiniBrowser needs an X display (run under xvfb-run)")
        options = Options()
        options.binary_location = os.environ.get("WL_MINIBROWSER", MINIBROWSER)
        options.add_argument("--automation")
        if dark:
            options.add_argument("--dark-mode")
        if text != TEXT_SIZE:
            # Its settings' default font size, from a configuration file.
            config = os.path.join(self.profile, "minibrowser.ini")
            with open(config, "w", encoding="utf-8") as f:
                f.write(f"[websettings]\ndefault-font-size={text}\n")
            options.add_argument(f"--config={config}")
        # What the driver and MiniBrowser write, where a crash of the web
        # process is told.
        self.log = os.path.join(self.profile, "driver.log")
        with warnings.catch_warnings():
            # Selenium's WebKitGTK client still passes the capabilities the old way.
            warnings.simplefilter("ignore", DeprecationWarning)
            self.driver = webdriver.WebKitGTK(
                executable_path=shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver",
                options=options,
                service_log_path=self.log,
                # One connection for every request: the driver keeps each
                # closed one's socket, and stops at the descriptor limit.
                keep_alive=True,
            )
        self.version = self.driver.capabilities.get("browserVersion", "")
        self.frame = None  # (width, height) of the iframe the page is in
        self.server = None
        self.set_viewport(width, height)

    def _chrome_height(self):
        self.driver.switch_to.default_content()
        outer = self.driver.get_window_size()["height"]
        return outer - self.driver.execute_script("return innerHeight")

    def set_viewport(self, width, height):
        if width >= self.min_width:
            self.frame = None
            self.driver.set_window_size(width, height + self._chrome_height())
            # With no window manager the window takes its size a little
            # later: a page laid out before then would be clicked wrongly.
            end = time.monotonic() + 5
            while (
                self.driver.execute_script("return [innerWidth, innerHeight]") != [width, height]
                and time.monotonic() < end
            ):
                time.sleep(0.02)
        else:
            self.frame = (width, height)
            self.driver.set_window_size(self.min_width + 20, height + 20 + self._chrome_height())

    def get(self, url):
        if self.frame and url == "about:blank":
            return  # the next page is a document of its own in a new frame anyway
        if self.frame:
            # The page in an iframe of the viewport's size at the window's
            # top left corner, so that the page's and the window's
            # coordinates are the same. Both come from one server on
            # 127.0.0.1: a frame of another origin gets no autofocus.
            if not url.startswith("file://"):
                raise ValueError(f"a narrow WebKit viewport shows only files, not {url}")
            path, hash_, fragment = url[len("file://") :].partition("#")
            folder, name = os.path.split(urllib.parse.unquote(path))
            source = html.escape(urllib.parse.quote(name) + hash_ + fragment)
            width, height = self.frame
            wrapper = (
                f'<!DOCTYPE html><html><body style="margin:0">'
                f'<iframe src="{source}" style="border:0;display:block;'
                f'width:{width}px;height:{height}px"></iframe></body></html>'
            )
            self.driver.switch_to.default_content()
            super().get(self._serve(folder, wrapper) + "/.viewport.html")
            self.driver.switch_to.frame(0)
        else:
            super().get(url)
        # WebKitWebDriver's wheel scrolls nothing in a document loaded after
        # the one it first scrolled, until the input state is released (no
        # key or button is held between actions here).
        self.driver.execute("clearActionState")
        self.driver.execute_script(NOTE_PROBLEMS)

    def mouse(self, *steps):
        """The driver's wheel scrolls the page from where the last wheel left
        it, not from where the page's own script put it (what a link carries
        brought into sight): its scrolling is the page's own scrollBy here,
        the rest trusted input."""
        for wheel, run in itertools.groupby(steps, lambda step: step[0] == "wheel"):
            if wheel:
                for _, distance in run:
                    self.driver.execute_script("scrollBy(0, arguments[0])", distance)
            else:
                super().mouse(*run)

    def _serve(self, folder, wrapper):
        """The folder served on 127.0.0.1, with /.viewport.html the wrapper;
        its address."""
        if self.server:
            self.server.stop()
        self.server = server.Server(folder, extra={"/.viewport.html": wrapper})
        return self.server.address

    # What MiniBrowser warns of a web process that ended.
    CRASHED = "WebProcess CRASHED"

    def crash(self, error):
        def said():
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [line.strip() for line in f if self.CRASHED in line]

        # MiniBrowser may write it a little after the driver has answered.
        end = time.monotonic() + 2
        while not (lines := said()) and time.monotonic() < end:
            time.sleep(0.05)
        return lines[-1] if lines else None

    def console(self):
        return self.problems()

    def quit(self):
        if self.server:
            self.server.stop()
        super().quit()


class Firefox(_Browser):
    """Firefox ESR headless, through its own BiDi agent: no geckodriver. Focus
    and blur events fire in headless Firefox only with focusmanager.testmode
    and in a tab the driver created and activated."""

    name = "firefox"
    page_process = "content process"

    PREFS = {
        "focusmanager.testmode": True,
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.normandy.enabled": False,
        "messaging-system.rsexperimentloader.enabled": False,
        "services.settings.server": "http://127.0.0.1:9/",  # nothing to fetch
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "browser.safebrowsing.update.enabled": False,
        "extensions.update.enabled": False,
        # No icon fetches for the tab and its menus: Firefox asks for a page's
        # linked icons itself, through its worker, after every load, and a
        # navigation a few ms later cancels the fetch and logs an
        # "interception" error into the page's console. The tests fetch the
        # icons themselves.
        "browser.chrome.site_icons": False,
        "layout.css.devPixelsPerPx": "1.0",
        # Its clock to the microsecond, as Chromium's, not rounded to 1 ms.
        "privacy.reduceTimerPrecision": False,
    }

    def __init__(self, width, height, dark, text):
        super().__init__()
        prefs = dict(self.PREFS)
        if dark:
            prefs["layout.css.prefers-color-scheme.content-override"] = 0
        if text != TEXT_SIZE:
            prefs["font.size.variable.x-western"] = text
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in prefs.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        binary = (
            os.environ.get("WL_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox")
        )
        if not binary:
            raise RuntimeError("no firefox-esr on PATH (or set WL_FIREFOX)")
        self.process = subprocess.Popen(
            [
                binary,
                "--headless",
                "--no-remote",
                "--profile",
                self.profile,
                "--remote-debugging-port=0",
                "about:blank",
            ],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        url = None
        end = time.monotonic() + 60
        while url is None and time.monotonic() < end:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            url = found and found.group(1)
        if not url:
            self.process.kill()
            raise RuntimeError("Firefox did not start its BiDi agent")
        # Keep reading what Firefox writes, so that it never blocks on it;
        # its last lines tell of a content process that crashed.
        self.said = collections.deque(maxlen=40)
        self.reader = threading.Thread(
            target=lambda: self.said.extend(self.process.stderr), daemon=True
        )
        self.reader.start()
        self.bidi = Bidi(url + "/session")
        session = self.bidi.send("session.new", {"capabilities": {}})
        self.version = session["capabilities"].get("browserVersion", "")
        self.context = self.bidi.send("browsingContext.create", {"type": "tab"})["context"]
        self.bidi.send("browsingContext.activate", {"context": self.context})
        self.bidi.send(
            "script.addPreloadScript", {"functionDeclaration": f"() => {{ {NOTE_PROBLEMS} }}"}
        )
        self.bidi.send("session.subscribe", {"events": ["log.entryAdded"]})
        self.set_viewport(width, height)

    def crash(self, error):
        # Firefox warns "process N exited on signal S" of a content process
        # that crashed.
        crashes = [line.strip() for line in list(self.said) if "exited on signal" in line]
        return crashes[-1] if crashes else None

    def get(self, url):
        try:
            self.bidi.send(
                "browsingContext.navigate",
                {"context": self.context, "url": url, "wait": "complete"},
                timeout=self.load_limit,
            )
        except concurrent.futures.TimeoutError as error:
            raise LoadTimeout(f"{url} did not load within {self.load_limit} s") from error

    def close_page(self):
        # Firefox keeps a page left for another in its back-forward cache,
        # alive (and its service worker's client) until evicted: the tab
        # itself is closed, and a new one takes its place.
        closed = self.context
        self.context = self.bidi.send("browsingContext.create", {"type": "tab"})["context"]
        self.bidi.send("browsingContext.activate", {"context": self.context})
        self.bidi.send("browsingContext.close", {"context": closed})
        self.set_viewport(*self.viewport)

    def script(self, body, *args):
        answer = self.bidi.send(
            "script.callFunction",
            {
                "functionDeclaration": f"function() {{ {body}\n}}",
                "target": {"context": self.context},
                "arguments": [to_bidi(a) for a in args],
                "awaitPromise": True,
                "resultOwnership": "none",
                "serializationOptions": {"maxObjectDepth": 20},
            },
        )
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise BidiError(f"the script threw: {details.get('text')}")
        return from_bidi(answer["result"])

    def _perform(self, sources):
        self.bidi.send("input.performActions", {"context": self.context, "actions": sources})

    @property
    def title(self):
        return self.script("return document.title")

    def console(self):
        return [
            f"{e['level']}: {e.get('text')}"
            for e in self.bidi.take_events("log.entryAdded")
            if e.get("level") in ("warn", "error")
        ]

    def screenshot(self, selector=None):
        params = {"context": self.context}
        if selector is not None:
            x, y, width, height = self._box(selector)
            params["clip"] = {"type": "box", "x": x, "y": y, "width": width, "height": height}
        return picture(
            base64.b64decode(self.bidi.send("browsingContext.captureScreenshot", params)["data"])
        )

    def set_viewport(self, width, height):
        self.viewport = (width, height)
        self.bidi.send(
            "browsingContext.setViewport",
            {"context": self.context, "viewport": {"width": width, "height": height}},
        )

    def quit(self):
        try:
            self.bidi.send("session.end", {}, timeout=10)
        except Exception:
            pass
        self.bidi.close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.reader.join(5)
        self.process.stderr.close()
        super().quit()
