#!/usr/bin/env python3
"""The page on phones, tablets and narrow windows: it fits every size, reads
at every size, answers a finger, and stays usable in the dark and in high
contrast. In Chromium by its device emulation, with a finger's trusted
touches; in Firefox and WebKit, whose drivers give no touch here, by
narrow viewports and the mouse (WL_ENGINE).

  test_mobile.py PAGE TOOL    (with WL_AXE=axe.min.js, axe-core checks every size)"""
import os
import sys
import unittest

import engines
import page as pg
import probes
from checks import JourneyTest
from test_page import STEP_PAGE

# width, height, touch: phones and tablets, upright and turned.
SIZES = [
    (320, 568, True),
    (360, 740, True),
    (412, 915, True),
    (740, 360, True),
    (768, 1024, True),
    (1180, 820, True),  # a tablet on its side: room for the dialog at a finger's scale
    (320, 256, False),  # a 1280 x 1024 window at 400 % zoom
    (1280, 800, False),
]
# Without device emulation: narrow viewports used with a mouse.
PLAIN_SIZES = [(320, 740, False), (360, 740, False), (412, 915, False), (768, 1024, False)]
# Where axe-core looks without emulation: a desktop window and a phone's width.
PLAIN_AXE_SIZES = [(800, 600, False), (360, 740, False)]
# Each unit's toggle and the longest texts its length boxes show, as the
# build found them: the dialog's (N full at N = 1), and a room's air's (1 Hz
# at 10000 m/s).
LONGEST = [(u["toggleId"], u["longestDialogText"]) for u in pg.UNITS]
LONGEST_IN_AIR = [(u["toggleId"], u["longestAirText"]) for u in pg.UNITS]


def size_name(width, height, touch):
    return f"{width} x {height}{' touch' if touch else ''}"


def row_of(k):
    """Row k whole: its label, frequency box, lengths and their samples."""
    lengths = pg.LENGTH[3 * k : 3 * k + 3]
    return [
        f"#row-{k}",
        pg.control(pg.FREQ[k]),
        *map(pg.control, lengths),
        *(f'[data-samples-of="{id_}"]' for id_ in lengths),
    ]


