#!/usr/bin/env python3
"""bench/run's rows for wavelength-table reading standard input: frequencies
a second at 10^4, 10^5 and 10^6 lines (seeded, 1 to 3000 Hz), as text, JSON
and JSON Lines, beside the floor: cat passing the same output bytes through
the same pipe to the same reader. The figure at each size should be about
the same (the cost grows linearly); each is the median of interleaved runs.

    tool_bench.py TOOL [RUNS]     (default 3)"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = (10**4, 10**5, 10**6)
FORMATS = ("text", "json", "jsonl")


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


def main():
    tool = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    draw = random.Random(20261225)
    rows = []
    with tempfile.TemporaryDirectory(prefix="wavelength-tool-bench.") as scratch:
        for lines in SIZES:
            given = os.path.join(scratch, f"{lines}.txt")
            with open(given, "w", encoding="ascii") as f:
                f.writelines(f"{draw.randint(1, 3000)}\n" for _ in range(lines))
            for form in FORMATS:
                printed = os.path.join(scratch, f"{lines}.{form}")
                with open(given, "rb") as source, open(printed, "wb") as out:
                    subprocess.run([tool, "-", "-f", form], stdin=source, stdout=out, check=True)
                tool_times, floor_times = [], []
                for _ in range(runs):
                    tool_times.append(piped([tool, "-", "-f", form], given))
                    floor_times.append(piped(["cat", printed], printed))
                seconds, floor = statistics.median(tool_times), statistics.median(floor_times)
                size = os.path.getsize(printed) / 2**20
                rows.append(
                    (
                        f"wavelength-table - -f {form}, 10^{len(str(lines)) - 1} lines"
                        f" ({size:.0f} MiB out) / cat of its output",
                        f"{lines / seconds / 1e3:.0f} k/s ({seconds:.3f} s)"
                        f" vs {lines / floor / 1e3:.0f} k/s ({floor:.3f} s)",
                        f"{seconds / floor:.1f}",
                        "",
                        "",
                    )
                )
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
