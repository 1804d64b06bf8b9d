"""Drives build/web/wavelength.html in a browser engine (engines.py:
Chromium, Firefox or WebKit) as a person would: trusted keyboard and mouse
input into the page's controls, or, on Chromium's emulated phone, trusted
touches (CDP Input.dispatchTouchEvent); then reads what the page shows.
Every check says what it expected and what it saw."""
import contextlib
import functools
import json
import math
import os
import re
import struct
import subprocess
import threading
import time
import zlib

import engines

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

# WebDriver's key values (its table of keys without a character).
KEYS = {
    "tab": "\ue004", "left": "\ue012", "right": "\ue014", "up": "\ue013", "down": "\ue015",
    "home": "\ue011", "end": "\ue010", "page-up": "\ue00e", "page-down": "\ue00f",
    "enter": "\ue007", "escape": "\ue00c", "space": " ", "backspace": "\ue003",
    "shift": "\ue008", "control": "\ue009",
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
        self.process = subprocess.Popen([tool, "soak", str(seed), str(slider_width)], encoding="utf-8",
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


# The engine the tests run in, and what only Chromium's driver can do here:
# trusted touches, device emulation (mobile, forced colours), CDP.
ENGINE = os.environ.get("WL_ENGINE", "chromium")
CHROMIUM_ONLY = (f"{ENGINE}: needs Chromium's CDP (touch, device emulation), which this"
                 " engine's driver does not offer")


def start_browser(engine=None, width=800, height=600, network_log=False, dark=False):
    """A browser of the engine (WL_ENGINE, else Chromium): engines.py."""
    return engines.start_browser(engine, width, height, network_log, dark)


def stop_browser(browser):
    browser.quit()


def requests(browser):
    """The addresses the tab asked for since the last call (Chromium with
    network_log: its performance log)."""
    events = (json.loads(entry["message"])["message"] for entry in browser.driver.get_log("performance"))
    return [e["params"]["request"]["url"] for e in events if e["method"] == "Network.requestWillBeSent"]


def violations(browser):
    """What the page's content security policy has blocked since it opened."""
    return browser.violations()


def emulate(browser, width, height, touch, scheme="light", forced_colors=False):
    """Makes Chromium's tab a device of that size: with touch, a phone or
    tablet (mobile viewport, a coarse pointer and touch events); the colour
    scheme and high contrast as the system would set them."""
    browser.cdp("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    browser.cdp("Emulation.setTouchEmulationEnabled", {
        "enabled": touch, "maxTouchPoints": 5 if touch else 1})
    browser.cdp("Emulation.setEmulatedMedia", {"features": [
        {"name": "prefers-color-scheme", "value": scheme},
        {"name": "forced-colors", "value": "active" if forced_colors else "none"}]})


def console(browser):
    """What the page wrote to the console since the last call, warnings and
    errors only (in WebKit, whose driver gives no console, the errors the
    page noted)."""
    return browser.console()


# What axe-core checks: WCAG 2.0, 2.1 and 2.2 at levels A and AA (the 2.2
# tag brings target-size), and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]


def axe_violations(browser, axe_path):
    """axe-core's violations on the page as it is now, one line each."""
    with open(axe_path, encoding="utf-8") as f:
        browser.script(f.read())
    return browser.script(
        "return axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then((r) =>"
        " r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))"
        ".join(', ')));", AXE_TAGS)


@contextlib.contextmanager
def serve(directory, port=0):
    """A static server of the folder on 127.0.0.1, on that port or a free
    one, for as long as the block runs; yields its address,
    "http://127.0.0.1:PORT"."""
    server = engines.QuietServer(("127.0.0.1", port),
                                 functools.partial(engines.QuietHandler, directory=directory))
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


def keys(*values):
    """One keyboard source: each key pressed and released in turn, or a
    (modifier, key) pair pressed together."""
    actions = []
    for value in values:
        held, key = value if isinstance(value, tuple) else (None, value)
        if held:
            actions.append({"type": "keyDown", "value": held})
        actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        if held:
            actions.append({"type": "keyUp", "value": held})
    return [{"type": "key", "id": "keyboard", "actions": actions}]


def mouse(*steps):
    """One mouse source: ("move", x, y), ("down",) and ("up",) steps."""
    actions = []
    for step in steps:
        if step[0] == "move":
            actions.append({"type": "pointerMove", "x": int(step[1]), "y": int(step[2]),
                            "duration": 0, "origin": "viewport"})
        else:
            actions.append({"type": "pointer" + step[0].title(), "button": 0})
    return [{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": actions}]


def control(id_):
    """The selector of a control by its identifier."""
    return f'[data-control="{id_}"]'


THUMB = f'{control(SLIDER)} [data-part="thumb"]'
OK = "#message-ok"


class Page:
    """The page in one browser tab, opened afresh by open(). With touch, its
    clicks and drags are made with a finger, and a control off the screen is
    first scrolled to, as a person swipes. Elements are named by selectors."""

    def __init__(self, browser, path, touch=False):
        self.browser = browser
        self.url = path if "://" in path else "file://" + os.path.abspath(path)
        self.touch = touch

    def open(self):
        self.browser.get(self.url)
        if not wait_until(lambda: self.browser.script(
                "return document.documentElement.dataset.ready === 'true' &&"
                " document.activeElement.matches('[autofocus]')"), 10):
            raise AssertionError("the page did not start (with the focus on the slider) within 10 s")

    def script(self, body, *args):
        return self.browser.script(body, *args)

    def control(self, id_):
        return control(id_)

    def shown(self):
        return self.script(_SHOWN, FREQ, LENGTH, TOGGLES, SLIDER)

    def rect(self, selector):
        return self.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return {x: r.left, y: r.top, width: r.width, height: r.height};", selector)

    # --- input --------------------------------------------------------------

    def key(self, name, shift=False):
        self.browser.perform(keys((KEYS["shift"], KEYS[name]) if shift else KEYS[name]))

    def type_text(self, text):
        if text:
            self.browser.perform(keys(*text))

    def enter(self, id_, text):
        """Types a new entry into the box as a person does: a click, then End
        and Backspace empty it; a tap selects its text, which typing replaces."""
        self.click(id_)
        if not self.touch:
            self.clear_focused(len(self.shown()["freq"][FREQ.index(id_)]))
        self.type_text(text)

    def clear_focused(self, length):
        self.browser.perform(keys(KEYS["end"], *[KEYS["backspace"]] * length))

    def click_at(self, x, y):
        if self.touch:
            self._touches("touchStart", [(x, y)])
            self._touches("touchEnd", [])
            return
        self.browser.perform(mouse(("move", x, y), ("down",), ("up",)))

    def click_element(self, selector):
        r = self.reveal(selector)
        self.click_at(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def click(self, id_):
        self.click_element(control(id_))

    def thumb_centre(self):
        r = self.reveal(THUMB)
        return int(r["x"] + r["width"] / 2), int(r["y"] + r["height"] / 2)

    def slider_left(self):
        return self.rect(control(SLIDER))["x"]

    def reachable_x(self, x):
        """The slider pixel nearest x that a pointer inside the viewport can reach."""
        left = self.slider_left()
        width = self.script("return innerWidth")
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
        self.browser.perform(mouse(("move", *from_point), ("down",),
                                   *[("move", *point) for point in path], ("up",)))

    def _touches(self, kind, points, timestamp=None):
        event = {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]}
        if timestamp is not None:
            event["timestamp"] = timestamp
        self.browser.cdp("Input.dispatchTouchEvent", event)

    def swipe(self, distance):
        """Scrolls the page by about distance px, as a finger that swipes up
        along the left edge, beside the controls, and stops before it lifts
        (no fling); with a mouse, by the wheel."""
        if not self.touch:
            self.browser.perform([{"type": "wheel", "id": "wheel", "actions": [
                {"type": "scroll", "x": 0, "y": 0, "deltaX": 0, "deltaY": int(distance),
                 "duration": 0, "origin": "viewport"}]}])
            return
        x, y = 2, self.script("return innerHeight") * 3 // 4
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

    def reveal(self, selector):
        """The element's rectangle once it is inside the viewport, swiped
        there if it was not."""
        height, scrolls = self.script(
            "return [innerHeight, document.documentElement.scrollHeight > innerHeight]")
        # Keys that the controls leave to the page (Page Up on a toggle)
        # scroll it smoothly: a tap must wait for the page to stop.
        r = self._settled(selector) if scrolls else self.rect(selector)
        for _ in range(8):
            if r["y"] >= 0 and r["y"] + r["height"] <= height:
                break
            distance = r["y"] + r["height"] / 2 - height / 2
            self.swipe(max(min(distance, height / 2), -height / 2))
            r = self._settled(selector)
        return r

    def _settled(self, selector):
        """The element's rectangle once a scroll has stopped moving it."""
        last = None
        for _ in range(50):
            time.sleep(0.03)
            r = self.rect(selector)
            if r == last:
                break
            last = r
        return last

    def geometry(self):
        """The slider's width, channel ends and thumb width, in pixels."""
        return self.script(
            "const s = document.querySelector(arguments[0]), ch = s.querySelector('[data-part=channel]'),"
            " th = s.querySelector('[data-part=thumb]');"
            "return [s.offsetWidth, ch.offsetLeft, ch.offsetLeft + ch.offsetWidth, th.offsetWidth];",
            control(SLIDER))

    def answer_message(self):
        self.click_element(OK)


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
