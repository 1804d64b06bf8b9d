"""Drives build/web/wavelength.html in headless Chromium through WebDriver,
as a person would: trusted keyboard and mouse input into the page's controls,
or, on an emulated phone, trusted touches (CDP Input.dispatchTouchEvent);
then reads what the page shows. Every check says what it expected and what it
saw."""
import contextlib
import functools
import http.server
import json
import math
import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def _identifiers():
    """The control identifiers, from the header the resources and the code share."""
    ids = {}
    with open(os.path.join(ROOT, "res", "resource.h"), encoding="ascii") as header:
        for name, value in re.findall(r"#define (IDC_\w+) (\d+)", header.read()):
            ids[name] = int(value)
    return ids


def template_controls():
    """The dialog template's controls in template order, from the resource
    script: (identifier, or the text of a static, x, y, width, height) in
    dialog units."""
    with open(os.path.join(ROOT, "res", "wavelength.rc"), encoding="ascii") as script:
        controls = re.findall(r'^\s*CONTROL "([^"]*)", (\w+), "\w+", [^,]+, (\d+), (\d+), (\d+), (\d+)',
                              script.read(), re.MULTILINE)
    return [(text if name == "IDC_STATIC" else str(IDS[name]), *map(int, rect))
            for text, name, *rect in controls]


IDS = _identifiers()
FREQ = [IDS[f"IDC_FREQ_{m}"] for m in range(1, 9)]
LENGTH = [IDS[f"IDC_{part}_{m}"] for m in range(1, 9) for part in ("FULL", "HALF", "QUARTER")]
TOGGLES = [IDS[n] for n in ("IDC_FEET", "IDC_INCHES", "IDC_METERS", "IDC_CENTIMETERS", "IDC_DELAY")]
SLIDER = IDS["IDC_SLIDER"]
RANGE_CAPTION = "Invalid Frequency"
PHONE = (360, 740)  # the phone the touch tests and the phone's screenshot use

KEYS = {
    "tab": Keys.TAB, "left": Keys.ARROW_LEFT, "right": Keys.ARROW_RIGHT, "up": Keys.ARROW_UP,
    "down": Keys.ARROW_DOWN, "home": Keys.HOME, "end": Keys.END, "page-up": Keys.PAGE_UP,
    "page-down": Keys.PAGE_DOWN, "enter": Keys.ENTER, "escape": Keys.ESCAPE, "space": Keys.SPACE,
}

_SHOWN = """
const c = (id) => document.querySelector(`[data-control="${id}"]`);
const focused = document.activeElement;
return {
  freq: arguments[0].map((id) => c(id).value),
  length: arguments[1].map((id) => c(id).value),
  slider: Number(c(arguments[3]).getAttribute("aria-valuenow")),
  pressed: arguments[2].map((id) => c(id).getAttribute("aria-pressed") === "true"),
  focus: focused && focused.closest("#dialog") ? Number(focused.dataset.control || 0) : 0,
  message: document.getElementById("message").hidden ? null : {
    caption: document.getElementById("message-caption").textContent,
    text: document.getElementById("message-text").textContent,
  },
};
"""


