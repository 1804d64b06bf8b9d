#!/usr/bin/env python3
"""The page's soak and replay, against the same expected state as the exe's
soak (tests/model, through expected_state_tool).

  soak.py soak PAGE TOOL SEED EVENTS [--touch WIDTHxHEIGHT]
      seeded random user events; after each action the page must show one of
      the ways the model says it may come out. With --touch, on a phone of
      that size: clicks and drags are made with a finger
  soak.py geometry PAGE
      prints the page slider's width:channelLeft:channelRight:thumbWidth
  soak.py replay PAGE TOOL ACTIONS EXE_RECORD
      performs a list of actions, checks each against the model, and compares
      what the page shows after each with what the exe showed (EXE_RECORD, one
      line per action, from e2e replay)"""
import collections
import math
import sys
import time

import model as md
import page as pg
import probes


# How long a range message may take to come up: on two cores that other
# work keeps busy, once more than the 5 s that is enough elsewhere.
MESSAGE_WAIT = 15.0


class Soak:
    def __init__(self, page, model, seed):
        self.page, self.model, self.seed = page, model, seed
        self.geometry = ":".join(str(v) for v in probes.geometry(page))
        self.log = collections.deque(maxlen=6)
        self.event = 0
        self.actions = 0
        self.other_order = 0
        self.last_seen = None

    def last_actions(self):
        print(f"soak seed {self.seed}, event {self.event}; the last actions (expected | shown):")
        for entry in self.log:
            print(f"  {entry[0]}\n    expected {entry[1]}\n    shown    {entry[2]}")

    def fail(self, what, expected, seen, table=""):
        self.last_actions()
        if table:
            print(table)
        print(
            f"FAIL soak seed {self.seed}, event {self.event} ({what}): expected {expected},"
            f" saw {seen}"
        )
        self.replay()
        return False

    def replay(self):
        engine = self.page.browser.name
        print(f"replay with: WL_ENGINE={engine} soak.py soak PAGE TOOL {self.seed} {self.event}")

    def perform(self, line):
        self.actions += 1
        verb, _, rest = line.partition(" ")
        page = self.page
        if verb == "key":
            name, _, shift = rest.partition(" ")
            what = f"{line} on {page.shown()['focus']}"
            action = lambda: page.press(f"shift+{name}" if shift == "shift" else name)
        elif verb == "click":
            what = line
            action = lambda: page.click(int(rest))
        elif verb in ("drag", "drag-to"):
            if verb == "drag-to":
                x = int(self.model.ask(f"drag-x {self.geometry} {rest}")[0])
            else:
                x = int(rest.split()[0])
            x = page.reachable_x(x)
            start = page.thumb_centre()
            left = page.slider_left()
            # The viewport pixel whose slider pixel is x: the slider may sit
            # at a fractional place.
            position = int(self.model.ask(f"drag-position {self.geometry} {x}")[0])
            line = what = f"drag {x} {position}"
            action = lambda: page.drag(start, math.ceil(left + x))
        elif verb == "type":
            id_, _, text = rest.partition(" ")
            what = f"type {text!r} into {id_}"

            def action():
                page.clear_focused(len(page.text(int(id_))) if int(id_) in pg.FREQ else 0)
                page.type_text(text)

        else:
            raise RuntimeError(f"unknown action {line!r}")
        return self.step(what, self.model.outcomes(line), action)

    def step(self, what, outcomes, action):
        action()
        message = outcomes[0]["message"]
        page = self.page
        if message:
            box = pg.wait_until(lambda: page.shown()["message"], MESSAGE_WAIT)
            if not box:
                self.log.append((what, f"the range message {message!r}", "none"))
                return self.fail(what, "the range message", "none")
            if box != {"caption": pg.RANGE_CAPTION, "text": message}:
                self.log.append((what, f"the range message {message!r}", repr(box)))
                return self.fail(what, "the range message", repr(box))
            page.answer_message()
            if not pg.wait_until(lambda: page.shown()["message"] is None):
                return self.fail(what, "the range message gone after OK", "it still up")
        taken, seen = None, None

        def matches():
            nonlocal taken, seen
            seen = page.shown()
            for i, outcome in enumerate(outcomes):
                if md.same(outcome["shown"], seen) and seen["message"] is None:
                    taken = i
                    return True
            return False

        pg.wait_until(matches, 3.0)
        expected = outcomes[0]["shown"]
        self.log.append((what, md.one_line(expected), md.one_line(seen)))
        if taken is None:
            others = "".join(f"  or else: {md.one_line(o['shown'])}\n" for o in outcomes[1:])
            problem = "a range message " + repr(seen["message"]) if seen["message"] else "it differ"
            return self.fail(
                what,
                "the page to show the expected state",
                problem,
                md.diff(expected, seen) + "\n" + others,
            )
        self.model.ask(f"take {taken}")
        if message and taken == 1:
            self.other_order += 1
        self.last_seen = seen
        return True

    def run(self, events):
        """True if the page showed what the model allows after every event,
        False if not, CRASHED if the browser's page process ended."""
        for self.event in range(1, events + 1):
            for line in self.model.ask("next"):
                try:
                    if not self.perform(line):
                        return False
                except Exception as error:
                    return self.driver_failed(line, error)
        return True

    CRASHED = "crashed"

    def driver_failed(self, line, error):
        """A crash of the page's process is told as one; any other fault of
        the driver's keeps its traceback."""
        crash = self.page.browser.crash(error)
        self.last_actions()
        print(f"  {line}\n    (under way)")
        if crash is None:
            print(f"soak seed {self.seed}, event {self.event}: the driver failed during {line!r}")
            raise error
        browser = self.page.browser
        print(f"{browser.name}: {crash}")
        print(
            f"soak seed {self.seed}: {browser.name}'s {browser.page_process} crashed"
            f" at event {self.event}, during {line!r}"
        )
        self.replay()
        return self.CRASHED


