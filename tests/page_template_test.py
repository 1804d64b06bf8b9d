#!/usr/bin/env python3
"""The page's controls are made from the dialog template at build time: a
change to wavelength.rc alone (a moved control, a new text, a style, a
label written by another statement, a new order) shows in the page that
make_shell.py writes, and what the page cannot show stops the build,
naming it. The unit toggles are the units' (the build's page_facts.json):
the template's must be the dialog's units, and a unit the dialog lacks
takes its place among them on the page.

    page_template_test.py PAGE_FACTS.json RESOURCE_FACTS.json"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEB, RES = os.path.join(ROOT, "web"), os.path.join(ROOT, "res")
MAKE_PAGE = os.path.join(WEB, "make_page")
with open(sys.argv[1], encoding="utf-8") as f:
    FACTS = json.load(f)
RESOURCE_FACTS = sys.argv[2]
with open(RESOURCE_FACTS, encoding="utf-8") as f:
    HEADERS = json.load(f)
# The dialog's units alone: the page of the template's toggles.
FACTS["units"] = [u for u in FACTS["units"] if u["inDialog"]]


def shell(script, facts=FACTS, resource_facts=None):
    """make_shell.py's page for this resource script and these facts (the
    build's headers' where none are given): (status, page, error)."""
    with tempfile.TemporaryDirectory() as scratch:
        headers = RESOURCE_FACTS
        if resource_facts is not None:
            headers = os.path.join(scratch, "resource_facts.json")
            with open(headers, "w", encoding="utf-8") as f:
                json.dump(resource_facts, f)
        rc = os.path.join(scratch, "wavelength.rc")
        with open(rc, "w", encoding="ascii") as f:
            f.write(script)
        facts_file = os.path.join(scratch, "page_facts.json")
        with open(facts_file, "w", encoding="utf-8") as f:
            json.dump(facts, f)
        out = os.path.join(scratch, "shell.html")
        done = subprocess.run(
            [sys.executable, os.path.join(MAKE_PAGE, "make_shell.py"), out]
            + [
                "--page",
                os.path.join(WEB, "dialog.html"),
                "--style",
                os.path.join(WEB, "dialog.css"),
            ]
            + ["--template", rc, "--resource-facts", headers]
            + ["--facts", facts_file]
            + ["--program", os.path.join(WEB, "program.js")]
            + [os.path.join(WEB, n) for n in ("trackbar.js", "dialog.js")],
            capture_output=True,
            text=True,
        )
        page = pathlib.Path(out).read_text(encoding="utf-8") if done.returncode == 0 else ""
        return done.returncode, page, done.stderr


def rule(page, selector):
    found = re.search(rf"^{re.escape(selector)} \{{ (.*) \}}$", page, re.MULTILINE)
    return found and found.group(1)


def element(page, control):
    found = re.search(rf'<(\w+) data-control="{control}"[^>]*>(?:([^<]*)</\1>)?', page)
    return found and found.group(0)


class PageFromTemplate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(RES, "wavelength.rc"), encoding="ascii") as f:
            cls.script = f.read()
        status, cls.page, error = shell(cls.script)
        assert status == 0, error

    def changed(self, old, new):
        self.assertIn(old, self.script)
        status, page, error = shell(self.script.replace(old, new))
        self.assertEqual(0, status, error)
        return page

    def test_a_change_to_the_template_alone_shows_in_the_page(self):
        feet = '    CONTROL "feet", IDC_FEET, "BUTTON", TOGGLE_STYLE, 7, 159, 50, 12\n'
        cases = [
            # (what, the change to the script, selector, the page's rule or element)
            (
                "a moved toggle",
                (feet, feet.replace("7, 159, 50, 12", "9, 161, 48, 11")),
                ("rule", '[data-control="1017"]', "--x: 9; --y: 161; --w: 48; --h: 11;"),
            ),
            (
                "a new text, with a mnemonic and an &",
                ("CONTROL WL_HEADING_FREQUENCY,", 'CONTROL "&freq && more",'),
                (
                    "element",
                    "-1",
                    '<div data-control="-1" class="heading" id="head-freq" data-over="entry">'
                    "freq &amp; more</div>",
                ),
            ),
            (
                "a box that is no tab stop",
                (
                    '"EDIT", ENTRY_STYLE, 41, 41, 60, 12',
                    '"EDIT", ENTRY_STYLE | NOT WS_TABSTOP, 41, 41, 60, 12',
                ),
                (
                    "element",
                    "1004",
                    '<input data-control="1004" class="entry" aria-labelledby="row-0 head-freq"'
                    ' tabindex="-1" inputmode="decimal" spellcheck="false"'
                    ' autocomplete="off">',
                ),
            ),
            (
                "a box of another size than its row's and its column's",
                (
                    '"EDIT", LENGTH_STYLE, 105, 69, 60, 12',
                    '"EDIT", LENGTH_STYLE, 105, 69, 62, 13',
                ),
                (
                    "rule",
                    '[data-control="1010"]',
                    "--x: 105; --y: 69; --w: 62; --h: 13; --row: 2; --col: 3;",
                ),
            ),
            (
                "a wider dialog",
                ("DIALOGEX 0, 0, 300, 178", "DIALOGEX 0, 0, 320, 180"),
                ("rule", ".client", "--dialog-width: 320; --dialog-height: 180; --rows: 8;"),
            ),
            (
                "a moved row label, by a text statement",
                (
                    '    CONTROL WL_ROW_LABEL_2, IDC_STATIC, "STATIC", LABEL_STYLE, 7, 55, 30, 12\n',
                    "    RTEXT WL_ROW_LABEL_2, IDC_STATIC, 5, 55, 32, 12, SS_CENTERIMAGE\n",
                ),
                ("rule", "#row-1", "--x: 5; --y: 55; --w: 32; --h: 12; --row: 1; --col: 1;"),
            ),
        ]
        for what, (old, new), (kind, where, expected) in cases:
            with self.subTest(what):
                page = self.changed(old, new)
                seen = rule(page, where) if kind == "rule" else element(page, where)
                self.assertEqual(expected, seen)
                before = rule(self.page, where) if kind == "rule" else element(self.page, where)
                self.assertNotEqual(before, seen, "the unchanged page shows it already")

    def test_the_controls_go_in_template_order(self):
        order = re.findall(r'<\w+ data-control="(-?\d+)"', self.page)
        self.assertEqual(50, len(order))
        self.assertEqual(["1000", "1004", "1005"], order[:3])
        moved = '    CONTROL "", IDC_FREQ_2, "EDIT", ENTRY_STYLE, 41, 55, 60, 12\n'
        status, page, error = shell(
            self.script.replace(moved, "").replace(
                '    CONTROL "feet"', moved + '    CONTROL "feet"'
            )
        )
        self.assertEqual(0, status, error)
        order = re.findall(r'<\w+ data-control="(-?\d+)"', page)
        self.assertEqual(["1000", "1004", "1009"], order[:3])
        self.assertEqual(order.index("1005") + 1, order.index("1017"), "before the feet toggle")

    def test_what_the_page_cannot_show_stops_the_build(self):
        for line, says in [
            ('    PUSHBUTTON "OK", IDOK, 7, 7, 50, 14\n', 'PUSHBUTTON "OK"'),
            ('    LTEXT "left", IDC_STATIC, 7, 7, 50, 14\n', "IDC_STATIC 'left'"),
            ('    CONTROL "", 1040, "EDIT", WS_CHILD | WS_BORDER, 7, 7, 50, 14\n', "1040"),
            ('    RTEXT "N * 9", IDC_STATIC, 7, 153, 30, 12\n', "'N * 9' stands beside no row"),
        ]:
            with self.subTest(line.strip()):
                status, _, error = shell(self.script.replace("BEGIN\n", "BEGIN\n" + line, 1))
                self.assertNotEqual(0, status)
                self.assertIn(says, error)

    def test_the_toggles_are_the_units(self):
        """A unit the dialog lacks takes its place, in unit order, where the
        template's toggles stand: at their size, in two rows of three that
        make the dialog a row's pitch taller."""
        units = FACTS["units"]
        millimeters = dict(units[0], name="millimeters", symbol="mm", suffix="mm")
        millimeters |= {"toggle": "millimeters", "toggleId": 1121, "inDialog": False}
        six = dict(FACTS, units=units[:-1] + [millimeters] + units[-1:])
        status, page, error = shell(self.script, six)
        self.assertEqual(0, status, error)
        ids = [str(u["toggleId"]) for u in six["units"]]
        self.assertEqual(ids, re.findall(r'<button data-control="(\d+)" class="toggle"', page))
        self.assertIn('aria-pressed="false">millimeters</button>', element(page, "1121"))
        self.assertEqual(
            [f"--x: {x}; --y: {y}; --w: 50; --h: 12;" for y in (159, 173) for x in (7, 125, 243)],
            [rule(page, f'[data-control="{i}"]') for i in ids],
        )
        self.assertEqual(
            "--dialog-width: 300; --dialog-height: 192; --rows: 8;", rule(page, ".client")
        )

    def test_toggles_that_are_not_the_units_stop_the_build(self):
        inches = '    CONTROL "inches", IDC_INCHES, "BUTTON", TOGGLE_STYLE, 67, 159, 50, 12\n'
        taken = dict(FACTS["units"][0], name="millimeters", toggle="millimeters")
        taken |= {"toggleId": 1101, "inDialog": False}  # the air's temperature box
        first, last = FACTS["pageToggleBlock"]
        page_ids = HEADERS["page/page_controls.h"]
        in_block = dict(HEADERS, **{"page/page_controls.h": dict(page_ids, IDC_AIR_SAID=str(last))})
        for what, script, facts, headers, says in [
            (
                "a toggle's other text",
                inches.replace('"inches"', '"inch"'),
                FACTS,
                None,
                "not the dialog's",
            ),
            ("a unit's toggle missing", "", FACTS, None, "not the dialog's units"),
            (
                "a toggle's identifier taken",
                inches,
                dict(FACTS, units=FACTS["units"] + [taken]),
                None,
                "more than one control has the identifier [1101]",
            ),
            (
                "a page's control in the block kept for the page's toggles",
                inches,
                FACTS,
                in_block,
                f"the identifiers [{last}] lie in {first}-{last}",
            ),
        ]:
            with self.subTest(what):
                status, _, error = shell(self.script.replace(inches, script), facts, headers)
                self.assertNotEqual(0, status)
                self.assertIn(says, error)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
