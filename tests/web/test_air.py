#!/usr/bin/env python3
"""The room's air on the page, in a browser engine (WL_ENGINE): in an air
every text the page shows is what wavelength-table prints for the same air,
unit, row and frequency, opened at an address and typed; a value a box does
not take brings the message that names what it takes and changes nothing,
and an address's part that is none is left at its default; the keyboard
reaches the air.

  test_air.py PAGE WAVELENGTH_TABLE"""
import os
import subprocess
import sys
import unittest

import page as pg
import probes
from checks import FreshPageTest

TOOL = None
# The tool's options by the address's part names.
OPTIONS = {
    "temperature": "-t",
    "humidity": "-H",
    "pressure": "-P",
    "speed": "-c",
    "samples": "-s",
}

# Addresses, each the tool's run of the same table: the row, the frequency
# as given, the unit and the air's parts (fractions, both ends of every
# range, Fahrenheit, a speed in each unit, humid air by a pressure alone).
ADDRESSES = [
    (1, "27.5", "meters", {"temperature": "20", "humidity": "50"}),
    (3, "4", "feet", {"temperature": "0", "humidity": "100", "pressure": "75"}),
    (8, "24000", "centimeters", {"temperature": "30", "humidity": "0", "pressure": "102"}),
    (1, "1", "inches", {"temperature": "-50"}),
    (1, "3000", "delay", {"temperature": "60", "samples": "384000"}),
    (1, "261.63", "centimeters", {"temperature": "68F"}),
    (2, "2", "meters", {"speed": "1m/s"}),
    (5, "13", "feet", {"speed": "10000m/s", "samples": "8000"}),
    (7, "61", "delay", {"speed": "1125ft/s", "samples": "48000"}),
    (4, "17.25", "feet", {"temperature": "12.345678", "pressure": "99.9"}),
    (1, "2999.9995", "inches", {"temperature": "21.5", "humidity": "33.3"}),
    (6, "1e3", "meters", {"temperature": "-0.5F"}),
    (1, "440", "meters", {"samples": "44100"}),  # the dialog's air, with samples
]
# Parts that are none, or that the air beside them leaves out: the page
# shows the table of the rest.
LEFT_OUT = [
    ({"temperature": "61"}, {}),
    ({"temperature": "20", "humidity": "101"}, {"temperature": "20"}),
    ({"temperature": "35", "humidity": "50"}, {"temperature": "35"}),
    ({"speed": "343"}, {}),
    ({"speed": "343m/s", "temperature": "20"}, {"temperature": "20"}),
    ({"samples": "100"}, {}),
    ({"humidity": "50"}, {}),
    ({"pressure": "110", "temperature": "20"}, {"temperature": "20"}),
    ({"temperature": "%32%30"}, {}),
    ({"temperature": "<b>20</b>"}, {}),
    ({"samples": "48000.0", "speed": "3.28084ft/s"}, {"speed": "3.28084ft/s"}),
]

