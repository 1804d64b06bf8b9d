#!/usr/bin/env python3
"""bench/run's rows for wavelength-table reading standard input: frequencies
a second at 10^4, 10^5 and 10^6 lines (seeded, 1 to 3000 Hz: whole for the
dialog's lengths, which take no others, and with one decimal, as people
write them, such as 27.5, in two airs), in every format, beside the floor: cat
passing the same output bytes through the same pipe to the same reader.
The figure at each size should be about the same (the cost grows
linearly); each is the median of interleaved runs, and a row gives the
figures at 10^6 lines with the ratios at the smaller sizes after them.
Then a hall's modes (--room) in every format, the same way, with the
tool's peak memory.

    tool_bench.py TOOL [RUNS]     (default 3)"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

import budgets

SIZES = (10**4, 10**5, 10**6)
FORMATS = ("text", "markdown", "csv", "json", "jsonl")
# The dialog's lengths, and a room's air: dry, and humid (the same tables,
# another equation for the speed, worked once).
AIRS = ((), ("-t", "20"), ("-t", "20", "-H", "50", "-P", "90"))


# A hall of 30 x 20 x 10 m up to 500 Hz: about 81,000 modes.
HALL = ("--room=30x20x10m", "--up-to=500")


def peak_kib(command):
    """The command's peak resident memory, its output thrown away, as GNU
    time reads it (a child of Python's own would count Python's pages)."""
    done = subprocess.run(
        ["/usr/bin/time", "-f", "%M", *command],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        check=True,
    )
    return int(done.stderr.split()[-1])


def piped(command, source):
    """Seconds for the command to write all it writes into a pipe read by cat."""
    with open(source, "rb") as given:
        start = time.perf_counter()
        writer = subprocess.Popen(command, stdin=given, stdout=subprocess.PIPE)
        reader = subprocess.Popen(["cat"], stdin=writer.stdout, stdout=subprocess.DEVNULL)
        writer.stdout.close()
        reader.wait()
        writer.wait()
        return time.perf_counter() - start


def measure(command, given, printed, runs):
    """The tool's and cat's median seconds, run in turn."""
    with open(given, "rb") as source, open(printed, "wb") as out:
        subprocess.run(command, stdin=source, stdout=out, check=True)
    tool_times, floor_times = [], []
    for _ in range(runs):
        tool_times.append(piped(command, given))
        floor_times.append(piped(["cat", printed], printed))
    return statistics.median(tool_times), statistics.median(floor_times)


def main():
    tool = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    draw = random.Random(20261225)
    budget = budgets.TOOL_OVER_CAT
    rows = []
    with tempfile.TemporaryDirectory(prefix="wavelength-tool-bench.") as scratch:
        inputs = {}
        for lines in SIZES:
            for tenths in (False, True):
                inputs[lines, tenths] = os.path.join(scratch, f"{lines}-{tenths}.txt")
                with open(inputs[lines, tenths], "w", encoding="ascii") as f:
                    f.writelines(
                        f"{draw.randint(10, 30000) / 10}\n"
                        if tenths
                        else f"{draw.randint(1, 3000)}\n"
                        for _ in range(lines)
                    )
        printed = os.path.join(scratch, "printed")
        for air in AIRS:
            for form in FORMATS:
                command = [tool, "-", "-f", form, *air]
                ratios = []
                for lines in SIZES:
                    given = inputs[lines, bool(air)]
                    seconds, floor = measure(command, given, printed, runs)
                    ratios.append(seconds / floor)
                size = os.path.getsize(printed) / 2**20
                smaller = ", ".join(
                    f"10^{len(str(n)) - 1}: {r:.1f}" for n, r in zip(SIZES[:-1], ratios[:-1])
                )
                ratio = ratios[-1]
                kind = "one-decimal" if air else "whole"
                rows.append(
                    (
                        " ".join(["wavelength-table - -f", form, *air])
                        + f", 10^{len(str(lines)) - 1} {kind} lines ({size:.0f} MiB out)"
                        " / cat of its output",
                        f"{lines / seconds / 1e3:.0f} k/s ({seconds:.3f} s)"
                        f" vs {lines / floor / 1e3:.0f} k/s ({floor:.3f} s); {smaller}",
                        f"{ratio:.1f}",
                        f"<= {budget}",
                        "ok" if ratio <= budget else "OVER",
                    )
                )
        for form in FORMATS:
            command = [tool, *HALL, "-f", form]
            seconds, floor = measure(command, os.devnull, printed, runs)
            ratio = seconds / floor
            size = os.path.getsize(printed) / 2**20
            rows.append(
                (
                    " ".join(["wavelength-table", *HALL, "-f", form])
                    + f" ({size:.0f} MiB out) / cat of its output",
                    f"{seconds:.3f} s vs {floor:.3f} s; peak {peak_kib(command)} KiB",
                    f"{ratio:.1f}",
                    f"<= {budgets.ROOM_OVER_CAT}",
                    "ok" if ratio <= budgets.ROOM_OVER_CAT else "OVER",
                )
            )
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
