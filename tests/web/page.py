"""Drives build/web/wavelength.html in headless Chromium through WebDriver,
as a person would: trusted keyboard and mouse input into the page's controls,
then reads what the page shows. Every check says what it expected and what it
saw."""
import os
import re
import shutil
import subprocess
import tempfile
import time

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


def chromium_path():
    """Chromium from a setting, or from PATH."""
    for candidate in (os.environ.get("WL_CHROMIUM"), shutil.which("chromium"),
                      shutil.which("chromium-browser"), shutil.which("google-chrome")):
        if candidate:
            return candidate
    raise RuntimeError("no chromium on PATH (or set WL_CHROMIUM)")


def start_browser(width=800, height=600):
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
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.profile_dir = profile
    return driver


def stop_browser(driver):
    profile = getattr(driver, "profile_dir", None)
    driver.quit()
    if profile:
        shutil.rmtree(profile, ignore_errors=True)


def wait_until(condition, timeout=5.0):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.005)


class Page:
    """The page in one browser tab, opened afresh by open()."""

    def __init__(self, driver, path):
        self.driver = driver
        self.url = "file://" + os.path.abspath(path)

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

    def clear_focused(self, length):
        chain = ActionChains(self.driver, duration=0).send_keys(Keys.END)
        for _ in range(length):
            chain.send_keys(Keys.BACKSPACE)
        chain.perform()

    def click_at(self, x, y):
        builder = ActionBuilder(self.driver, duration=0)
        builder.pointer_action.move_to_location(int(x), int(y))
        builder.pointer_action.pointer_down()
        builder.pointer_action.pointer_up()
        builder.perform()

    def click_element(self, element):
        r = self.rect(element)
        self.click_at(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def click(self, id_):
        self.click_element(self.control(id_))

    def thumb_centre(self):
        r = self.rect(self.control(SLIDER).find_element("css selector", '[data-part="thumb"]'))
        return int(r["x"] + r["width"] / 2), int(r["y"] + r["height"] / 2)

    def slider_left(self):
        return self.rect(self.control(SLIDER))["x"]

    def drag(self, from_point, to_x, steps=8):
        """Presses on the point, moves to to_x in steps and lets go."""
        x0, y = from_point
        builder = ActionBuilder(self.driver, duration=0)
        pointer = builder.pointer_action
        pointer.move_to_location(x0, y)
        pointer.pointer_down()
        if to_x == x0:
            # A drag back to where it began still moves, so the thumb
            # follows the pointer's place.
            x0 += 10
            pointer.move_to_location(x0, y)
        for i in range(1, steps + 1):
            pointer.move_to_location(int(x0 + (to_x - x0) * i / steps), y)
        pointer.pointer_up()
        builder.perform()

    def geometry(self):
        """The slider's width, channel ends and thumb width, in pixels."""
        return self.driver.execute_script(
            "const s = arguments[0], ch = s.querySelector('[data-part=channel]'),"
            " th = s.querySelector('[data-part=thumb]');"
            "return [s.offsetWidth, ch.offsetLeft, ch.offsetLeft + ch.offsetWidth, th.offsetWidth];",
            self.control(SLIDER))

    def answer_message(self):
        self.click_element(self.driver.find_element("id", "message-ok"))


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