# What a box takes: the range of a value of its kind outside it, and how to
# write one for a text that is none.
MESSAGES = {
    "temperature": (
        "Invalid Temperature",
        "Temperature must be between -50 C and 60 C (-58 F and 140 F)",
        "Temperature must be a number of degrees, such as 20, 20.5 or 68 F",
    ),
    "humidity": (
        "Invalid Humidity",
        "Relative humidity must be between 0 % and 100 %",
        "Relative humidity must be a number of percent, such as 50 or 45.5",
    ),
    "pressure": (
        "Invalid Pressure",
        "Pressure must be between 75 kPa and 102 kPa",
        "Pressure must be a number of kilopascals, such as 101.325",
    ),
    "speed": (
        "Invalid Speed",
        "Speed of sound must be between 1 m/s and 10000 m/s (3.28084 ft/s and 32808.4 ft/s)",
        "Speed of sound must be a number, such as 343 or 1125 ft/s",
    ),
    "samples": (
        "Invalid Sample Rate",
        "Sample rate must be a whole number between 8000 Hz and 384000 Hz",
        "Sample rate must be a whole number of hertz, such as 48000",
    ),
    "distance": (
        "Invalid Distance",
        "Distance must be between 0 m and 1000 m (up to 3280.84 ft)",
        "Distance must be a number, such as 12 or 39.37 ft",
    ),
}
RANGE, WRITTEN = 1, 2
# Values a box does not take, and which message says why.
REFUSED = [
    ("temperature", "60.5", RANGE),
    ("temperature", "twenty", WRITTEN),
    ("temperature", "141F", "Temperature must be between -58 F and 140 F (-50 C and 60 C)"),
    ("temperature", "-50.1", RANGE),
    ("temperature", "20 K", WRITTEN),
    ("humidity", "101", RANGE),
    ("humidity", "-1", RANGE),
    ("humidity", "50%", WRITTEN),
    ("pressure", "74.99", RANGE),
    ("pressure", "110", RANGE),
    ("speed", "0.5", RANGE),
    ("speed", "343 km/h", WRITTEN),
    ("speed", "10001", RANGE),
    ("samples", "7999", RANGE),
    ("samples", "48000.5", WRITTEN),
    ("samples", "384001", RANGE),
    ("distance", "3281", RANGE),
    ("distance", "12 yd", WRITTEN),
    ("distance", "-5", RANGE),
    ("other_distance", "1250 m", RANGE),
    ("other_distance", "abc", WRITTEN),
    ("speed", "343  m/s", WRITTEN),
]


def tool_table(row, frequency, unit, parts):
    """What wavelength-table prints for it, as the page shows it: the line
    that says the air, the rows' texts and the samples beside them."""
    args = [frequency, "-r", str(row), "-u", unit, "-f", "markdown"]
    for name, value in parts.items():
        args += [OPTIONS[name], value]
    out = subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60).stdout
    lines = out.splitlines()
    said = lines[0] if lines[0].startswith("speed of sound") else None
    rows = [
        [cell.strip() for cell in line.strip("|").split("|")]
        for line in lines
        if line.startswith("| N")
    ]
    samples = [cell for r in rows for cell in r[5:8]] or None
    return {
        "said": said,
        "freq": [r[1] for r in rows],
        "length": [cell for r in rows for cell in r[2:5]],
        "samples": samples,
    }


def fragment(row, frequency, unit, parts):
    name = "n" if row == 1 else f"n{row}"
    return "#" + "&".join(
        [f"{name}={frequency}", f"unit={unit}"] + [f"{k}={v}" for k, v in parts.items()]
    )