class Model:
    """The shared model (expected_state_tool soak), spoken to line by line."""

    def __init__(self, tool, seed, slider_width):
        self.process = subprocess.Popen([tool, "soak", str(seed), str(slider_width)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        lines = []
        for line in self.process.stdout:
            line = line.rstrip("\n")
            if line == ".":
                break
            if line.startswith("error:"):
                raise RuntimeError(f"{command}: {line}")
            lines.append(line)
        return lines

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.process.stdout.close()


def chromium_path():
    """Chromium from a setting, or from PATH."""
    for candidate in (os.environ.get("WL_CHROMIUM"), shutil.which("chromium"),
                      shutil.which("chromium-browser"), shutil.which("google-chrome")):
        if candidate:
            return candidate
    raise RuntimeError("no chromium on PATH (or set WL_CHROMIUM)")


def start_browser(width=800, height=600, network_log=False):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    profile = tempfile.mkdtemp(prefix="wavelength-chromium.")
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}", "--force-device-scale-factor=1"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
    # The console and, if asked, the network's events (the performance log).
    logs = {"browser": "ALL", **({"performance": "ALL"} if network_log else {})}
    options.set_capability("goog:loggingPrefs", logs)
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.profile_dir = profile
    # Every page the tab opens notes what its content security policy blocks.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _NOTE_VIOLATIONS})
    return driver


_NOTE_VIOLATIONS = """
window.wlViolations = [];
document.addEventListener("securitypolicyviolation",
    (e) => window.wlViolations.push(`${e.effectiveDirective} blocked ${e.blockedURI || "inline"}`));
"""


def requests(driver):
    """The addresses the tab asked for since the last call (network_log)."""
    events = (json.loads(entry["message"])["message"] for entry in driver.get_log("performance"))
    return [e["params"]["request"]["url"] for e in events if e["method"] == "Network.requestWillBeSent"]


def violations(driver):
    """What the page's content security policy has blocked since it opened."""
    return driver.execute_script("return window.wlViolations || []")


def stop_browser(driver):
    profile = getattr(driver, "profile_dir", None)
    driver.quit()
    if profile:
        shutil.rmtree(profile, ignore_errors=True)


def emulate(driver, width, height, touch, scheme="light", forced_colors=False):
    """Makes the tab a device of that size: with touch, a phone or tablet
    (mobile viewport, a coarse pointer and touch events); the colour scheme
    and high contrast as the system would set them."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
        "enabled": touch, "maxTouchPoints": 5 if touch else 1})
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
        {"name": "prefers-color-scheme", "value": scheme},
        {"name": "forced-colors", "value": "active" if forced_colors else "none"}]})


def console(driver):
    """What the page wrote to the console since the last call, warnings and
    errors only."""
    return [f"{e['level']}: {e['message']}" for e in driver.get_log("browser")
            if e["level"] in ("WARNING", "SEVERE")]


# What axe-core checks: WCAG 2.0, 2.1 and 2.2 at levels A and AA (the 2.2
# tag brings target-size), and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]


def axe_violations(driver, axe_path):
    """axe-core's violations on the page as it is now, one line each."""
    with open(axe_path, encoding="utf-8") as f:
        driver.execute_script(f.read())
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then((r) =>"
        " done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))"
        ".join(', '))));", AXE_TAGS)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(directory, port=0):
    """A static server of the folder on 127.0.0.1, on that port or a free
    one, for as long as the block runs; yields its address,
    "http://127.0.0.1:PORT"."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(_QuietHandler, directory=directory))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}"
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


def png_pixels(data):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of (r, g, b)."""
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or kind not in (2, 6):
        raise ValueError(f"not an 8-bit RGB(A) PNG: depth {depth}, colour type {kind}")
    chunks, at = [], 8
    while at < len(data):
        length, name = struct.unpack(">I4s", data[at:at + 8])
        if name == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    size = 3 if kind == 2 else 4
    stride = width * size
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            up = previous[i]
            corner = previous[i - size] if i >= size else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * size:x * size + 3]) for x in range(width)])
        previous = line
    return rows


def wait_until(condition, timeout=5.0):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.005)


