"""build/web/wavelength.html in one tab of a browser engine (engines.py), in
the words of a person who uses it: enter a frequency, click, drag, paste,
answer the message, press keys; and what it shows. Input is trusted: keys
and a mouse, or, on Chromium's emulated phone, a finger. What a person
does not see (styles, the accessibility tree, the app's workers) the tests
read through probes.py."""

import json
import math
import os
import re
import time

import dialog_template  # res/, on the PYTHONPATH
import engines

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The dialog template and the controls' identifiers as the page's build
# reads them.
RESOURCE_FACTS = os.path.join(ROOT, "build", "web", "resource_facts.json")
TEMPLATE = dialog_template.read(os.path.join(ROOT, "res", "wavelength.rc"), RESOURCE_FACTS)
IDS = dialog_template.identifiers(RESOURCE_FACTS, "res/resource.h", "page/page_controls.h")
FREQ = [IDS[f"IDC_FREQ_{m}"] for m in range(1, 9)]
LENGTH = [IDS[f"IDC_{part}_{m}"] for m in range(1, 9) for part in ("FULL", "HALF", "QUARTER")]
# What the page's build took from the program's headers.
FACTS_FILE = os.path.join(ROOT, "build", "web", "page_facts.json")
with open(FACTS_FILE, encoding="utf-8") as f:
    FACTS = json.load(f)
UNITS = FACTS["units"]
# The unit toggles, in unit order, which is the page's.
TOGGLES = [u["toggleId"] for u in UNITS]


def pressed_alone(name):
    """The toggles' states with the unit's alone pressed."""
    return [u["name"] == name for u in UNITS]


SLIDER = IDS["IDC_SLIDER"]
RANGE_CAPTION = "Invalid Frequency"
PHONE = (360, 740)  # the phone the touch tests and the phone's screenshot use


def start_state():
    """The start state as the build found the program writes it, as shown():
    the rows' frequencies, the pressed toggles and the slider."""
    with open(os.path.join(ROOT, "build", "web", "start_state.json"), encoding="utf-8") as f:
        state = json.load(f)
    return {
        "freq": [state["texts"][str(id_)] for id_ in FREQ],
        "pressed": [state["pressed"].get(str(id_), False) for id_ in TOGGLES],
        "slider": state["sliders"][str(SLIDER)]["position"],
    }


def start_browser(engine=None, width=800, height=600, network_log=False, dark=False, text=None):
    """A browser of the engine (WL_ENGINE, else Chromium): engines.py."""
    return engines.start_browser(
        engine, width, height, network_log, dark, text or engines.TEXT_SIZE
    )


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

# The room's air beneath the dialog: each box, and the toggles of its scale.
AIR_BOXES = {
    part: IDS[f"IDC_AIR_{part.upper()}"]
    for part in (
        "temperature",
        "humidity",
        "pressure",
        "speed",
        "samples",
        "distance",
        "other_distance",
    )
}
AIR_SAID = IDS["IDC_AIR_SAID"]
AIR_SUMMARY = "#air summary"