class AirTest(FreshPageTest):
    def shows_the_tools(self, what, expected):
        """The page shows the tool's texts (within a bound): the air's line
        where it prints one (the dialog's air says its own)."""
        keys = ("freq", "length", "samples")
        seen = (
            pg.wait_until(
                lambda: (lambda s: s if all(s[k] == expected[k] for k in keys) else None)(
                    self.page.shown_in_air()
                )
            )
            or self.page.shown_in_air()
        )
        for key in keys:
            self.check(f"{what}: {key}", expected[key], seen[key])
        if expected["said"]:
            self.check(f"{what}: the air", expected["said"], seen["said"])
        else:
            self.assertTrue(seen["said"].startswith("the dialog's"), f"{what}: {seen['said']!r}")
        return seen

    def test_an_address_opens_the_tools_table(self):
        for row, frequency, unit, parts in ADDRESSES:
            what = fragment(row, frequency, unit, parts)
            self.page.open_fresh(self.page.url + what)
            seen = self.shows_the_tools(what, tool_table(row, frequency, unit, parts))
            n = float(seen["freq"][0])
            self.check(f"{what}: the slider, the whole N nearest", int(n + 0.5), seen["slider"])

    def test_a_part_that_is_none_is_left_at_its_default(self):
        for parts, kept in LEFT_OUT:
            what = fragment(1, "440", "meters", parts)
            self.page.open_fresh(self.page.url + what)
            self.shows_the_tools(what, tool_table(1, "440", "meters", kept))
        self.check(
            "markup in a part", None, self.browser.script("return document.querySelector('b')")
        )
        # A row's frequency as a typed one is taken: without an air a fraction
        # as the dialog stores it, in an air clamped into the row's range.
        for what, row, frequency, unit, parts in [
            ("#n=27.5&unit=meters", 1, "27", "meters", {}),
            ("#n=0.5&unit=meters&temperature=20", 1, "1", "meters", {"temperature": "20"}),
            ("#n3=9001&unit=inches&speed=343m/s", 3, "9000", "inches", {"speed": "343m/s"}),
        ]:
            self.page.open_fresh(self.page.url + what)
            self.shows_the_tools(what, tool_table(row, frequency, unit, parts))

    def enter(self, id_, text, key="tab"):
        """A click into the box, what it holds replaced by the text, and Tab
        (or Enter, a keypad's Go)."""
        self.page.click(id_)
        self.page.clear_focused(19)
        self.page.type_text(text)
        self.page.press(key)

    def test_typed_as_the_tool_takes_it(self):
        box = pg.AIR_BOXES
        self.page.open_air()
        self.enter(box["temperature"], "20")
        self.enter(box["humidity"], "50")
        self.page.click(pg.IDS["IDC_METERS"])
        self.enter(pg.FREQ[0], "27.5")
        self.shows_the_tools(
            "typed: 27.5 at 20 C, 50 %",
            tool_table(1, "27.5", "meters", {"temperature": "20", "humidity": "50"}),
        )
        self.enter(box["humidity"], "")
        self.page.click(pg.IDS["IDC_AIR_FAHRENHEIT"])  # before 68, which no C takes
        self.enter(box["temperature"], "68")
        self.enter(pg.FREQ[2], "4")
        self.shows_the_tools(
            "typed: 4 in N * 3 at 68 F", tool_table(3, "4", "meters", {"temperature": "68F"})
        )
        self.page.click(pg.IDS["IDC_AIR_FEET_PER_SECOND"])  # before 1125, as a number in ft/s
        self.enter(box["speed"], "1125")
        self.enter(box["samples"], "48000")
        self.page.click(pg.IDS["IDC_DELAY"])
        self.enter(pg.FREQ[6], "61")
        self.shows_the_tools(
            "typed: 61 in N * 7 at 1125 ft/s, samples at 48 kHz",
            tool_table(7, "61", "delay", {"speed": "1125ft/s", "samples": "48000"}),
        )
        # Clamped, after the dialog's message, as the tool clamps it.
        self.enter(pg.FREQ[0], "5000")
        box_up = pg.wait_until(lambda: self.page.shown()["message"])
        self.check(
            "5000 in N: the message",
            {
                "caption": pg.RANGE_CAPTION,
                "text": "Frequency must be between 1 hz and 3000 hz for the fundamental frequency",
            },
            box_up,
        )
        self.page.answer_message()
        self.shows_the_tools(
            "typed: 5000 in N, clamped",
            tool_table(1, "5000", "delay", {"speed": "1125ft/s", "samples": "48000"}),
        )
        # Cleared, the dialog's air again.
        self.enter(box["speed"], "")
        self.enter(box["samples"], "")
        self.shows_the_tools("the speed cleared", tool_table(1, "3000", "delay", {}))

    def test_values_as_phones_type_them_and_scales_that_convert(self):
        """A decimal comma and a scale's word in either case, as the tool
        takes them; a scale toggle shows the value on its scale and leaves
        the air as it was (the line saying the scale given), as the tool
        prints it for that text."""
        box = pg.AIR_BOXES
        self.page.open_air()
        self.page.click(pg.IDS["IDC_METERS"])
        self.enter(box["temperature"], "20,5")
        self.enter(box["humidity"], "50,5")
        at = tool_table(1, "100", "meters", {"temperature": "20.5", "humidity": "50.5"})
        self.shows_the_tools("20,5 and 50,5 typed", at)
        self.page.click(pg.IDS["IDC_AIR_FAHRENHEIT"])
        in_f = tool_table(1, "100", "meters", {"temperature": "68.9F", "humidity": "50.5"})
        seen = self.shows_the_tools("then F pressed", in_f)
        self.check("then F pressed: the box, with its scale", "68.9 F", seen["boxes"][0])
        self.check("then F pressed: the lengths as they were", at["length"], seen["length"])
        self.assertIn("air at 68.9 F (20.5 C)", seen["said"])
        self.page.click(pg.IDS["IDC_AIR_CELSIUS"])
        self.check("then C again", "20.5 C", self.shows_the_tools("then C again", at)["boxes"][0])
        self.enter(box["temperature"], "68 f")
        self.shows_the_tools(
            "68 f typed",
            tool_table(1, "100", "meters", {"temperature": "68 f", "humidity": "50.5"}),
        )
        # A bare number next is on the scale the box shows, and it says so.
        self.enter(box["temperature"], "77")
        seen = self.shows_the_tools(
            "then 77 typed",
            tool_table(1, "100", "meters", {"temperature": "77F", "humidity": "50.5"}),
        )
        self.check("then 77 typed: the box", "77 F", seen["boxes"][0])
        self.enter(box["speed"], "343,2 m/s")
        self.shows_the_tools(
            "343,2 m/s typed", tool_table(1, "100", "meters", {"speed": "343.2 m/s"})
        )
        self.page.click(pg.IDS["IDC_AIR_FEET_PER_SECOND"])
        seen = self.shows_the_tools(
            "then ft/s pressed", tool_table(1, "100", "meters", {"speed": "343.2m/s"})
        )
        converted = seen["boxes"][3]  # with its unit, as the tool reads it
        self.shows_the_tools(
            "then ft/s pressed, as the tool reads its box",
            tool_table(1, "100", "meters", {"speed": converted}),
        )
        self.enter(pg.FREQ[0], "27,5")
        self.shows_the_tools("27,5 in row N", tool_table(1, "27.5", "meters", {"speed": converted}))

    def test_a_value_a_box_does_not_take_changes_nothing(self):
        """The message names what the box takes; answered (by OK, Enter or
        Escape), the box keeps what was typed, selected, with the focus, to
        be mended; the rest is as it was."""
        self.page.open_air()
        self.enter(pg.AIR_BOXES["temperature"], "20")
        before = self.page.shown_in_air()
        answers = [self.page.answer_message, lambda: self.page.press("enter")]
        answers.append(lambda: self.page.press("escape"))
        for i, (part, text, why) in enumerate(REFUSED):
            what = f"{text!r} in the {part} box"
            box = pg.AIR_BOXES[part]
            key = ("tab", "enter")[i % 2]  # entered, or left
            self.enter(box, text, key)
            message = pg.wait_until(lambda: self.page.shown()["message"])
            what += f" and {key}"
            messages = MESSAGES[part.replace("other_", "")]
            caption, says = messages[0], why if isinstance(why, str) else messages[why]
            self.check(f"{what}: the message", {"caption": caption, "text": says}, message)
            self.check(f"{what}: the focus on OK", "message-ok", self.focused_id())
            answers[i % len(answers)]()
            pg.wait_until(lambda: self.page.shown()["message"] is None)
            self.check(f"{what}: the box after OK", (box, text), (self.focused(), self.value(box)))
            self.check(f"{what}: its text selected", [0, len(text)], self.page.selection())
            after = self.page.shown_in_air()
            boxes = [
                text if b == box else t for b, t in zip(pg.AIR_BOXES.values(), before["boxes"])
            ]
            self.check(
                f"{what}: nothing else changed",
                {**before, "boxes": boxes},
                {**after, "open": before["open"]},
            )
            # Mended: what it held before typed over the selection.
            self.page.press("backspace")
            self.page.type_text(before["boxes"][list(pg.AIR_BOXES).index(part)])
            self.page.press("tab")
            self.check(f"{what}, mended", before, pg.wait_until(self.page.shown_in_air))

    def test_the_keyboard_reaches_the_air(self):
        # Closed, the dialog's round (test_page); Alt+A opens it in its
        # first box, and then its controls follow the dialog's.
        self.page.press("alt+a")
        self.check(
            "Alt+A: the air open", True, pg.wait_until(lambda: self.page.shown_in_air()["open"])
        )
        self.check("Alt+A: the focus", pg.AIR_BOXES["temperature"], self.focused())
        ids = pg.IDS
        order = [
            ids["IDC_AIR_CELSIUS"],
            ids["IDC_AIR_FAHRENHEIT"],
            pg.AIR_BOXES["humidity"],
            pg.AIR_BOXES["pressure"],
            pg.AIR_BOXES["speed"],
            ids["IDC_AIR_METERS_PER_SECOND"],
            ids["IDC_AIR_FEET_PER_SECOND"],
            pg.AIR_BOXES["samples"],
            ids["IDC_AIR_DISTANCE"],
            ids["IDC_AIR_OTHER_DISTANCE"],
            "share",
            "copy-table",
            "copy-csv",
            "reset",
            pg.SLIDER,
        ]
        for step, id_ in enumerate(order, 1):
            self.page.press("tab")
            seen = self.focused() if isinstance(id_, int) else self.focused_id()
            self.check(f"Tab {step} from the temperature", id_, seen)
        self.page.press("shift+tab")
        self.check("Shift+Tab from the slider", "reset", self.focused_id())
        self.page.click(pg.TOGGLES[-1])
        self.page.press("tab")
        self.check("Tab from the last toggle: the air's summary", "summary", self.focused_tag())

    def tool_delay(self, distance, unit, parts):
        """The tool's delay of the distance, as the page says it: "34.964
        msec", and its samples after it where a rate is given."""
        args = ["--distance", distance, "-u", unit, "-f", "markdown"]
        for name, value in parts.items():
            args += [OPTIONS[name], value]
        out = subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60).stdout
        cells = [c.strip() for c in out.splitlines()[-1].strip("|").split("|")]
        return cells[1] + (f", {cells[2]} samples" if len(cells) > 2 else "")

    def delay_shown(self):
        return self.value(pg.IDS["IDC_AIR_DISTANCE_DELAY"])

    def tool_delays(self, distances, unit, parts):
        """The tool's delays of two distances and their difference, as the
        page says them."""
        args = [a for d in distances for a in ("-d", d)] + ["-u", unit, "-f", "markdown"]
        for name, value in parts.items():
            args += [OPTIONS[name], value]
        out = subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60).stdout
        said = []
        for line in out.splitlines()[-3:]:
            cells = [c.strip() for c in line.strip("|").split("|")]
            said.append(cells[1] + (f", {cells[2]} samples" if len(cells) > 2 else ""))
        return said

    def delays_shown(self):
        ids = [
            "IDC_AIR_DISTANCE_DELAY",
            "IDC_AIR_OTHER_DISTANCE_DELAY",
            "IDC_AIR_DISTANCE_DIFFERENCE",
        ]
        return [self.value(pg.IDS[name]) for name in ids]

    def test_a_distances_delay_is_the_tools(self):
        """Opened by link and typed, in the page's unit or with a symbol, in
        the dialog's air and in a room's."""
        for distance, unit, parts in [
            ("12m", "meters", {"temperature": "20", "samples": "48000"}),
            ("40ft", "feet", {}),
            ("1000m", "delay", {"speed": "1125ft/s", "samples": "192000"}),
            ("0.5cm", "inches", {"temperature": "0", "humidity": "100", "pressure": "75"}),
        ]:
            what = fragment(1, "100", unit, {**parts, "distance": distance})
            self.page.open_fresh(self.page.url + what)
            expected = self.tool_delay(distance, unit, parts)
            self.check(f"{what}: the delay", expected, pg.wait_until(self.delay_shown))
        # Two, each its delay and their difference, a fill's behind the mains.
        parts = {"temperature": "20", "samples": "48000"}
        what = fragment(1, "100", "meters", parts) + "&distance=30m&distance=12ft"
        self.page.open_fresh(self.page.url + what)
        expected = self.tool_delays(["30m", "12ft"], "meters", parts)
        self.check(f"{what}: the delays", expected, pg.wait_until(self.delays_shown))
        self.check(
            f"{what}: the air's line, closed",
            f"30 m and 12 ft differ by {expected[2]}",
            self.page.text_of_output(pg.IDS["IDC_AIR_SAID_DELAY"]),
        )
        self.page.open_air()
        self.enter(pg.AIR_BOXES["other_distance"], "20")  # in its unit beside it, ft
        expected = self.tool_delays(["30m", "20ft"], "meters", parts)
        self.check("20 typed as the other", expected, pg.wait_until(self.delays_shown))
        # Typed bare, in the unit shown: 12 in meters, then the unit changed.
        self.page.open_fresh(self.page.url + fragment(1, "100", "meters", {"temperature": "20"}))
        self.page.open_air()
        self.enter(pg.AIR_BOXES["distance"], "12")
        expected = self.tool_delay("12m", "meters", {"temperature": "20"})
        self.check("12 typed in meters", expected, pg.wait_until(self.delay_shown))
        self.page.click(pg.IDS["IDC_FEET"])
        self.check("then in feet: still 12 m", expected, self.delay_shown())
        self.check("the address", "distance=12m", self.page.address().rsplit("&", 1)[-1])

    def press_action(self, id_):
        """The button of that id reached by the keyboard (Alt+A, then Tab
        from the air's first box) and pressed with Enter."""
        self.page.press("alt+a")
        for _ in range(20):
            if self.focused_id() == id_:
                break
            self.page.press("tab")
        self.check(f"the focus on {id_}", id_, self.focused_id())
        self.page.press("enter")

    def pasted(self):
        """What the clipboard holds, pasted by Ctrl+V into a text area of the
        test's (which keeps line ends as line feeds)."""
        self.browser.script(
            "const t = document.createElement('textarea'); t.id = 'wl-paste';"
            " document.body.append(t); t.focus();"
        )
        self.page.press("control+v")
        return self.browser.script(
            "const t = document.getElementById('wl-paste'); const v = t.value; t.remove(); return v"
        )

    def said(self, text):
        return pg.wait_until(
            lambda: self.browser.script("return document.getElementById('action-said').textContent")
            == text
        )

    def test_copy_table_and_csv_give_the_tools_output(self):
        """The table, and beneath it, where given, the distances' delays and
        the room's modes, each as the tool prints it: the air's line once,
        at the top (in the dialog's air, the others' at -c 1130ft/s)."""
        for row, frequency, unit, parts, distances, room in [
            (1, "440", "meters", {}, [], None),
            (
                1,
                "27.5",
                "meters",
                {"temperature": "20", "humidity": "50", "samples": "48000"},
                [],
                None,
            ),
            (3, "4", "feet", {"temperature": "68F"}, [], None),
            (7, "61", "delay", {"speed": "1125ft/s", "samples": "44100"}, [], None),
            (1, "100", "feet", {}, ["12m", "5m"], "5x4x3m"),
            (1, "63", "meters", {"temperature": "20", "samples": "48000"}, ["30m"], "7m"),
        ]:
            what = fragment(row, frequency, unit, parts)
            what += "".join(f"&distance={d}" for d in distances)
            what += f"&room={room}&up-to=100" if room else ""
            air = [a for name, value in parts.items() for a in (OPTIONS[name], value)]
            for button, word, format_ in (
                ("copy-table", "Table copied", "text"),
                ("copy-csv", "CSV copied", "csv"),
            ):
                self.page.open_fresh(self.page.url + what)
                self.press_action(button)
                self.assertTrue(self.said(word), f"{what}: {word!r} said")
                # The tool's runs: the table, the distances, the room (which
                # takes no sample rate).
                runs = [[frequency, "-r", str(row), *air]]
                runs += [[a for d in distances for a in ("-d", d)] + air] if distances else []
                no_rate = [
                    a for name, v in parts.items() if name != "samples" for a in (OPTIONS[name], v)
                ]
                runs += [["--room", room, "--up-to", "100", *no_rate]] if room else []
                outs = []
                for args in runs:
                    args += ["-u", unit, "-f", format_]
                    out = subprocess.run([TOOL, *args], capture_output=True, text=True).stdout
                    outs.append(out.replace("\r\n", "\n"))
                # The air's line once: the first's, or the first of the others'.
                said = lambda out: out.startswith("speed of sound")
                for i in range(1, len(outs)):
                    if format_ == "text" and said(outs[i]) and (i > 1 or said(outs[0])):
                        outs[i] = outs[i].split("\n\n", 1)[1]
                self.check(f"{what}: {button}", "\n".join(outs), self.pasted())

    def test_share_copies_the_address_or_hands_it_to_the_system(self):
        what = "#n=27.5&unit=meters&temperature=20"
        self.page.open_fresh(self.page.url + what)
        self.press_action("share")  # no share sheet in these browsers: the address copied
        self.assertTrue(self.said("Link copied"), "Share: 'Link copied' said")
        self.check("Share: the address copied", self.page.address(), self.pasted())
        # Where the browser has a share sheet, the address goes to it.
        self.page.open_fresh(self.page.url + what)
        self.browser.script(
            "navigator.share = (data) => { window.wlShared = data; return Promise.resolve(); }"
        )
        self.press_action("share")
        shared = pg.wait_until(lambda: self.browser.script("return window.wlShared"))
        self.check(
            "Share: what the sheet was given",
            {"title": self.page.title(), "url": self.page.address()},
            shared,
        )

    def test_the_window_keeps_the_dialogs_width(self):
        """Whatever the air's line says, the desktop window is as wide as
        the dialog's client area: the line wraps inside it."""
        widths = []
        for what in ("", "#n=440&unit=meters&temperature=20&humidity=50&pressure=101.325"):
            self.page.open_fresh(self.page.url + what)
            self.page.open_air()
            widths.append(
                self.browser.script(
                    "return [document.querySelector('main > .window').offsetWidth,"
                    " document.getElementById('dialog').offsetWidth]"
                )
            )
        self.check("the window and the dialog, in the dialog's air and a humid one", *widths)

    def test_reset_gives_the_start_state_again(self):
        """Reset shows the start state, and its status undoes it (the
        setting and its address back), until the setting changes."""
        what = "#n3=4&unit=delay&temperature=20&samples=48000"
        self.page.open_fresh(self.page.url + what)
        before = self.page.shown_in_air()
        self.press_action("reset")
        self.shows_the_tools("Reset", tool_table(1, "100", "feet", {}))
        self.check("Reset: the address", self.page.url, self.page.address())
        self.assertTrue(self.said("Reset."), "Reset: 'Reset.' said")
        self.page.click_element("#undo-reset")
        shown = lambda: {**self.page.shown_in_air(), "open": before["open"]}
        self.check("Undo: as before", before, pg.wait_until(lambda: shown() == before) and shown())
        self.check("Undo: the address", self.page.url + what, self.page.address())
        self.check(
            "Undo: gone",
            True,
            self.browser.script("return document.getElementById('undo-reset').hidden"),
        )
        self.press_action("reset")
        self.page.click(pg.IDS["IDC_METERS"])  # a change since: nothing to undo
        self.check(
            "Reset, then a change: no undo",
            True,
            self.browser.script("return document.getElementById('undo-reset').hidden"),
        )

    @unittest.skipUnless(os.environ.get("WL_AXE"), "axe-core not given")
    def test_axe_finds_no_violation_in_an_air_with_samples(self):
        self.page.open_fresh(
            self.page.url + fragment(*ADDRESSES[0][:3], {**ADDRESSES[0][3], "samples": "48000"})
        )
        self.page.open_air()
        pg.wait_until(lambda: self.page.shown_in_air()["open"])
        self.check(
            "axe-core violations", [], probes.axe_violations(self.page, os.environ["WL_AXE"])
        )

    def focused_id(self):
        return self.browser.script("return document.activeElement.id")

    def value(self, id_):
        return self.browser.script(
            "return document.querySelector(`[data-control='${arguments[0]}']`).value", id_
        )

    def focused_tag(self):
        return self.browser.script("return document.activeElement.localName")


if __name__ == "__main__":
    AirTest.page_path, TOOL = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
