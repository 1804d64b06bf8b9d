#!/usr/bin/env python3
"""A room's modes on the page, in a browser engine (WL_ENGINE): opened by a
link and typed, the page lists every mode and band as wavelength-table
--room prints them in the same air and unit, and draws a mark for each; a
value a box does not take brings its message and changes nothing; a mode
activated by a click or by the keyboard goes into row N.

  test_room.py PAGE WAVELENGTH_TABLE"""
import os
import subprocess
import sys
import unittest
import urllib.parse

import page as pg
import probes
from checks import FreshPageTest

# The length units' symbols as a message lists them: "ft, in, m or cm".
_SYMBOLS = [u["symbol"] for u in pg.UNITS if not u["isDelay"]]
LENGTH_SYMBOLS = ", ".join(_SYMBOLS[:-1]) + " or " + _SYMBOLS[-1]

TOOL = None
# The air's parts by the tool's options.
OPTIONS = {"temperature": "-t", "humidity": "-H", "speed": "-c"}
BOXES = {name: pg.IDS[f"IDC_ROOM_{name.upper()}"] for name in ("length", "width", "height")}
UP_TO = pg.IDS["IDC_ROOM_UP_TO"]
ROOM_SAID = pg.IDS["IDC_ROOM_SAID"]

# Links, each the tool's run of the same room: in the dialog's air, rooms'
# airs, a bare room in the unit's length (meters with delays), a pair of
# walls whose bands fail the criterion, a floor plan, and a hall of more
# modes than the page lists.
LINKS = [
    ("5.5x4.2x2.7m", None, "feet", {}),
    ("18x14x9", "200", "feet", {"temperature": "20", "humidity": "50"}),
    ("5x4x3", "120.5", "delay", {"speed": "1125ft/s"}),
    ("7m", "200", "meters", {"temperature": "20"}),
    ("6x3.1m", "150", "inches", {}),
]

_SHOWN = """
const room = document.getElementById('room');
const cells = (id) => [...document.querySelectorAll(`#${id} tr`)].map(
  (row) => [...row.cells].map((cell) => cell.textContent));
const svg = document.getElementById('room-picture');
const marks = {};
for (const kind of ['axial', 'tangential', 'oblique']) {
  marks[kind] = (svg.querySelector(`path.${kind}`)?.getAttribute('d') || '').split('M').length - 1;
}
return {
  open: room.open,
  said: document.querySelector(`[data-control="${arguments[0]}"]`).textContent,
  modes: cells('room-mode-rows'),
  bands: cells('room-band-rows'),
  marks,
  shaded: svg.querySelectorAll('rect.fewer').length,
  title: svg.querySelector('title')?.textContent || '',
};
"""

# The modes' cells that reach past the list's scrolling width, under its bar.
_UNDER_THE_BAR = """
const scroll = document.querySelector('#room-modes .scroll');
const edge = scroll.getBoundingClientRect().left + scroll.clientLeft + scroll.clientWidth;
return [...new Set([...document.querySelectorAll('#room-mode-rows td')]
  .filter((cell) => cell.getBoundingClientRect().right > edge + 0.5)
  .map((cell) => cell.textContent))];
"""


def tool_room(room, up_to, unit, parts):
    """What wavelength-table --room prints for it, as the page shows it."""
    args = ["--room", room, "-u", unit, "-f", "markdown"]
    if up_to:
        args += ["--up-to", up_to]
    for name, value in parts.items():
        args += [OPTIONS[name], value]
    out = subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60).stdout
    lines = out.splitlines()
    rows = [
        [cell.strip() for cell in line.strip("|").split("|")]
        for line in lines
        if line.startswith("| ") and not line.startswith(("| frequency", "| band", "| ---"))
    ]
    said = next(line for line in lines if line.startswith("room "))
    return {
        "said": said,
        "modes": [r for r in rows if len(r) == 3 and r[2] in ("axial", "tangential", "oblique")],
        "bands": [r for r in rows if len(r) == 3 and r[2] in ("yes", "")],
    }


def link(room, up_to, unit, parts):
    query = [f"unit={unit}", *(f"{k}={v}" for k, v in parts.items()), f"room={room}"]
    return "#" + "&".join(query + ([f"up-to={up_to}"] if up_to else []))