_SHOWN_IN_AIR = """
const c = (id) => document.querySelector(`[data-control="${id}"]`);
return {
  freq: arguments[0].map((id) => c(id).value),
  length: arguments[1].map((id) => c(id).value),
  samples: document.getElementById("dialog").hasAttribute("data-samples")
    ? arguments[1].map((id) => document.querySelector(`[data-samples-of="${id}"]`).textContent)
    : null,
  said: c(arguments[2]).textContent,
  boxes: arguments[3].map((id) => c(id).value),
  slider: Number(c(arguments[4]).getAttribute("aria-valuenow")),
  open: document.getElementById("air").open,
};
"""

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
        and waits for its start: the program ready, the focus on the slider,
        and its first frame, in which it measures what stays on a phone's
        screen (the dock, the headings)."""
        self.browser.get(url or self.url)
        started = wait_until(self.started, 10)
        if not started:
            raise AssertionError(
                "the page did not start (with the focus on the slider) within 10 s"
            )
        self.browser.script(
            "return new Promise((done) =>"
            " requestAnimationFrame(() => requestAnimationFrame(() => done(true))));"
        )

    def open_fresh(self, url):
        """Opens the address as a new document, even where it differs from
        the one shown only in its fragment (which would not load it again)."""
        self.browser.get("about:blank")
        self.open(url)

    def change_address_by_hand(self, fragment):
        """As a person edits the address's fragment: a new history entry and
        a hashchange, no new document."""
        self.browser.script("location.hash = arguments[0]", fragment)

    def started(self):
        # Firefox has been seen to answer a navigation before the new
        # document has its root element: that document has not started yet.
        return self.browser.script(
            "const root = document.documentElement, focused = document.activeElement;"
            " return !!root && root.dataset.ready === 'true' &&"
            " !!focused && focused.matches('[autofocus]')"
        )

    # --- what it shows -----------------------------------------------------

    def shown(self):
        """The 32 texts, the slider's position, the pressed toggles, the
        focused control (0 for none) and the range message, if it is up."""
        return self.browser.script(_SHOWN, FREQ, LENGTH, TOGGLES, SLIDER)

    def shown_in_air(self):
        """The rows' texts, the delays in samples beside them (None where
        none are shown), the line that says the air, the air's boxes, the
        slider, and whether the air is open."""
        return self.browser.script(
            _SHOWN_IN_AIR, FREQ, LENGTH, AIR_SAID, list(AIR_BOXES.values()), SLIDER
        )

    def text_of_output(self, id_):
        """What a control that is no box (an output, a static) says."""
        return self.browser.script(
            "return document.querySelector(arguments[0]).textContent", control(id_)
        )

    def text_of(self, id_):
        """What a box of the page's, the dialog's or the air's, holds."""
        return self.browser.script(
            "return document.querySelector(arguments[0]).value", control(id_)
        )

    def text(self, id_):
        shown = self.shown()
        return shown["freq"][FREQ.index(id_)] if id_ in FREQ else shown["length"][LENGTH.index(id_)]

    def title(self):
        return self.browser.title

    def address(self):
        return self.browser.script("return location.href")

    def where(self, selector):
        """Where the element is drawn in the viewport: x, y, width, height (px)."""
        x, y, width, height = self.browser.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];",
            selector,
        )
        return {"x": x, "y": y, "width": width, "height": height}

    def selection(self):
        """The focused box's selection: [start, end]."""
        return self.browser.script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd];"
        )

    def selected_text(self):
        return self.browser.script("return getSelection().toString()")

    def picture(self, selector=None):
        """A picture of the element (Pillow), or of the viewport."""
        return self.browser.screenshot(selector)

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
            self.clear_focused(len(self.text_of(id_)))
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
        r = self.where(control(SLIDER))
        self.click_at(r["x"] + r["width"] - inset, r["y"] + r["height"] / 2)

    def answer_message(self):
        self.click_element(OK)

    def open_air(self):
        """A click on the air's summary, which opens it where it is closed."""
        if not self.browser.script("return document.getElementById('air').open"):
            self.click_element(AIR_SUMMARY)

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
        return self.where(control(SLIDER))["x"]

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
        """The element's rectangle once it is inside the viewport and seen,
        not under what stays on the screen (a phone's dock of units and
        air), swiped there if it was not."""
        height, scrolls = self.browser.script(
            "return [innerHeight, document.documentElement.scrollHeight > innerHeight]"
        )
        # Keys that the controls leave to the page (Page Up on a toggle)
        # scroll it smoothly: a tap must wait for the page to stop.
        r = self._settled(selector) if scrolls else self.where(selector)
        for _ in range(8):
            if r["y"] >= 0 and r["y"] + r["height"] <= height and self.seen(selector, r):
                break
            distance = r["y"] + r["height"] / 2 - height / 2
            self.swipe(max(min(distance, height / 2), -height / 2))
            r = self._settled(selector)
        return r

    def seen(self, selector, r):
        """Whether the element's middle shows the element, not what covers it."""
        return self.browser.script(
            "const e = document.querySelector(arguments[0]);"
            "const at = document.elementFromPoint(arguments[1], arguments[2]);"
            "return !at || e.contains(at) || at.contains(e);",
            selector,
            r["x"] + r["width"] / 2,
            r["y"] + r["height"] / 2,
        )

    def _settled(self, selector):
        """The element's rectangle once a scroll has stopped moving it."""
        last = None
        for _ in range(50):
            time.sleep(0.03)
            r = self.where(selector)
            if r == last:
                break
            last = r
        return last
