#!/usr/bin/env python3
"""The page's address holds its setting, in a browser engine (WL_ENGINE): a
link or a reload opens exactly the table that was shown, for states reached
by random user events; any other fragment is read part by part, as the tool
takes its options, and breaks nothing, also when it is changed by hand while
the page is open.

  test_address.py PAGE TOOL [SEED]"""

import random
import sys
import unittest

import model as md
import page as pg
import probes
import soak
from checks import JourneyTest

SEED = 20261224
TRIALS = 25

START = pg.start_state()
FEET, INCHES, METERS, CENTIMETERS, DELAY = (
    [u["name"] for u in pg.UNITS].index(name)
    for name in ("feet", "inches", "meters", "centimeters", "delay")
)
# Fragments and the rows and pressed toggle they open; None: the start state.
FRAGMENTS = [
    ("", None),
    ("#n=440&unit=meters", ([440 * m for m in range(1, 9)], METERS)),
    ("#unit=meters&n=440", ([440 * m for m in range(1, 9)], METERS)),
    ("#n3=4&unit=feet", ([1, 2, 4, 5, 6, 8, 9, 10], FEET)),  # not N's multiples
    ("#n3=26&unit=delay", ([8, 17, 26, 34, 43, 52, 60, 69], DELAY)),
    ("#n=56", ([56 * m for m in range(1, 9)], FEET)),
    ("#unit=centimeters", ([int(f) for f in START["freq"]], CENTIMETERS)),
    ("#n8=24000&unit=inches", ([3000 * m for m in range(1, 9)], INCHES)),
    ("#n=1", (list(range(1, 9)), FEET)),
    # Read part by part: a row's frequency clamped into its range, a fraction
    # stored as the dialog stores it typed, what is not a part left out.
    ("#n=-5", (list(range(1, 9)), FEET)),
    ("#n=0", (list(range(1, 9)), FEET)),
    ("#n=3001&unit=meters", ([3000 * m for m in range(1, 9)], METERS)),
    ("#n=27.5&unit=meters", ([27 * m for m in range(1, 9)], METERS)),
    ("#n3=10", ([3, 6, 10, 13, 16, 20, 23, 26], FEET)),
    ("#n=440&unit=yards", ([440 * m for m in range(1, 9)], FEET)),
    ("#n=440&n=880", ([880 * m for m in range(1, 9)], FEET)),
    ("#n=440&n2=880", ([440 * m for m in range(1, 9)], FEET)),
    ("#n=440&", ([440 * m for m in range(1, 9)], FEET)),
    ("#unit=delay&x=1&n=oops", ([int(f) for f in START["freq"]], DELAY)),
    ("#", None),
    ("#garbage", None),
    ("#n=", None),
    ("#n=1e400", None),
    ("#n=NaN", None),
    ("#n=" + "4" * 100000, None),
    ("#n=%34%34%30", None),
    ("#%6E=440", None),
    ("#<script>document.documentElement.dataset.injected=1</script>", None),
    ("#<img src=x onerror=document.documentElement.dataset.injected=1>", None),
    ("#n=\u0664\u0664\u0660", None),
]