class RoomTest(FreshPageTest):
    def shown(self):
        return self.browser.script(_SHOWN, ROOM_SAID)

    def shows_the_tools(self, what, expected):
        """The room's line, its modes and bands are the tool's, and the
        picture has a mark for each mode and a shade for each band marked."""
        seen = (
            pg.wait_until(
                lambda: (lambda s: s if s["modes"] == expected["modes"] else None)(self.shown())
            )
            or self.shown()
        )
        self.check(f"{what}: the modes", expected["modes"], seen["modes"])
        self.check(f"{what}: the bands", expected["bands"], seen["bands"])
        self.check(f"{what}: the room's line", expected["said"], seen["said"])
        counts = {k: sum(m[2] == k for m in expected["modes"]) for k in seen["marks"]}
        self.check(f"{what}: the picture's marks", counts, seen["marks"])
        fewer = sum(b[2] == "yes" for b in expected["bands"])
        self.check(f"{what}: the bands shaded", fewer, seen["shaded"])
        for kind, count in counts.items():
            self.assertIn(f"{count} {kind}", seen["title"], f"{what}: the picture's name")
        return seen

    def test_a_link_opens_the_rooms_modes(self):
        for room, up_to, unit, parts in LINKS:
            what = link(room, up_to, unit, parts)
            self.page.open_fresh(self.page.url + what)
            seen = self.shows_the_tools(what, tool_room(room, up_to, unit, parts))
            self.check(f"{what}: the room open", True, seen["open"])
            self.check(
                f"{what}: the modes' texts under the list's scroll bar",
                [],
                self.browser.script(_UNDER_THE_BAR),
            )
            self.check(f"{what}: the address as linked", what, self.fragment())

    def test_a_hall_lists_its_lowest_modes_and_counts_the_rest(self):
        self.page.open_fresh(self.page.url + "#room=30x20x10m&up-to=500")
        listed = tool_room("30x20x10m", "140", "feet", {})
        # (Its rows are added a batch a task.)
        seen = (
            pg.wait_until(
                lambda: (lambda s: s if s["modes"] == listed["modes"] else None)(self.shown())
            )
            or self.shown()
        )
        self.check("the hall's lowest modes", listed["modes"], seen["modes"])
        self.check(
            "the hall's line",
            "room 30 x 20 x 10 m: 80544 modes up to 500 Hz; listed here the 1989 up to 140 Hz,"
            " and by the command-line tool all",
            seen["said"],
        )

    def test_a_room_typed_lists_its_modes_and_a_mode_goes_into_row_n(self):
        # Alt+R opens the room in its first box; the lengths typed with the
        # keyboard, bare in the unit shown beside them.
        self.page.press("alt+r")
        self.check("Alt+R: the room open", True, pg.wait_until(lambda: self.shown()["open"]))
        self.check("Alt+R: the focus", BOXES["length"], self.focused())
        self.page.type_text("18")
        self.page.press("tab")
        self.page.type_text("14,5")
        self.page.press("tab", "tab")
        self.page.type_text("100")
        self.page.press("enter")
        self.shows_the_tools("typed 18 x 14.5 ft", tool_room("18x14.5ft", "100", "feet", {}))
        self.check("the address", "#n=100&unit=feet&room=18x14.5ft&up-to=100", self.fragment())
        # A length it does not take, entered (a keypad's Go): the message
        # names what it takes, OK gives the box back with what was typed,
        # and nothing changed.
        before = self.shown()
        self.page.enter(BOXES["height"], "2 yd")
        self.page.press("enter")
        message = pg.wait_until(lambda: self.page.shown()["message"])
        self.check(
            "2 yd: the message",
            {
                "caption": "Invalid Room",
                "text": "Height must be between 0.1 m and 1000 m: a number, in ft, or one with"
                f" {LENGTH_SYMBOLS} after it, such as 5.5 or 18 ft",
            },
            message,
        )
        self.page.answer_message()
        self.check("2 yd: kept to be mended", BOXES["height"], pg.wait_until(self.focused))
        self.check("2 yd: nothing changed", before, self.shown())
        self.page.press("backspace", "tab")
        # A mode clicked goes into row N (the dialog stores whole hertz);
        # then the arrow keys and Enter, in a room's air, its frequency.
        self.page.click_element("#room-mode-rows tr:nth-child(3) button")
        expected = str(int(float(before["modes"][2][0])))
        self.check("a mode clicked: row N", expected, self.row_n(expected))
        self.page.open_fresh(self.page.url + "#temperature=20&room=18x14.5ft&up-to=100")
        modes = self.shows_the_tools(
            "in 20 C", tool_room("18x14.5ft", "100", "feet", {"temperature": "20"})
        )["modes"]
        self.page.click_element("#room-mode-rows tr:nth-child(1) button")
        self.page.press("down", "down", "enter")
        # Row N as the tool's table of that mode's frequency has it.
        table = subprocess.run(
            [TOOL, modes[2][0], "-t", "20", "-f", "markdown"], capture_output=True, text=True
        ).stdout
        row_n = next(line for line in table.splitlines() if line.startswith("| N |"))
        frequency = row_n.split("|")[2].strip()
        self.check("a mode entered: row N", frequency, self.row_n(frequency))
        self.check(
            "a mode entered: the address",
            f"#n={frequency}&unit=feet&temperature=20&room=18x14.5ft&up-to=100",
            self.fragment(),
        )

    def test_a_metric_room_typed_in_a_page_in_feet(self):
        """Bare lengths in the unit in use, a later one with its own symbol
        taken with it: the room in several units, as the tool takes it."""
        self.page.press("alt+r")
        for name, text in (("length", "6,2"), ("width", "4,8"), ("height", "3,1 M")):
            self.page.enter(BOXES[name], text)
            self.page.press("tab")
        self.shows_the_tools("6,2, 4,8 and 3,1 M", tool_room("6.2ftx4.8ftx3.1m", None, "feet", {}))
        self.check("no message", None, self.page.shown()["message"])
        self.check("the address", "#n=100&unit=feet&room=6.2ftx4.8ftx3.1m", self.fragment())

    def test_no_room_or_air_holds_the_page_up(self):
        """The slowest speed with the largest rooms, by link and typed: the
        room the page cannot list says so at once, and the page goes on
        taking what is typed."""
        for what, said in (
            ("#n=56&unit=meters&speed=1m/s&room=1000x1000m", "listed here none: more than 2000"),
            ("#speed=130m/s&room=1000x1000x1000m", "by the command-line tool those up to"),
            ("#speed=1m/s&room=1000x1000x1000m&up-to=3000", "listed here none"),
        ):
            self.page.open_fresh(self.page.url + what)
            self.assertIn(said, pg.wait_until(lambda: self.shown()["said"]), what)
            self.page.enter(pg.FREQ[0], "440")
            self.page.press("tab")
            self.check(f"{what}: then 440 typed", "440", self.row_n("440"))
        self.page.open_fresh(self.page.url + "#room=30x20x10m")
        self.page.press("alt+a")
        self.page.enter(pg.AIR_BOXES["speed"], "1 m/s")
        self.page.press("enter")
        self.assertIn(
            "listed here none",
            pg.wait_until(lambda: "none" in self.shown()["said"] and self.shown()["said"]),
        )
        self.check("a speed of 1 m/s typed: no modes", [], self.shown()["modes"])
        self.page.enter(pg.FREQ[0], "27.5")
        self.page.press("tab")
        self.check("then 27.5 typed", "27.5", self.row_n("27.5"))

    def test_a_bad_part_of_a_link_is_left_at_its_default(self):
        for fragment in ("room=5x0m", "room=%3Cb%3E5%3C%2Fb%3E", "room=5m&up-to=4000"):
            self.page.open_fresh(self.page.url + "#" + fragment)
            expected = "room 5 m: 8 modes up to 300 Hz" if "up-to" in fragment else ""
            what = urllib.parse.unquote(fragment)
            pg.wait_until(lambda: self.shown()["said"] == expected)
            self.check(f"{what}: the room", expected, self.shown()["said"])
            self.check(f"{what}: no message", None, self.page.shown()["message"])

    @unittest.skipUnless(os.environ.get("WL_AXE"), "axe-core not given")
    def test_axe_finds_no_violation_in_a_room_whose_bands_fail(self):
        self.page.open_fresh(self.page.url + "#room=7m&up-to=200&temperature=20")
        pg.wait_until(lambda: self.shown()["modes"])
        self.check(
            "axe-core violations", [], probes.axe_violations(self.page, os.environ["WL_AXE"])
        )

    def row_n(self, expected):
        """Row N's frequency, once it is the one expected (within a bound)."""
        pg.wait_until(lambda: self.page.shown()["freq"][0] == expected)
        return self.page.shown()["freq"][0]

    def fragment(self):
        return "#" + urllib.parse.urlsplit(self.page.address()).fragment


if __name__ == "__main__":
    RoomTest.page_path, TOOL = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