def opened(page_path, device):
    """The page open in a new browser, on a touch screen of the device's
    size if one is given."""
    browser = pg.start_browser()
    try:
        if device:
            browser.emulate(*device, touch=True)
        page = pg.Page(browser, page_path, touch=bool(device))
        page.open()
        return page
    except BaseException:
        browser.quit()
        raise


def soak(page, page_path, device, tool, seed, events):
    """The seeded soak; run once more from its start in a new browser if the
    browser crashed (WebKit's web process has, once in many runs under load,
    at an event that every later run passed), and failed if it crashes
    again. Returns whether it passed, and the page it ended on."""
    for attempt in (1, 2):
        model = md.Model(tool, seed, probes.geometry(page)[0])
        started = time.monotonic()
        run = Soak(page, model, seed)
        outcome = run.run(events)
        model.close()
        if outcome is not Soak.CRASHED:
            break
        if attempt == 2:
            print(f"FAIL soak seed {seed}: the browser crashed in both runs")
            return False, page
        print(f"soak seed {seed}: run again from the start in a new browser")
        page.browser.quit()
        page = opened(page_path, device)
    if outcome:
        browser = page.browser
        print(
            f"page soak in {browser.name} {browser.version}"
            f"{' by touch at ' + 'x'.join(map(str, device)) if device else ''}:"
            f" seed {seed}, {events} events ({run.actions} actions) in"
            f" {time.monotonic() - started:.0f} s, the page showed the expected state"
            f" after each; {run.other_order} range messages came with the receiving"
            " box's own submission first"
        )
    return outcome, page


def replay(page, tool, actions_path, record_path):
    """The actions performed, each checked against the model and what the
    page shows compared with the exe's record; whether all matched."""
    with open(actions_path, encoding="utf-8") as f:
        actions = [line.rstrip("\n") for line in f]
    with open(record_path, encoding="utf-8") as f:
        exe = [line.rstrip("\n") for line in f]
    model = md.Model(tool, 0, probes.geometry(page)[0])
    run = Soak(page, model, 0)
    ok = len(exe) == len(actions)
    if not ok:
        print(
            f"FAIL replay: expected the exe's record of {len(actions)} actions,"
            f" saw {len(exe)} lines"
        )
    for i, line in enumerate(actions):
        if not ok:
            break
        run.event = i + 1
        ok = run.perform(line)
        if ok and md.record_line(run.last_seen) != exe[i]:
            print(
                f"FAIL replay action {i + 1} ({line}): the exe showed\n  {exe[i]}\n"
                f"the page shows\n  {md.record_line(run.last_seen)}"
            )
            ok = False
    if ok:
        browser = page.browser
        print(
            f"replay: {len(actions)} actions compared; after each the page in"
            f" {browser.name} {browser.version} and the exe"
            " showed the same 32 texts, slider position and pressed toggle"
        )
    model.close()
    return ok


def main():
    args = sys.argv[1:]
    device = None
    if "--touch" in args:
        at = args.index("--touch")
        device = [int(v) for v in args[at + 1].split("x")]
        del args[at : at + 2]
    mode, page_path = args[0:2]
    tool = args[2] if len(args) > 2 else None
    page = opened(page_path, device)
    try:
        if mode == "geometry":
            print(":".join(str(v) for v in probes.geometry(page)))
            return 0
        if mode == "soak":
            ok, page = soak(page, page_path, device, tool, int(args[3]), int(args[4]))
        else:
            ok = replay(page, tool, *args[3:5])
        return 0 if ok else 1
    finally:
        page.browser.quit()


if __name__ == "__main__":
    sys.exit(main())