class AddressTest(JourneyTest):
    def shows(self, what, rows_and_toggle):
        rows, toggle = rows_and_toggle or (
            [int(f) for f in START["freq"]],
            START["pressed"].index(True),
        )
        seen = pg.wait_until(
            lambda: (lambda s: s if s["freq"] == [str(r) for r in rows] else None)(
                self.page.shown()
            )
        )
        seen = seen or self.page.shown()
        self.check(f"{what}: the rows", [str(r) for r in rows], seen["freq"])
        self.check(f"{what}: the slider", rows[0], seen["slider"])
        self.check(
            f"{what}: the pressed toggle",
            [i == toggle for i in range(len(pg.TOGGLES))],
            seen["pressed"],
        )
        self.check(
            f"{what}: anything put into the page",
            None,
            probes.injected(self.page),
        )

    def test_a_link_opens_the_table_that_was_shown(self):
        # Random user events from the start, each checked against the model:
        # the model's own, then mostly a frequency typed into a row (whose
        # table is seldom N's multiples) and a unit; Tab, so that no box holds
        # a text it has not entered. The address, opened as a new page, must
        # show the same 32 texts, slider and pressed toggle.
        seed = int(sys.argv[3]) if len(sys.argv) > 3 else SEED
        rng = random.Random(seed)
        print(f"address: seed {seed}, {TRIALS} random states in {self.browser.name}")
        width = probes.geometry(self.page)[0]
        for trial in range(TRIALS):
            with self.subTest(trial=trial):
                self.page.open_fresh(self.page.url)
                walk = md.Model(self.tool, seed + trial, width)
                try:
                    runner = soak.Soak(self.page, walk, seed + trial)
                    self.assertTrue(runner.run(rng.randint(0, 8)), f"trial {trial}: the walk")
                    lines = []
                    if rng.random() < 0.8:
                        k = rng.randrange(8)
                        value = rng.randint(k + 1, 3000 * (k + 1))
                        lines += [f"click {pg.FREQ[k]}", f"type {pg.FREQ[k]} {value}", "key tab"]
                    if rng.random() < 0.5:
                        lines.append(f"click {rng.choice(pg.TOGGLES)}")
                    for line in lines + ["key tab"]:
                        self.assertTrue(runner.perform(line), f"trial {trial}: {line}")
                finally:
                    walk.close()
                shown, address = self.page.shown(), self.page.address()
                self.page.open_fresh(address)
                opened = self.page.shown()
                for field in ("freq", "length", "slider", "pressed"):
                    self.check(f"trial {trial}, {address}: {field}", shown[field], opened[field])
        self.page.open_fresh(self.page.url)  # the model of the test case is at the start again

    def test_every_fragment_opens_its_table_or_the_start(self):
        for fragment, expected in FRAGMENTS:
            with self.subTest(fragment=fragment[:40]):
                self.page.open_fresh(self.page.url + fragment)
                self.shows(f"opened with {fragment[:40]!r}", expected)
                self.check_clean(self.browser)

    def test_a_fragment_changed_by_hand_is_taken_the_same_way(self):
        for fragment, expected in FRAGMENTS[1:]:
            with self.subTest(fragment=fragment[:40]):
                self.page.open_fresh(self.page.url + "#n3=4&unit=delay")
                self.page.change_address_by_hand(fragment)
                self.shows(f"changed to {fragment[:40]!r}", expected)
                self.check_clean(self.browser)

    def test_a_fragment_changed_while_the_range_message_is_up_wins_after_ok(self):
        self.type_into(pg.FREQ[0], "0")
        self.page.press("tab")
        box = pg.wait_until(lambda: self.page.shown()["message"])
        self.assertTrue(box, "the range message is up")
        self.page.change_address_by_hand("#n=440&unit=meters")
        self.page.answer_message()
        self.shows(
            "changed while the message was up, after OK", ([440 * m for m in range(1, 9)], METERS)
        )
        self.check("the address", self.page.url + "#n=440&unit=meters", self.page.address())
        self.page.open_fresh(self.page.url)  # the model of the test case is at the start again

    def test_the_first_event_is_kept_in_the_address(self):
        # It starts the page's program, while the toggle it clicked already
        # shows the click: delay, which wins over the feet pressed before.
        for toggle, fragment in [(DELAY, "#n=100&unit=delay"), (FEET, "#n=100&unit=feet")]:
            self.page.click(pg.TOGGLES[toggle])
            self.expect(f"click {pg.TOGGLES[toggle]}", f"a click on toggle {toggle}")
            self.check(
                f"the address after toggle {toggle}", self.page.url + fragment, self.page.address()
            )

    def test_the_setting_keeps_the_address_without_new_history(self):
        entries = probes.history_length(self.page)
        meters = pg.TOGGLES[METERS]
        for action, do in [
            ("key right", lambda: self.page.press("right")),
            ("key page-down", lambda: self.page.press("page-down")),
            (f"click {meters}", lambda: self.page.click(meters)),
        ]:
            do()
            self.expect(action, action)
        self.check("the address", self.page.url + "#n=700&unit=meters", self.page.address())
        self.check("history entries", entries, probes.history_length(self.page))
        # A reload opens the same table.
        self.page.open_fresh(self.page.address())
        self.shows("reloaded", ([700 * m for m in range(1, 9)], METERS))
        self.page.open_fresh(self.page.url)


if __name__ == "__main__":
    JourneyTest.page_path, JourneyTest.tool = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