class Sizes(unittest.TestCase):
    """Each size in turn, in one browser (started again for the dark scheme
    where only a new start sets it), and what is seen at each."""

    @classmethod
    def setUpClass(cls):
        cls.browser = pg.start_browser()
        cls.scheme = "light"
        cls.sizes = SIZES if cls.browser.devtools else PLAIN_SIZES
        cls.axe_sizes = SIZES if cls.browser.devtools else PLAIN_AXE_SIZES

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def tearDown(self):
        self.nothing_uncaught()

    def nothing_uncaught(self):
        """Nothing went uncaught in the page last opened (at load, say, where
        a layout loop's error goes to the window, not the console)."""
        opened, type(self).opened = getattr(self, "opened", None), None
        if opened:
            self.assertEqual([], self.browser.problems(), f"{opened}: what went uncaught")

    def open(self, width, height, touch, scheme="light", forced_colors=False, fragment=""):
        self.nothing_uncaught()
        type(self).opened = f"{size_name(width, height, touch)}, {scheme} {fragment}"
        if self.browser.devtools:
            self.browser.emulate(width, height, touch, scheme, forced_colors)
        else:
            if scheme != self.scheme:
                self.browser.quit()
                type(self).browser = pg.start_browser(dark=scheme == "dark")
                type(self).scheme = scheme
            self.browser.set_viewport(width, height)
        page = pg.Page(self.browser, JourneyTest.page_path, touch=touch)
        if fragment:
            page.open_fresh(page.url + fragment)
        else:
            page.open()
        return page

    def check_fit(self, where, width, page):
        fit = probes.fit(page, width)
        self.assertLessEqual(
            fit["scrollWidth"],
            fit["width"],
            f"{where}: the page scrolls sideways: {fit['scrollWidth']} px wide"
            f" in a {fit['width']} px viewport",
        )
        for what, found in [
            ("beyond the viewport's width", fit["outside"]),
            ("with text cut off", fit["clipped"]),
            (f"under {fit['target']} x {fit['target']} px", fit["small"]),
            ("with text under 12 px", fit["tiny"]),
        ]:
            self.assertEqual([], found, f"{where}: expected no control {what}, saw {found}")

    def in_sight(self, page, selectors, height, where, painted=None):
        """Each element wholly between the headings kept at the top and the
        dock at the foot (or, in the dock, on the screen), and painted
        there (each, or those given): what a screenshot shows of it changes
        when it is hidden."""
        top = self.kept_above(page)
        below = page.where(".units")["y"] if self.docked(page) else height
        for selector in selectors:
            docked = page.browser.script(
                "return !!document.querySelector(arguments[0]).closest('#air')"
                " && getComputedStyle(document.getElementById('air')).position === 'fixed'",
                selector,
            )
            bottom = height if docked else below
            r = page.where(selector)
            self.assertTrue(
                r["y"] >= (0 if docked else top) - 0.5 and r["y"] + r["height"] <= bottom + 0.5,
                f"{where}: expected {selector} between {top} and {bottom}, saw {r}",
            )
            if painted is None or selector in painted:
                share = probes.painted(page, selector)
                self.assertGreater(share, 0, f"{where}: {selector} painted, {share:.1%} shown")

    def kept_above(self, page):
        """Where the headings kept at the top of the screen end (0: none)."""
        return page.browser.script(
            "const h = document.querySelector('#dialog .headings');"
            "return getComputedStyle(h).position === 'sticky'"
            " ? Math.max(0, h.getBoundingClientRect().bottom) : 0"
        )

    def docked(self, page):
        """Whether the units and the air stay at the foot of the screen."""
        return page.browser.script(
            "return getComputedStyle(document.querySelector('.units')).position === 'fixed'"
        )

    def in_view(self, page, selector, where):
        """The element wholly on the screen above the dock, and seen there."""
        r, dock = page.where(selector), page.where(".units")["y"]
        self.assertTrue(
            r["y"] >= 0 and r["y"] + r["height"] <= dock and page.seen(selector, r),
            f"{where}: expected {selector} on the screen above the dock at {dock}, saw {r}",
        )

    def docked_pages(self, fragment):
        """The page at each size where the units and the air are docked,
        opened at the fragment: the page, the size's name, its height."""
        for width, height, touch in self.sizes:
            page = self.open(width, height, touch, fragment=fragment)
            if self.docked(page):
                yield page, size_name(width, height, touch), height


