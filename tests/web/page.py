"""build/web/wavelength.html in one tab of a browser engine (engines.py), in
the words of a person who uses it: enter a frequency, click, drag, paste,
answer the message, press keys; and what it shows. Input is trusted: keys
and a mouse, or, on Chromium's emulated phone, a finger."""

import math
import os
import re
import time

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
        controls = re.findall(
            r'^\s*CONTROL "([^"]*)", (\w+), "\w+", [^,]+, (\d+), (\d+), (\d+), (\d+)',
            script.read(),
            re.MULTILINE,
        )
    return [
        (text if name == "IDC_STATIC" else str(IDS[name]), *map(int, rect))
        for text, name, *rect in controls
    ]


IDS = _identifiers()
FREQ = [IDS[f"IDC_FREQ_{m}"] for m in range(1, 9)]
LENGTH = [IDS[f"IDC_{part}_{m}"] for m in range(1, 9) for part in ("FULL", "HALF", "QUARTER")]
TOGGLES = [IDS[n] for n in ("IDC_FEET", "IDC_INCHES", "IDC_METERS", "IDC_CENTIMETERS", "IDC_DELAY")]
SLIDER = IDS["IDC_SLIDER"]
RANGE_CAPTION = "Invalid Frequency"
PHONE = (360, 740)  # the phone the touch tests and the phone's screenshot use


def start_browser(engine=None, width=800, height=600, network_log=False, dark=False):
    """A browser of the engine (WL_ENGINE, else Chromium): engines.py."""
    return engines.start_browser(engine, width, height, network_log, dark)


def wait_until(condition, timeout=5.0):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.005)


def control(id_):
    """The selector of a control by its identifier."""
    return f'[data-control="{id_}"]'


THUMB = f'{control(SLIDER)} [data-part="thumb"]'
OK = "#message-ok"

# What axe-core checks: WCAG 2.0, 2.1 and 2.2 at levels A and AA (the 2.2
# tag brings target-size), and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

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

# Every control of the dialog in document order: its identifier (a static's
# text), its place in the dialog (px) and its template rectangle (the --x,
# --y, --w and --h the style places it by).
_LAYOUT = """
const d = document.getElementById('dialog').getBoundingClientRect();
return [...document.querySelectorAll('#dialog [data-control]')].map((e) => {
  const r = e.getBoundingClientRect(), s = getComputedStyle(e);
  return [e.dataset.control === '-1' ? e.textContent : e.dataset.control,
          r.left - d.left, r.top - d.top, r.width, r.height,
          ...['--x', '--y', '--w', '--h'].map((p) => Number(s.getPropertyValue(p)))];
});
"""

# What the page shows of its fit at a viewport width: controls beyond it
# (the device's, less a scroll bar: a page too wide for the screen widens
# the layout viewport instead), text cut off in a box or a static, text
# under 12 px, and targets under the pointer's minimum (44 px for a finger,
# else 24 px).
_FIT = """
const vw = Math.min(arguments[0], document.documentElement.clientWidth);
const target = matchMedia('(pointer: coarse)').matches ? 44 : 24;
const name = (e) => e.dataset.control && e.dataset.control !== '-1' ? e.dataset.control
    : e.id || e.dataset.part || e.textContent.trim();
const thumb = document.querySelector('[data-part=thumb]');
const shown = (e) => e.checkVisibility();
const out = {width: vw, scrollWidth: document.documentElement.scrollWidth, target: target,
             outside: [], clipped: [], small: [], tiny: []};
const all = (selector) => [...document.querySelectorAll(selector)];
for (const e of [...all('[data-control]'), thumb, ...all('.message')].filter(shown)) {
  const r = e.getBoundingClientRect();
  if (r.left < 0 || r.right > vw) out.outside.push(`${name(e)} at ${r.left}..${r.right}`);
}
for (const e of all('input, button, .heading, .label, .caption, #message-text').filter(shown)) {
  if (e.scrollWidth > e.clientWidth) {
    const text = e.value || e.textContent;
    out.clipped.push(`${name(e)} "${text}": ${e.scrollWidth} px in ${e.clientWidth}`);
  }
}
const targets = [...all('input, button, [role=slider], [role=alertdialog] button'), thumb];
for (const e of targets.filter(shown)) {
  const r = e.getBoundingClientRect();
  if (r.width < target || r.height < target) out.small.push(`${name(e)} ${r.width} x ${r.height}`);
}
for (const e of all('body *').filter(shown)) {
  const own = e instanceof HTMLInputElement ? e.value
      : [...e.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent).join('').trim();
  const size = parseFloat(getComputedStyle(e).fontSize);
  if (own && size < 12) out.tiny.push(`${name(e)} ${size} px`);
}
return out;
"""


