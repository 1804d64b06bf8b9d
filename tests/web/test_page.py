#!/usr/bin/env python3
"""End-to-end tests of build/web/wavelength.html in a browser engine (WL_ENGINE:
chromium, the default, firefox or webkit): each journey opens the page afresh
and uses it through trusted keyboard and mouse input, as the exe's
end-to-end suite does, then checks what the page shows.

  test_page.py PAGE TOOL    (with WL_AXE=axe.min.js, axe-core checks the page too)"""
import os
import sys
import unittest

import page as pg
import probes
import soak
from checks import JourneyTest

sys.path.insert(0, os.path.join(pg.ROOT, "web", "make_page"))
import make_site  # noqa: E402  (how the build carries the program)

STEP_PAGE = 599  # the trackbar's page: a fifth of 1 ... 3000


class PageTest(JourneyTest):
    """The desktop window: every journey of the exe's suite but closing."""

    def test_start_state(self):
        seen = self.page.shown()
        self.check("start: rows", [str(100 * m) for m in range(1, 9)], seen["freq"])
        self.check(
            "start: N full, half, quarter",
            ["11.300 ft", "5.650 ft", "2.825 ft"],
            seen["length"][:3],
        )
        self.check("start: N * 2 quarter wave", "1.413 ft", seen["length"][5])
        self.check("start: slider", 100, seen["slider"])
        self.check("start: pressed", pg.pressed_alone("feet"), seen["pressed"])
        self.check("start: focus on the slider", pg.SLIDER, seen["focus"])
        self.check("title", "Frequency Wave Length Utility", self.page.title())

    def test_the_program_text_is_parsed_as_the_build_wrote_it(self):
        """The module's characters, which hold every byte value, NULs, CRs
        and the escape among them, come out of the page's parser as the
        build carried them (build/web/page_program.wasm is the module)."""
        with open(os.path.join(pg.ROOT, "build", "web", "page_program.wasm"), "rb") as f:
            carried = make_site.carried(f.read())
        seen = self.page.browser.script("return document.getElementById('program').textContent")
        at = next((i for i, (a, b) in enumerate(zip(carried, seen)) if a != b), None)
        self.check("the program's text: its length", len(carried), len(seen))
        self.check(
            "the program's text: the first character that differs",
            None,
            at
            if at is None
            else f"{at}: {ord(seen[at]):#x} where {ord(carried[at]):#x} was carried",
        )

    def test_input_before_the_program_runs(self):
        """The page shows the start state as it loads, before its program
        runs: what is typed, and a key and a click sent at once after the
        load, come out as the model says, the program started by the first
        of them that reaches it."""
        self.type_into(pg.FREQ[1], "440")
        self.check("the program after a click and typing", False, probes.program_started(self.page))
        self.page.press("tab")
        self.page.click(pg.TOGGLES[2])
        self.model.outcomes("key tab")
        self.model.ask("take 0")
        seen = self.expect(f"click {pg.TOGGLES[2]}", "Tab after 440 in N * 2, then meters")
        self.check("the rows", [str(220 * m) for m in range(1, 9)], seen["freq"])
        self.check("the program once Tab has left the box", True, probes.program_started(self.page))

    def test_slider_drag_and_bounds(self):
        width = probes.geometry(self.page)[0]
        for step, action, what in [
            (
                lambda: self.page.drag(
                    self.page.thumb_centre(), int(self.page.slider_left() + width + 20)
                ),
                f"drag {width + 20} 3000",
                "dragged to the right end",
            ),
            (lambda: self.page.press("right"), "key right", "Right at 3000"),
            (lambda: self.page.press("down"), "key down", "Down at 3000"),
            (lambda: self.page.press("left"), "key left", "Left from 3000"),
            (
                lambda: self.page.drag(self.page.thumb_centre(), int(self.page.slider_left() - 20)),
                "drag -20 1",
                "dragged to the left end",
            ),
            (lambda: self.page.press("left"), "key left", "Left at 1"),
            (lambda: self.page.press("up"), "key up", "Up at 1"),
            (lambda: self.page.press("right"), "key right", "Right from 1"),
        ]:
            step()
            seen = self.expect(action, what)
            if what == "dragged to the right end":
                self.check("N * 8 full wave at 3000", "0.047 ft", seen["length"][21])

    def test_home_end_and_pages(self):
        for key, n, what in [
            ("home", 100, "Home"),
            ("end", 100, "End"),
            ("page-down", 100 + STEP_PAGE, "Page Down"),
            ("page-up", 100, "Page Up"),
            ("page-up", 1, "Page Up at the end"),
        ]:
            self.page.press(key)
            self.check(f"{what}: slider", n, self.expect("key " + key, what)["slider"])

    def test_channel_click_pages_toward_it(self):
        self.page.click_slider_beside_thumb(20)
        self.check(
            "a click right of the thumb: one page",
            100 + STEP_PAGE,
            pg.wait_until(
                lambda: self.page.shown()["slider"] != 100 and self.page.shown()["slider"]
            ),
        )
        self.check("the rows follow", str(2 * (100 + STEP_PAGE)), self.page.shown()["freq"][1])

    def test_unit_toggles(self):
        # Each but the first, then the first twice: the last click hits the pressed toggle again.
        for i in [*range(1, len(pg.TOGGLES)), 0, 0]:
            self.page.click(pg.TOGGLES[i])
            seen = self.expect(f"click {pg.TOGGLES[i]}", f"clicked {pg.TOGGLES[i]}")
            if pg.UNITS[i]["name"] == "delay":
                self.check(
                    "delay: N", ["10.000 msec", "5.000 msec", "2.500 msec"], seen["length"][:3]
                )
        self.page.press("space")
        self.expect("key space", "Space on the pressed toggle")
        self.check(
            "Space leaves it pressed", pg.pressed_alone("feet"), self.page.shown()["pressed"]
        )

    def test_typed_entries(self):
        self.type_into(pg.FREQ[0], "0")
        self.page.press("tab")
        self.answer(
            "Frequency must be between 1 hz and 3000 hz for the fundamental frequency", "0 in row N"
        )
        self.check(
            "after OK",
            [str(m) for m in range(1, 9)],
            self.expect(
                "key tab",
                "0 in row N, after OK",
                "Frequency must be between 1 hz and 3000 hz for the fundamental" " frequency",
            )["freq"],
        )
        self.type_into(pg.FREQ[2], "450")
        self.page.press("tab")
        self.check(
            "450 in N * 3",
            [str(150 * m) for m in range(1, 9)],
            self.expect("key tab", "450 in N * 3")["freq"],
        )
        self.check("the thumb at 150", 150, self.page.shown()["slider"])

    def test_tabbing_through_n3_lowers_the_table(self):
        self.type_into(pg.FREQ[1], "7")
        self.page.press("tab")
        self.check(
            "7 in N * 2",
            ["3", "7", "10", "14", "17", "21", "24", "28"],
            self.expect("key tab", "7 in N * 2")["freq"],
        )
        self.page.press("tab")
        self.check(
            "tabbed through N * 3",
            [str(3 * m) for m in range(1, 9)],
            self.expect("key tab", "tabbed through N * 3")["freq"],
        )

    def test_adversarial_entries(self):
        # Typed: only ASCII digits make a number, and the box is read as its
        # first 19 characters. Pasted: 200,000 characters, and a NUL (which
        # the clipboard may drop: the model is told what the box then holds).
        typed = [
            ("fullwidth digits", "\uff14\uff14\uff10"),
            ("an emoji", "4\U0001F600"),
            ("an RTL mark", "\u200f440"),
            ("a no-break space", "\u00a0440"),
            ("20 digits", "12345678901234567890"),
        ]
        pasted = [("200,000 characters", "5" + "0" * 199_999), ("a NUL", "44\u00000")]
        runner = soak.Soak(self.page, self.model, 0)
        box = pg.FREQ[1]
        for (what, text), paste in [(case, False) for case in typed] + [
            (case, True) for case in pasted
        ]:
            with self.subTest(what):
                if paste:
                    self.page.copy(text)
                self.assertTrue(runner.perform(f"click {box}"), f"{what}: a click on {box}")
                if paste:
                    self.page.clear_focused(len(self.page.text(box)))
                    self.page.paste()
                    held = pg.wait_until(lambda: self.page.text(box) or None)
                    self.assertIn(held, (text, text.replace("\0", "")), f"{what}: the pasted box")
                    line = f"type {box} {held}"
                    self.assertTrue(
                        runner.step(line, self.model.outcomes(line), lambda: None),
                        f"{what}: pasted into {box}",
                    )
                else:
                    self.assertTrue(
                        runner.perform(f"type {box} {text}"), f"{what}: typed into {box}"
                    )
                self.assertTrue(runner.perform("key tab"), f"{what}: Tab")

    def test_long_entry_reads_19_characters(self):
        typed = "0000000000000000004512345"  # the first 19 read 4
        self.type_into(pg.FREQ[0], typed)
        self.check("25 characters in the box", typed, self.page.text(pg.FREQ[0]))
        self.page.press("tab")
        self.check(
            "25 characters",
            [str(4 * m) for m in range(1, 9)],
            self.expect("key tab", "25 characters")["freq"],
        )

    def test_enter_and_escape_change_nothing(self):
        before = self.page.shown()
        for key in ("enter", "escape"):
            self.page.press(key)
            self.expect("key " + key, key + " on the slider")
        self.type_into(pg.FREQ[0], "440")
        typed = self.page.shown()
        for key in ("enter", "escape"):
            self.page.press(key)
            self.expect("key " + key, key + " in a typed box")
        self.check("Enter and Esc on a typed box", typed, self.page.shown())
        self.assertNotEqual(before["freq"], typed["freq"], "typing into row N changed nothing")

    def test_tab_order(self):
        order = pg.FREQ + pg.TOGGLES + [pg.SLIDER]
        for step, id_ in enumerate(order, 1):
            self.page.press("tab")
            self.check(f"focus after {step} Tab", id_, self.page.shown()["focus"])
        for step, id_ in enumerate(reversed(order[:-1]), 1):
            self.page.press("shift+tab")
            self.check(f"focus after {step} Shift+Tab", id_, self.page.shown()["focus"])
        # Arrows move from a toggle through the template's first group, which
        # goes on to row N's read-only boxes; Tab leaves those for the slider,
        # Shift+Tab for the last toggle.
        for key, shift, id_ in [
            ("tab", True, pg.SLIDER),
            ("tab", True, pg.TOGGLES[-1]),
            ("right", False, pg.LENGTH[0]),
            ("right", False, pg.LENGTH[0]),
            ("tab", True, pg.TOGGLES[-1]),
            ("right", False, pg.LENGTH[0]),
            ("tab", False, pg.SLIDER),
            ("tab", True, pg.TOGGLES[-1]),
            ("left", False, pg.TOGGLES[-2]),
        ]:
            self.page.press(f"shift+{key}" if shift else key)
            self.check(
                f"focus after {'Shift+' if shift else ''}{key}", id_, self.page.shown()["focus"]
            )
        # From a toggle the mouse pressed, too (WebKitGTK names Shift+Tab
        # "Unidentified", and its own navigation then stays put).
        self.page.click(pg.TOGGLES[-1])
        self.expect(f"click {pg.TOGGLES[-1]}", "a click on the last toggle")
        for step, id_ in enumerate([pg.TOGGLES[-2], pg.TOGGLES[-3]], 1):
            self.page.press("shift+tab")
            self.check(
                f"focus after the click and {step} Shift+Tab", id_, self.page.shown()["focus"]
            )

    def test_a_clicked_toggle_takes_the_focus(self):
        # Safari gives a clicked button no focus: a press whose default is
        # prevented stands in for that rule in every engine. The dialog's
        # toggle takes the focus all the same, so the box is left and
        # submitted.
        self.page.give_clicked_buttons_no_focus()
        self.type_into(pg.FREQ[2], "450")
        meters = pg.IDS["IDC_METERS"]
        self.page.click(meters)
        seen = self.expect(f"click {meters}", "a click on meters from a typed box")
        self.check(
            "450 in N * 3, submitted by the click",
            [str(150 * m) for m in range(1, 9)],
            seen["freq"],
        )

    def test_modal_box(self):
        self.type_into(pg.FREQ[1], "7")
        self.page.click(pg.FREQ[0])
        self.expect(f"click {pg.FREQ[0]}", "7 in N * 2")  # 3, 7, 10, 14 ...: N * 3 shows 10
        self.type_into(pg.FREQ[1], "1")
        self.page.press("tab")
        self.assertTrue(
            pg.wait_until(lambda: self.page.shown()["message"]), "the range message is shown"
        )
        attrs = probes.message_box(self.page)
        self.check(
            "the box: modal, named by its caption, described by its text, OK focused",
            [
                "true",
                pg.RANGE_CAPTION,
                "Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic",
                "message-ok",
            ],
            attrs,
        )
        # Nothing else can be used until OK: not the toggles, not the keyboard.
        self.page.click(pg.TOGGLES[2])
        self.page.press("tab")
        self.page.type_text("5")
        seen = self.page.shown()
        self.check("while it is up: the toggles", pg.pressed_alone("feet"), seen["pressed"])
        self.check(
            "while it is up: the message stays",
            pg.RANGE_CAPTION,
            (seen["message"] or {}).get("caption"),
        )
        # The receiving box (N * 3, showing 10) has delivered its own loss of
        # focus while the message is up: its 10 is stored as 9 and derives the
        # table, as on the desktop.
        self.check(
            "while it is up: N * 3 submitted", [str(3 * m) for m in range(1, 9)], seen["freq"]
        )
        self.page.answer_message()
        self.check(
            "after OK",
            [str(m) for m in range(1, 9)],
            pg.wait_until(
                lambda: (lambda s: s["message"] is None and s["freq"])(self.page.shown())
            ),
        ),
        self.check(
            "after OK the focus is where the Tab went", pg.FREQ[2], self.page.shown()["focus"]
        )
        self.page.type_text("5")
        self.check(
            "typing after OK reaches the box", True, self.page.text(pg.FREQ[2]).endswith("5")
        )

    def test_layout(self):
        rects, scale = probes.layout(self.page)
        template = probes.template_controls()
        shown = [(name, *units) for name, _, _, _, _, *units in rects]
        toggles = [str(t) for t in pg.TOGGLES]
        row = [c for c in template if c[0] in toggles]  # the template's toggles
        self.check("controls in the dialog", len(template) - len(row) + len(toggles), len(rects))
        self.check(
            "the page's controls but the toggles, in template order, at template positions",
            [c for c in template if c[0] not in toggles],
            [c for c in shown if c[0] not in toggles],
        )
        placed = [c for c in shown if c[0] in toggles]
        self.check(
            "the toggles, in unit order where the template's start",
            (toggles, template.index(row[0])),
            ([c[0] for c in placed], shown.index(placed[0])),
        )
        if len(placed) == len(row):
            self.check("the toggles at template positions", row, placed)
        # Rows of toggles at the template's size, left to right and down, in
        # the template's row's span.
        left, right = row[0][1], max(x + w for _, x, _, w, _ in row)
        for (_, x0, y0, w0, h0), (name, x, y, _, _) in zip(placed, placed[1:]):
            self.assertTrue(
                (y == y0 and x >= x0 + w0) or y >= y0 + h0,
                f"toggle {name} at {x}, {y}: not beside or beneath the one before it",
            )
        self.check(
            "the toggles' sizes and span",
            [(row[0][3], row[0][4], True)] * len(placed),
            [(w, h, left <= x and x + w <= right) for _, x, _, w, h in placed],
        )
        # A dialog unit is 1.5 x 1.625 px at 96 dpi, times the page's scale.
        for name, left, top, width, height, *units in rects:
            x, y, w, h = units
            for what, expected, seen in [
                ("left", x * 1.5 * scale, left),
                ("top", y * 1.625 * scale, top),
                ("width", w * 1.5 * scale, width),
                ("height", h * 1.625 * scale, height),
            ]:
                self.assertLessEqual(
                    abs(expected - seen),
                    1.0,
                    f"{name} {what}: expected {expected} px, saw {seen} px",
                )
        self.check("the slider's thumb is an element of its own", 1, probes.thumbs(self.page))

    def test_accessible_names(self):
        names = probes.accessible_names(self.page)
        self.check("the N box", "N frequency", names[0])
        self.check("the N * 8 quarter box", "N * 8 1/4 wave length", names[-1])
        self.check("every box has a name", 32, len([n for n in names if n.strip()]))

    @unittest.skipUnless(os.environ.get("WL_AXE"), "axe-core not given")
    def test_axe_finds_no_violation(self):
        self.check(
            "axe-core violations", [], probes.axe_violations(self.page, os.environ["WL_AXE"])
        )


if __name__ == "__main__":
    JourneyTest.page_path, JourneyTest.tool = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