class EverySize(Sizes):
    """The page at every size."""

    def test_fits_reads_and_answers_at_every_size(self):
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            with self.subTest(where):
                page = self.open(width, height, touch)
                self.check_fit(f"{where}, start", width, page)
                page.enter(pg.FREQ[0], "1")
                for toggle, text in LONGEST:
                    page.click(toggle)
                    seen = pg.wait_until(lambda: page.shown()["length"][0] == text and page.shown())
                    self.assertTrue(
                        seen,
                        f"{where}: expected N full {text!r}, saw" f" {page.shown()['length'][0]!r}",
                    )
                    self.check_fit(f"{where}, {text}", width, page)
                # The range message fits too, and OK answers a tap.
                page.enter(pg.FREQ[1], "7000")
                page.click(pg.FREQ[0])
                message = pg.wait_until(lambda: page.shown()["message"])
                self.assertEqual(
                    "Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic",
                    (message or {}).get("text"),
                    f"{where}: the range message",
                )
                self.check_fit(f"{where}, the range message", width, page)
                box = probes.message_rect(page)
                self.assertTrue(
                    box["y"] >= 0 and box["y"] + box["height"] <= height,
                    f"{where}: expected the message inside the viewport's height," f" saw {box}",
                )
                page.answer_message()
                clamped = [str(3000 * m) for m in range(1, 9)]
                self.assertTrue(
                    pg.wait_until(lambda: page.shown()["freq"] == clamped),
                    f"{where}: after OK expected {clamped}, saw {page.shown()['freq']}",
                )
                self.assertEqual([], self.browser.console(), f"{where}: the console")

    def test_the_units_and_the_air_stay_within_reach(self):
        """Where the rows go into lines, the unit toggles and the air stay at
        the foot of the screen while the last row is read (on a screen tall
        enough for that)."""
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            page = self.open(width, height, touch)
            docked = page.browser.script(
                "return getComputedStyle(document.querySelector('.units')).position === 'fixed'"
            )
            if not docked:
                continue
            with self.subTest(where):
                page.reveal(pg.control(pg.LENGTH[-1]))
                for selector in [pg.control(t) for t in pg.TOGGLES] + [pg.AIR_SUMMARY]:
                    r = page.where(selector)
                    self.assertTrue(
                        r["y"] >= 0 and r["y"] + r["height"] <= height and page.seen(selector, r),
                        f"{where}: with N * 8 read, expected {selector} on the screen, saw {r}",
                    )

    def test_the_longest_texts_in_an_air_fit(self):
        """The air's longest length texts in every unit, with samples beside
        them, at every size: 1 Hz at 10000 m/s (in centimeters a character
        longer than the dialog's longest)."""
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            with self.subTest(where):
                page = self.open(
                    width,
                    height,
                    touch,
                    fragment="#n=1&unit=centimeters&speed=10000m/s&samples=384000",
                )
                for toggle, text in LONGEST_IN_AIR:
                    page.click(toggle)
                    seen = pg.wait_until(lambda: page.shown()["length"][0] == text)
                    self.assertTrue(
                        seen, f"{where}: expected {text!r}, saw {page.shown()['length'][0]!r}"
                    )
                    self.check_fit(f"{where}, {text} in an air", width, page)
                page.open_air()
                self.check_fit(f"{where}, the air open", width, page)

    def test_a_room_fits_and_a_mode_tapped_shows_its_table(self):
        """A room's link at every size: its boxes, modes, bands and picture
        fit; a value a box does not take brings its message on the screen;
        a mode activated brings row N, which shows it, into view."""
        box = pg.IDS["IDC_ROOM_HEIGHT"]
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            with self.subTest(where):
                page = self.open(
                    width,
                    height,
                    touch,
                    fragment="#temperature=20&samples=48000&room=5.5x4.2x2.7m&up-to=120",
                )
                pg.wait_until(
                    lambda: page.browser.script(
                        "return !!document.querySelector(" "'#room-mode-rows button')"
                    )
                )
                self.check_fit(f"{where}, a room", width, page)
                page.enter(box, "2 yd")
                page.click(pg.IDS["IDC_ROOM_UP_TO"])
                message = pg.wait_until(lambda: page.shown()["message"])
                self.assertEqual("Invalid Room", (message or {}).get("caption"), where)
                r = probes.message_rect(page)
                self.assertTrue(
                    r["y"] >= 0 and r["y"] + r["height"] <= height,
                    f"{where}: expected the message inside the viewport's height, saw {r}",
                )
                page.answer_message()
                page.type_text("2.7")  # mended: over the selection, as it was
                mode = "#room-mode-rows tr:nth-child(2) button"  # in the list's view
                frequency = page.browser.script(
                    "return document.querySelector(arguments[0]).textContent", mode
                )
                page.click_element(mode)
                shown = lambda: float(page.shown()["freq"][0])  # 49.860 is shown 49.86
                pg.wait_until(lambda: shown() == float(frequency))
                self.assertEqual(float(frequency), shown(), f"{where}: row N")
                self.in_sight(page, row_of(0), height, f"{where}, a mode tapped")

    def test_a_message_is_drawn_over_the_dock_and_keeps_its_keys(self):
        """With the air open, a value it does not take, left for a unit
        toggle: the message is painted over everything (what a screenshot
        shows), OK has the focus and Enter answers it; the box then keeps
        what was typed, selected, to be mended."""
        for page, where, _ in self.docked_pages(""):
            with self.subTest(where):
                page.open_air()
                box = pg.AIR_BOXES["temperature"]
                page.enter(box, "abc")
                page.click(pg.IDS["IDC_METERS"])
                message = pg.wait_until(lambda: page.shown()["message"])
                self.assertEqual(
                    "Invalid Temperature", (message or {}).get("caption"), f"{where}: the message"
                )
                focused = (
                    "return document.activeElement.dataset.control || document.activeElement.id"
                )
                self.assertEqual("message-ok", page.browser.script(focused), f"{where}: the focus")
                # (Hidden to be compared, OK loses the focus: Enter answers anyway.)
                for part, least in ((".message", 0.3), (pg.OK, 0.05)):
                    share = probes.painted(page, part)
                    self.assertGreater(
                        share, least, f"{where}: {part} painted over the page, {share:.0%} shown"
                    )
                page.press("enter")
                self.assertTrue(
                    pg.wait_until(lambda: page.shown()["message"] is None), f"{where}: Enter"
                )
                self.assertEqual(
                    [str(box), "abc", [0, 3]],
                    [page.browser.script(focused), page.text_of(box), page.selection()],
                    f"{where}: the box after the message: its id, its text, the selection",
                )

    def test_the_last_row_rises_above_the_dock(self):
        """Scrolled to the page's end, the last row's last text (its samples)
        stands wholly above the units and the air."""
        last = f'[data-samples-of="{pg.LENGTH[-1]}"]'
        for page, where, height in self.docked_pages("#n=100&unit=feet&samples=48000"):
            with self.subTest(where):
                page.reveal(last)
                for _ in range(3):  # on to the page's end
                    page.swipe(height // 2)
                page.reveal(last)
                self.in_view(page, last, f"{where}, at the end")

    def test_the_headings_stay_in_view_while_the_rows_scroll(self):
        """Read to N * 8 the headings are in view; scrolled on past the rows
        they leave the screen whole, never one over another."""
        headings = ("freq", "full", "half", "quarter", "samples-0", "samples-2")
        for page, where, height in self.docked_pages("#n=100&unit=feet&samples=48000"):
            with self.subTest(where):
                page.reveal(pg.control(pg.LENGTH[-1]))
                for heading in headings:
                    self.in_view(page, f"#head-{heading}", f"{where}, with N * 8 read")
                for _ in range(6):
                    page.swipe(height // 8)
                    over = page.browser.script(
                        "const r = arguments[0].map((h) =>"
                        " document.getElementById(`head-${h}`).getBoundingClientRect());"
                        "return r.flatMap((a, i) => r.slice(i + 1).filter((b) =>"
                        " Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&"
                        " Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1)"
                        ".map(() => arguments[0][i]))",
                        list(headings),
                    )
                    self.assertEqual(
                        [], over, f"{where}, scrolled past the rows: headings over others"
                    )

    def test_what_a_link_carries_is_in_sight(self):
        """A link's distance: its delay on the line of the closed air; a
        link's room: the picture of its modes and the first, on the screen
        as it opens."""
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            with self.subTest(where):
                page = self.open(
                    width, height, touch, fragment="#distance=12m&temperature=20&samples=48000"
                )
                said = ".air .said-delay"
                self.assertEqual(
                    "12 m: 34.964 msec, 1678 samples",
                    page.browser.script(f"return document.querySelector('{said}').textContent"),
                    where,
                )
                self.in_sight(page, [said], height, f"{where}, a distance's link")
                page = self.open(width, height, touch, fragment="#temperature=20&room=5x4x3m")
                pg.wait_until(
                    lambda: page.browser.script(
                        "return !!document.querySelector('#room-mode-rows tr')"
                    )
                )
                self.in_sight(
                    page, ["#room-picture", "#room-mode-rows tr"], height, f"{where}, a room's link"
                )

    def test_row_n_stays_in_view_beside_the_open_air(self):
        """The air opened after the last row was read, and each of its boxes
        in turn taken into: row N's frequency and lengths stay on the screen
        above the dock (on a screen taller than wide)."""
        row_n = row_of(0)
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            page = self.open(
                width, height, touch, fragment="#n=27.5&unit=meters&temperature=20&samples=48000"
            )
            if not self.docked(page) or width > height:
                continue
            with self.subTest(where):
                page.reveal(pg.control(pg.LENGTH[-1]))
                page.open_air()
                page.click(pg.AIR_BOXES["temperature"])
                for step in range(len(pg.AIR_BOXES) + 1):
                    named = page.browser.script("return document.activeElement.id")
                    for selector in row_n:
                        self.in_view(page, selector, f"{where}, in {named}")
                    page.press("tab")

    @unittest.skipUnless(os.environ.get("WL_AXE"), "axe-core not given")
    def test_axe_at_every_size_light_and_dark(self):
        for width, height, touch in self.axe_sizes:
            for scheme in ("light", "dark"):
                where = f"{size_name(width, height, touch)}, {scheme}"
                with self.subTest(where):
                    page = self.open(width, height, touch, scheme=scheme)
                    self.assertEqual(
                        [],
                        probes.axe_violations(page, os.environ["WL_AXE"]),
                        f"{where}: axe-core violations",
                    )

    def test_dark_scheme_is_dark(self):
        # The face and a box of the dialog, in each scheme: a dark face with
        # light text, and the boxes darker than the face.
        colours = {}
        for scheme in ("light", "dark"):
            page = self.open(*pg.PHONE, self.browser.devtools, scheme=scheme)
            colours[scheme] = probes.colours(page)
        self.assertNotEqual(colours["light"], colours["dark"], "the schemes look the same")
        luminance = lambda css: sum(int(v) for v in css[css.index("(") + 1 : -1].split(",")[:3])
        face, box, text = (luminance(c) for c in colours["dark"])
        self.assertTrue(
            face < 200 and text > 600 and box < face,
            f"dark: expected a dark face, a darker box and light text, saw {colours['dark']}",
        )

    @unittest.skipUnless(engines.has_devtools(), engines.NO_DEVTOOLS)
    def test_high_contrast_keeps_thumb_and_pressed_toggle(self):
        for width, height, touch in [(800, 600, False), (*pg.PHONE, True)]:
            where = f"{size_name(width, height, touch)}, forced colours"
            with self.subTest(where):
                page = self.open(width, height, touch, forced_colors=True)
                slider = pg.control(pg.SLIDER)
                page.reveal(slider)
                picture = page.picture(slider)
                left, thumb_width = probes.thumb_extent(page)
                middle = picture.height // 2
                thumb = picture.getpixel((left + thumb_width // 2, middle))
                beside = picture.getpixel((left + thumb_width + 40, middle))
                self.assertGreater(
                    distance(thumb, beside),
                    200,
                    f"{where}: the thumb {thumb} against the channel beside it {beside}",
                )
                # A toggle's face, a few pixels in from its left edge.
                face = lambda id_: page.picture(pg.control(id_)).getpixel((6, 10))
                pressed, released = face(pg.IDS["IDC_FEET"]), face(pg.IDS["IDC_INCHES"])
                self.assertGreater(
                    distance(pressed, released),
                    200,
                    f"{where}: the pressed toggle {pressed} against a released one" f" {released}",
                )

    def test_the_rooms_picture_is_seen_light_dark_and_in_high_contrast(self):
        """The marks stand out from the picture's ground in each scheme and
        in forced colours, on a phone: some pixel far from the ground."""
        modes = [(False, "light"), (False, "dark")]
        if engines.has_devtools():
            modes.append((True, "light"))
        for forced, scheme in modes:
            where = f"{scheme}{', forced colours' if forced else ''}"
            with self.subTest(where):
                page = self.open(
                    *pg.PHONE,
                    self.browser.devtools,
                    scheme=scheme,
                    forced_colors=forced,
                    fragment="#room=7m&up-to=200",
                )
                r = page.reveal("#room-picture")
                # Cut from the viewport's (WebKit's driver takes no SVG's).
                screen = page.picture().convert("RGB")
                scale = screen.width / page.browser.script("return innerWidth")
                box = [round(v * scale) for v in (r["x"], r["y"])]
                box += [box[0] + round(r["width"] * scale), box[1] + round(r["height"] * scale)]
                picture = screen.crop(box)
                ground = picture.getpixel((1, 1))
                farthest = max(distance(ground, p) for p in picture.getdata())
                self.assertGreater(farthest, 300, f"{where}: the marks against {ground}")


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


# Text at twice its size, as a person sets it in the browser or the system
# (each engine's own default font size), at phones' widths and on a desktop.
LARGE_TEXT = 2 * engines.TEXT_SIZE
LARGE_SIZES = [
    (320, 568, True),
    (360, 740, True),
    (384, 740, True),
    (412, 915, True),
    (768, 1024, True),
    (1280, 800, False),
]
LARGE_PLAIN_SIZES = [
    (320, 740, False),
    (384, 740, False),
    (412, 915, False),
    (768, 1024, False),
    (1280, 800, False),
]


class LargeText(Sizes):
    """Text at 200 % (WCAG 1.4.4): nothing cut off, nothing drawn over
    another, and every row brought whole into sight, as a screenshot shows."""

    @classmethod
    def setUpClass(cls):
        cls.browser = pg.start_browser(text=LARGE_TEXT)
        cls.scheme = "light"
        cls.sizes = LARGE_SIZES if cls.browser.devtools else LARGE_PLAIN_SIZES

    def test_nothing_is_cut_off_or_over_another(self):
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            for what, fragment, panel in [
                ("the dialog's longest texts", "#n=1&unit=inches&samples=48000", None),
                (
                    "an air's, with it open",
                    "#n=1&unit=centimeters&speed=10000m/s&samples=384000&distance=12m"
                    "&distance=3.5m",
                    "#air",
                ),
                ("a room", "#temperature=20&room=5.5x4.2x2.7m&up-to=120", "#room"),
            ]:
                with self.subTest(f"{where}, {what}"):
                    page = self.open(width, height, touch, fragment=fragment)
                    size = page.browser.script("return getComputedStyle(document.body).fontSize")
                    self.assertGreaterEqual(float(size[:-2]), 1.5 * 12, f"{where}: the text's size")
                    if panel:
                        page.browser.script(f"document.querySelector('{panel}').open = true")
                    self.check_fit(f"{where}, {what}", width, page)
                    self.assertEqual(
                        [], probes.overlaps(page), f"{where}, {what}: texts drawn over others"
                    )

    def test_row_n_stays_whole_beside_the_open_air(self):
        """Where the air is docked at twice the text, opened its sheet
        leaves row N whole in sight above it."""
        for page, where, height in self.docked_pages("#n=1&unit=inches&samples=48000"):
            with self.subTest(where):
                page.open_air()
                page.click(pg.AIR_BOXES["temperature"])
                row = row_of(0)
                self.in_sight(page, row, height, f"{where}, the air open", (row[0], row[-1]))

    def test_every_row_comes_whole_into_sight(self):
        for width, height, touch in self.sizes:
            where = size_name(width, height, touch)
            with self.subTest(where):
                page = self.open(width, height, touch, fragment="#n=1&unit=inches&samples=48000")
                for k in range(8):
                    # The row's label swiped to the top, below what stays there.
                    r = page.reveal(row_of(k)[0])
                    page.swipe(r["y"] - self.kept_above(page) - 24)
                    page.reveal(row_of(k)[0])  # once the page has stopped
                    row = row_of(k)
                    self.in_sight(page, row, height, f"{where}, row {k}", (row[0], row[-1]))


@unittest.skipUnless(engines.has_devtools(), engines.NO_DEVTOOLS)
class TouchJourneys(JourneyTest):
    """A phone in the hand, 360 x 740: every control used with a finger."""

    device = pg.PHONE

    def test_drag_the_thumb(self):
        geometry = ":".join(str(v) for v in probes.geometry(self.page))
        for x in (150, 40, 300):
            position = int(self.model.ask(f"drag-position {geometry} {x}")[0])
            self.page.drag(self.page.thumb_centre(), int(self.page.slider_left() + x))
            self.expect(f"drag {x} {position}", f"the thumb dragged to {x} px")
        self.check("text selected by the drags", "", self.page.selected_text())

    def test_tap_on_the_channel_pages(self):
        self.page.click_slider_beside_thumb(30)
        self.assertTrue(
            pg.wait_until(lambda: self.page.shown()["slider"] == 100 + STEP_PAGE),
            f"a tap right of the thumb: expected {100 + STEP_PAGE}, saw"
            f" {self.page.shown()['slider']}",
        )
        self.check(
            "the rows follow",
            [str(m * (100 + STEP_PAGE)) for m in range(1, 9)],
            self.page.shown()["freq"],
        )

    def test_tap_each_toggle(self):
        for toggle in pg.TOGGLES[1:] + pg.TOGGLES[:1]:
            self.page.click(toggle)
            self.expect(f"click {toggle}", f"a tap on {toggle}")

    def test_tap_selects_the_text_and_typing_replaces_it(self):
        box = pg.FREQ[2]
        self.page.click(box)
        self.expect(f"click {box}", f"a tap on {box}")
        self.check("the tapped box's selection", [0, 3], self.page.selection())
        self.page.type_text("450")
        self.expect(f"type {box} 450", "450 typed over it")
        # A tap beside the controls leaves the box (as a press on nothing
        # that can take the focus), which submits it.
        self.page.click_label(5)
        seen = self.expect("click 0", "a tap on the dialog's face")
        self.check("450 in N * 3", [str(150 * m) for m in range(1, 9)], seen["freq"])

    def test_out_of_range_by_touch(self):
        # Left for another box, and left for nothing: after OK the focus is
        # where the tap went, and the keypad stays away after the second.
        for row, then in [(0, pg.FREQ[4]), (1, 0)]:
            box = pg.FREQ[row]
            self.page.click(box)
            self.expect(f"click {box}", f"a tap on {box}")
            self.page.type_text("0")
            self.expect(f"type {box} 0", "0 typed")
            if then:
                self.page.click(then)
            else:
                self.page.click_heading()
            message = [
                "Frequency must be between 1 hz and 3000 hz for the fundamental frequency",
                "Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic",
            ][row]
            self.answer(message, f"0 in row {row}")
            self.expect(f"click {then}", f"0 in row {row}, after OK", message)

    def test_copy_table_by_touch(self):
        self.page.click_element("#copy-table")
        said = pg.wait_until(
            lambda: self.page.browser.script(
                "return document.getElementById('action-said').textContent"
            )
        )
        self.check("a tap on Copy table: what is said", "Table copied", said)
        self.page.browser.script(
            "const t = document.createElement('textarea'); t.id = 'wl-paste';"
            " document.body.prepend(t); t.focus();"
        )
        self.page.press("control+v")
        pasted = self.page.browser.script("return document.getElementById('wl-paste').value")
        self.check(
            "the table pasted: its heading and row N",
            [
                "row    frequency  full wave length  1/2 wave length  1/4 wave length",
                "N            100         11.300 ft         5.650 ft         2.825 ft",
            ],
            pasted.split("\n")[:2],
        )

    def test_boxes_ask_for_the_decimal_keypad(self):
        self.check("the frequency boxes' keypads", ["decimal"] * 8, probes.keypads(self.page))
        # Every control is inside the page's, which takes no double tap.
        self.check(
            "touch actions (no double-tap zoom; the slider drags)",
            ["manipulation", "none"],
            probes.touch_actions(self.page),
        )


class MouseCaret(JourneyTest):
    """The same narrow page with a mouse: a click puts the caret where it
    lands, as on the desktop, and selects nothing."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.browser.devtools:
            cls.browser.emulate(*pg.PHONE, touch=False)
        else:
            cls.browser.set_viewport(*pg.PHONE)

    def test_click_places_the_caret(self):
        r = self.page.reveal(pg.control(pg.FREQ[2]))
        self.page.click_at(r["x"] + r["width"] - 4, r["y"] + r["height"] / 2)
        self.expect(f"click {pg.FREQ[2]}", f"a click on {pg.FREQ[2]}")
        self.check("the clicked box's selection", [3, 3], self.page.selection())


if __name__ == "__main__":
    JourneyTest.page_path, JourneyTest.tool = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
