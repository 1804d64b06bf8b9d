#!/usr/bin/env python3
"""The times the test command prints ("time: N s: WHAT", one a build, lane
and group), a column for each run's output, a row for each thing timed, in
the order the first run that timed it printed it.

    test_times.py LOG..."""

import re
import sys

TIME = re.compile(r"^time: (\d+) s: (.*)$")


def times(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return [(m[2], int(m[1])) for m in map(TIME.match, log) if m]


def main(paths):
    runs = [dict(times(path)) for path in paths]
    rows = []
    for path in paths:
        rows += [what for what, _ in times(path) if what not in rows]
    width = max((len(what) for what in rows), default=0)
    headings = [f"{'run ' + str(i + 1):>7}" for i in range(len(runs))]
    print(" ".join([f"{'seconds':<{width}}"] + headings))
    for what in rows:
        figures = [f"{run[what]:>7}" if what in run else f"{'-':>7}" for run in runs]
        print(" ".join([f"{what:<{width}}"] + figures))
    for i, path in enumerate(paths):
        print(f"run {i + 1}: {path}")


if __name__ == "__main__":
    main(sys.argv[1:])
