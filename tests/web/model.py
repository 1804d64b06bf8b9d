"""The shared model of what the dialog must show (tests/model, through
expected_state_tool), spoken to line by line, and the comparison of what
it expects with what a page shows."""

import json
import subprocess

import page as pg


class Model:
    """expected_state_tool soak SEED SLIDER_WIDTH, as a process beside the test."""

    def __init__(self, tool, seed, slider_width):
        self.process = subprocess.Popen(
            [tool, "soak", str(seed), str(slider_width)],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
            encoding="utf-8",
        )

    def ask(self, command):
        """The lines of the tool's answer to one command."""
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

    def outcomes(self, action):
        """Every way the action may come out: [{"message": ..., "shown": ...}]."""
        return [json.loads(o) for o in self.ask("outcomes " + action)]

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.process.stdout.close()


def outcome(model, page, action):
    """Tells the model that the action was done and waits (within a bound)
    for the page to show what the model expects: (the range message the
    model expects on the way, the expected state, the state seen)."""
    outcomes = model.outcomes(action)
    model.ask("take 0")
    expected = outcomes[0]["shown"]
    seen = pg.wait_until(lambda: (lambda s: s if same(expected, s) else None)(page.shown()))
    return outcomes[0]["message"], expected, seen or page.shown()


def same(expected, seen):
    return all(expected[k] == seen[k] for k in ("freq", "length", "slider", "pressed", "focus"))


def diff(expected, seen):
    """The fields of two shown states side by side, the differing ones marked."""
    lines = [f"    {'control':<14} {'expected':<22} shown"]

    def add(what, e, s):
        lines.append(f"  {'*' if e != s else ' '} {what:<14} {str(e)!r:<22} {str(s)!r}")

    for k, id_ in enumerate(pg.FREQ):
        add(str(id_), expected["freq"][k], seen["freq"][k])
        for d in range(3):
            at = 3 * k + d
            add(str(pg.LENGTH[at]), expected["length"][at], seen["length"][at])
    add("slider", expected["slider"], seen["slider"])
    for i, id_ in enumerate(pg.TOGGLES):
        add(f"{id_} pressed", expected["pressed"][i], seen["pressed"][i])
    add("focus", expected["focus"], seen["focus"])
    return "\n".join(lines)


def one_line(shown):
    pressed = " ".join(str(t) for t, p in zip(pg.TOGGLES, shown["pressed"]) if p)
    return (
        f"{','.join(shown['freq'])} | {shown['length'][0]} | slider {shown['slider']}"
        f" | pressed {pressed} | focus {shown['focus']}"
    )


def record_line(shown):
    """What the exe's replay records after each action (model::recordLine)."""
    fields = []
    for k in range(8):
        fields.append(shown["freq"][k])
        fields.extend(shown["length"][3 * k : 3 * k + 3])
    fields.append(str(shown["slider"]))
    fields.extend(str(t) for t, p in zip(pg.TOGGLES, shown["pressed"]) if p)
    return "|".join(fields)