class Page:
    """The page in one browser tab, opened afresh by open(). With touch, its
    clicks and drags are made with a finger, and a control off the screen is
    first scrolled to, as a person swipes."""

    def __init__(self, browser, path, touch=False):
        self.browser = browser
        self.url = path if "://" in path else "file://" + os.path.abspath(path)
        self.touch = touch

    def open(self, url=None):
        """Opens the page (at that address, else its own) as a new document
        and waits for its start: the program ready, the focus on the slider."""
        self.browser.get(url or self.url)
        started = wait_until(self.started, 10)
        if not started:
            raise AssertionError(
                "the page did not start (with the focus on the slider) within 10 s"
            )

    def open_fresh(self, url):
        """Opens the address as a new document, even where it differs from
        the one shown only in its fragment (which would not load it again)."""
        self.browser.get("about:blank")
        self.open(url)

    def address(self):
        return self.script("return location.href")

    def change_address_by_hand(self, fragment):
        """As a person edits the address's fragment: a new history entry and
        a hashchange, no new document."""
        self.script("location.hash = arguments[0]", fragment)

    def injected(self):
        """What a script the test tried to inject into the page noted, if it ran."""
        return self.script("return document.documentElement.dataset.injected || null")

    def forget_violations(self):
        self.script("window.wlViolations = []")

    def history_length(self):
        return self.script("return history.length")

    def program_started(self):
        """Whether the page's program has started (with the first event it
        handles, or at once for an address with a fragment)."""
        return self.script("return 'programAt' in document.documentElement.dataset")

    def started(self):
        return self.script(
            "return document.documentElement.dataset.ready === 'true' &&"
            " document.activeElement.matches('[autofocus]')"
        )

    def script(self, body, *args):
        return self.browser.script(body, *args)

    # --- what it shows -----------------------------------------------------

    def shown(self):
        """The 32 texts, the slider's position, the pressed toggles, the
        focused control (0 for none) and the range message, if it is up."""
        return self.script(_SHOWN, FREQ, LENGTH, TOGGLES, SLIDER)

    def text(self, id_):
        shown = self.shown()
        return shown["freq"][FREQ.index(id_)] if id_ in FREQ else shown["length"][LENGTH.index(id_)]

    def title(self):
        return self.browser.title

    def rect(self, selector):
        x, y, width, height = self.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];",
            selector,
        )
        return {"x": x, "y": y, "width": width, "height": height}

    def layout(self):
        """Every control in document order: (identifier or a static's text,
        left, top, width, height in px from the dialog's corner, then its
        template rectangle x, y, width, height in dialog units); and the
        page's scale."""
        scale = self.script(
            "return getComputedStyle(document.documentElement).getPropertyValue('--scale')"
        )
        return self.script(_LAYOUT), float(scale)

    def thumbs(self):
        return self.script("return document.querySelectorAll(arguments[0]).length", THUMB)

    def accessible_names(self):
        """The names the boxes are given, in document order."""
        return self.script(
            "return [...document.querySelectorAll('#dialog input')].map((e) =>"
            " e.getAttribute('aria-labelledby').split(' ').map((id) =>"
            " document.getElementById(id).textContent).join(' '));"
        )

    def message_box(self):
        """The range message as assistive technology sees it: modal or not,
        its name, its description and the focused element's id."""
        return self.script(
            "const b = document.querySelector('[role=alertdialog]');"
            " return [b.getAttribute('aria-modal'),"
            " document.getElementById(b.getAttribute('aria-labelledby')).textContent,"
            " document.getElementById(b.getAttribute('aria-describedby')).textContent,"
            " document.activeElement.id];"
        )

    def message_rect(self):
        return self.rect("[role=alertdialog]")

    def selection(self):
        """The focused box's selection: [start, end]."""
        return self.script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd];"
        )

    def selected_text(self):
        return self.script("return getSelection().toString()")

    def keypads(self):
        """The keypad each frequency box asks a phone for."""
        return self.script(
            "return [...document.querySelectorAll('.entry')].map((e) => e.inputMode);"
        )

    def touch_actions(self):
        """What a touch may do on the page and on the slider."""
        return self.script(
            "return [':root', '.slider'].map((s) =>"
            " getComputedStyle(document.querySelector(s)).touchAction);"
        )

    def fit(self, width):
        """What does not fit a viewport that wide (see _FIT)."""
        return self.script(_FIT, width)

    def colours(self):
        """The dialog's face, a box's background and a box's text, as CSS colours."""
        return self.script(
            "const c = (s, p) => getComputedStyle(document.querySelector(s))[p];"
            "return [c('.window', 'backgroundColor'), c('.entry', 'backgroundColor'),"
            " c('.entry', 'color')];"
        )

    def picture(self, selector=None):
        """A picture of the element (Pillow), or of the viewport."""
        return self.browser.screenshot(selector)

    def thumb_extent(self):
        """Where the thumb is drawn in the slider: [left, width] in px."""
        return self.script(
            "const t = document.querySelector(arguments[0]); return [t.offsetLeft, t.offsetWidth];",
            THUMB,
        )

    def geometry(self):
        """The slider's width, channel ends and thumb width, in pixels."""
        return self.script(
            "const s = document.querySelector(arguments[0]);"
            " const ch = s.querySelector('[data-part=channel]');"
            " const th = s.querySelector('[data-part=thumb]');"
            " return [s.offsetWidth, ch.offsetLeft, ch.offsetLeft + ch.offsetWidth,"
            " th.offsetWidth];",
            control(SLIDER),
        )

    def axe_violations(self, axe_path):
        """axe-core's violations on the page as it is now, one line each."""
        with open(axe_path, encoding="utf-8") as f:
            self.script(f.read())
        return self.script(
            "return axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then((r) =>"
            " r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))"
            ".join(', ')));",
            AXE_TAGS,
        )

    # --- input -------------------------------------------------------------

    def press(self, *keys):
        """Presses the keys in turn: "tab", "shift+tab", "page-down", ..."""
        self.browser.keys(*keys)

    def type_text(self, text):
        self.browser.type(text)

    def enter(self, id_, text):
        """Types a new entry into the box as a person does: a click, then End
        and Backspace empty it; a tap selects its text, which typing replaces."""
        self.click(id_)
        if not self.touch:
            self.clear_focused(len(self.text(id_)))
        self.type_text(text)

    def clear_focused(self, length):
        """End, then Backspace over the length characters before it."""
        self.press("end", *["backspace"] * length)

    def copy(self, text):
        """Puts the text on the clipboard as a person does: selected in a text
        area of the test's, outside the dialog, and Ctrl+C."""
        self.browser.script(
            "const t = document.createElement('textarea'); t.value = arguments[0];"
            " document.body.append(t); t.select(); window.wlClipboard = t;",
            text,
        )
        self.press("control+c")
        self.browser.script("window.wlClipboard.remove()")

    def paste(self):
        """Ctrl+V into the focused box."""
        self.press("control+v")

    def click_at(self, x, y):
        if self.touch:
            self.browser.touch(("down", x, y), "up")
        else:
            self.browser.mouse(("move", x, y), "down", "up")

    def click_element(self, selector):
        r = self.reveal(selector)
        self.click_at(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def click(self, id_):
        self.click_element(control(id_))

    def click_label(self, row):
        """A click on a row's label: on the dialog's face, beside the controls."""
        self.click_element(f"#row-{row}")

    def click_heading(self):
        """A click on the first column heading: on the dialog's face too."""
        self.click_element(".heading")

    def click_slider_beside_thumb(self, inset):
        """A click on the slider's channel, inset px from its right end."""
        r = self.rect(control(SLIDER))
        self.click_at(r["x"] + r["width"] - inset, r["y"] + r["height"] / 2)

    def answer_message(self):
        self.click_element(OK)

    def give_clicked_buttons_no_focus(self):
        """Safari's rule, in any engine: a press on a button leaves the focus
        where it was (its default prevented)."""
        self.browser.script(
            "addEventListener('mousedown', (e) => e.target.closest('button') &&"
            " e.preventDefault(), true)"
        )

    def thumb_centre(self):
        r = self.reveal(THUMB)
        return int(r["x"] + r["width"] / 2), int(r["y"] + r["height"] / 2)

    def slider_left(self):
        return self.rect(control(SLIDER))["x"]

    def reachable_x(self, x):
        """The slider pixel nearest x that a pointer inside the viewport can reach."""
        left = self.slider_left()
        width = self.browser.script("return innerWidth")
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
        else:
            self.browser.mouse(
                ("move", *from_point), "down", *[("move", *point) for point in path], "up"
            )

    def swipe(self, distance):
        """Scrolls the page by about distance px, as a finger that swipes up
        along the left edge, beside the controls, and stops before it lifts
        (no fling); with a mouse, by the wheel."""
        if not self.touch:
            self.browser.mouse(("wheel", distance))
            return
        x, y = 2, self.browser.script("return innerHeight") * 3 // 4
        self._finger([(x, y - distance * i / 10) for i in range(11)])

    def _finger(self, path):
        """A finger that lands on the first point, moves through the rest a
        frame apart, and rests on the last before it lifts: with no speed
        left, a drag does not fling, and a fling's end does not swallow the
        next tap."""
        frame = 0.016
        self.browser.touch(
            ("down", *path[0], 0),
            *[("move", *point, frame * i) for i, point in enumerate(path[1:], 1)],
            ("move", *path[-1], frame * len(path) + 0.2),
            ("up", frame * len(path) + 0.25),
        )

    def reveal(self, selector):
        """The element's rectangle once it is inside the viewport, swiped
        there if it was not."""
        height, scrolls = self.browser.script(
            "return [innerHeight, document.documentElement.scrollHeight > innerHeight]"
        )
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

    # --- the page as an installed app ----------------------------------------

    def version(self):
        return self.script("return document.documentElement.dataset.version")

    def worker_controls(self):
        """Whether a service worker controls the page (within a bound)."""
        return wait_until(lambda: self.script("return !!navigator.serviceWorker.controller"), 10)

    def workers_registered(self):
        return self.script(
            "return navigator.serviceWorker ? navigator.serviceWorker.getRegistrations()"
            ".then((r) => r.length, () => 0) : 0;"
        )

    def stores(self):
        return self.script("return caches.keys()")

    def workers(self, scope=None):
        """The states of the registration's workers (of the page's own, or
        of that scope from a page outside it): active, waiting, installing,
        each a state or None, and whether the active one controls the page."""
        return self.script(
            "const scope = arguments[0] || location.href;"
            "return navigator.serviceWorker.getRegistration(scope).then((r) => r ? {"
            "  active: r.active && r.active.state, waiting: r.waiting && r.waiting.state,"
            "  installing: r.installing && r.installing.state,"
            "  controls: !!r.active && navigator.serviceWorker.controller === r.active"
            "} : null)",
            scope,
        )

    def linked(self, rel):
        """The address of the <link rel=...>, or None."""
        return self.script(
            "const l = document.querySelector(`link[rel=${arguments[0]}]`); return l && l.href",
            rel,
        )

    def fetched(self):
        """The addresses the page fetched, by its own record."""
        return self.script("return performance.getEntriesByType('resource').map((e) => e.name)")

    def style_of_dialog(self, property_):
        return self.script(
            "return getComputedStyle(document.getElementById('dialog'))[arguments[0]]", property_
        )