class Page:
    """The page in one browser tab, opened afresh by open(). With touch, its
    clicks and drags are made with a finger, and a control off the screen is
    first scrolled to, as a person swipes."""

    def __init__(self, driver, path, touch=False):
        self.driver = driver
        self.url = path if "://" in path else "file://" + os.path.abspath(path)
        self.touch = touch

    def open(self):
        self.driver.get(self.url)
        if not wait_until(lambda: self.driver.execute_script(
                "return document.documentElement.dataset.ready === 'true' &&"
                " document.activeElement.matches('[autofocus]')"), 10):
            raise AssertionError("the page did not start (with the focus on the slider) within 10 s")

    def control(self, id_):
        return self.driver.find_element("css selector", f'[data-control="{id_}"]')

    def shown(self):
        return self.driver.execute_script(_SHOWN, FREQ, LENGTH, TOGGLES, SLIDER)

    def rect(self, element):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return {x: r.left, y: r.top, width: r.width, height: r.height};", element)

    # --- input --------------------------------------------------------------

    def key(self, name, shift=False):
        chain = ActionChains(self.driver, duration=0)
        if shift:
            chain.key_down(Keys.SHIFT)
        chain.send_keys(KEYS[name])
        if shift:
            chain.key_up(Keys.SHIFT)
        chain.perform()

    def type_text(self, text):
        if text:
            ActionChains(self.driver, duration=0).send_keys(text).perform()

    def enter(self, id_, text):
        """Types a new entry into the box as a person does: a click, then End
        and Backspace empty it; a tap selects its text, which typing replaces."""
        self.click(id_)
        if not self.touch:
            self.clear_focused(len(self.shown()["freq"][FREQ.index(id_)]))
        self.type_text(text)

    def clear_focused(self, length):
        chain = ActionChains(self.driver, duration=0).send_keys(Keys.END)
        for _ in range(length):
            chain.send_keys(Keys.BACKSPACE)
        chain.perform()

    def click_at(self, x, y):
        if self.touch:
            self._touches("touchStart", [(x, y)])
            self._touches("touchEnd", [])
            return
        builder = ActionBuilder(self.driver, duration=0)
        builder.pointer_action.move_to_location(int(x), int(y))
        builder.pointer_action.pointer_down()
        builder.pointer_action.pointer_up()
        builder.perform()

    def click_element(self, element):
        r = self.reveal(element)
        self.click_at(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def click(self, id_):
        self.click_element(self.control(id_))

    def thumb(self):
        return self.control(SLIDER).find_element("css selector", '[data-part="thumb"]')

    def thumb_centre(self):
        r = self.reveal(self.thumb())
        return int(r["x"] + r["width"] / 2), int(r["y"] + r["height"] / 2)

    def slider_left(self):
        return self.rect(self.control(SLIDER))["x"]

    def reachable_x(self, x):
        """The slider pixel nearest x that a pointer inside the viewport can reach."""
        left = self.slider_left()
        width = self.driver.execute_script("return innerWidth")
        return min(max(x, math.ceil(-left)), math.floor(width - 1 - left))

    def drag(self, from_point, to_x, steps=8):
        """Presses on the point, moves to to_x in steps and lets go."""
        x0, y = from_point
        path = []
        if to_x == x0:
            # A drag back to where it began still moves, so the thumb
            # follows the pointer's place.
            x0 += 10
            path.append((x0, y))
        path += [(int(x0 + (to_x - x0) * i / steps), y) for i in range(1, steps + 1)]
        if self.touch:
            self._finger([from_point] + path)
            return
        builder = ActionBuilder(self.driver, duration=0)
        pointer = builder.pointer_action
        pointer.move_to_location(*from_point)
        pointer.pointer_down()
        for point in path:
            pointer.move_to_location(*point)
        pointer.pointer_up()
        builder.perform()

    def _touches(self, kind, points, timestamp=None):
        event = {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]}
        if timestamp is not None:
            event["timestamp"] = timestamp
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", event)

    def swipe(self, distance):
        """Scrolls the page by about distance px, as a finger that swipes up
        along the left edge, beside the controls, and stops before it lifts
        (no fling)."""
        if not self.touch:
            ActionChains(self.driver).scroll_by_amount(0, int(distance)).perform()
            return
        x, y = 2, self.driver.execute_script("return innerHeight") * 3 // 4
        self._finger([(x, y - distance * i / 10) for i in range(11)])

    def _finger(self, path):
        """A finger that lands on the first point, moves through the rest a
        frame apart, and rests on the last before it lifts: with no speed
        left, a drag does not fling, and a fling's end does not swallow the
        next tap."""
        now = time.time()
        self._touches("touchStart", [path[0]], now)
        for i, point in enumerate(path[1:], 1):
            self._touches("touchMove", [point], now + 0.016 * i)
        self._touches("touchMove", [path[-1]], now + 0.016 * len(path) + 0.2)
        self._touches("touchEnd", [], now + 0.016 * len(path) + 0.25)

    def reveal(self, element):
        """The element's rectangle once it is inside the viewport, swiped
        there if it was not."""
        height, scrolls = self.driver.execute_script(
            "return [innerHeight, document.documentElement.scrollHeight > innerHeight]")
        # Keys that the controls leave to the page (Page Up on a toggle)
        # scroll it smoothly: a tap must wait for the page to stop.
        r = self._settled(element) if scrolls else self.rect(element)
        for _ in range(8):
            if r["y"] >= 0 and r["y"] + r["height"] <= height:
                break
            distance = r["y"] + r["height"] / 2 - height / 2
            self.swipe(max(min(distance, height / 2), -height / 2))
            r = self._settled(element)
        return r

    def _settled(self, element):
        """The element's rectangle once a scroll has stopped moving it."""
        last = None
        for _ in range(50):
            time.sleep(0.03)
            r = self.rect(element)
            if r == last:
                break
            last = r
        return last

    def geometry(self):
        """The slider's width, channel ends and thumb width, in pixels."""
        return self.driver.execute_script(
            "const s = arguments[0], ch = s.querySelector('[data-part=channel]'),"
            " th = s.querySelector('[data-part=thumb]');"
            "return [s.offsetWidth, ch.offsetLeft, ch.offsetLeft + ch.offsetWidth, th.offsetWidth];",
            self.control(SLIDER))

    def answer_message(self):
        self.click_element(self.driver.find_element("id", "message-ok"))


def outcome(model, page, action):
    """Tells the model that the action was done and waits (within a bound)
    for the page to show what the model expects: (the range message the
    model expects on the way, the expected state, the state seen)."""
    outcomes = [json.loads(o) for o in model.ask("outcomes " + action)]
    model.ask("take 0")
    expected = outcomes[0]["shown"]
    seen = wait_until(lambda: (lambda s: s if same(expected, s) else None)(page.shown()))
    return outcomes[0]["message"], expected, seen or page.shown()


def diff(expected, seen):
    """The fields of two shown states side by side, the differing ones marked."""
    lines = [f"    {'control':<14} {'expected':<22} shown"]

    def add(what, e, s):
        lines.append(f"  {'*' if e != s else ' '} {what:<14} {str(e)!r:<22} {str(s)!r}")

    for k, id_ in enumerate(FREQ):
        add(str(id_), expected["freq"][k], seen["freq"][k])
        for d in range(3):
            add(str(LENGTH[3 * k + d]), expected["length"][3 * k + d], seen["length"][3 * k + d])
    add("slider", expected["slider"], seen["slider"])
    for i, id_ in enumerate(TOGGLES):
        add(f"{id_} pressed", expected["pressed"][i], seen["pressed"][i])
    add("focus", expected["focus"], seen["focus"])
    return "\n".join(lines)


def one_line(shown):
    pressed = " ".join(str(t) for t, p in zip(TOGGLES, shown["pressed"]) if p)
    return (f"{','.join(shown['freq'])} | {shown['length'][0]} | slider {shown['slider']}"
            f" | pressed {pressed} | focus {shown['focus']}")


def same(expected, seen):
    return all(expected[k] == seen[k] for k in ("freq", "length", "slider", "pressed", "focus"))
