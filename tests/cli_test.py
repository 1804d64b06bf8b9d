#!/usr/bin/env python3
"""Runs wavelength-table as a process and compares what it prints with the
core's own texts (from the core_dump of the same build).

    python3 tests/cli_test.py TOOL CORE_DUMP [RUNNER]

RUNNER (for example "wine") runs both programs when they are Windows ones.
"""
import csv
import io
import json
import subprocess
import tempfile
import sys
import unittest

TOOL, DUMP = sys.argv[1], sys.argv[2]
RUNNER = sys.argv[3:4]
UNITS = ["feet", "inches", "meters", "centimeters", "delay"]
LABELS = ["N"] + [f"N * {m}" for m in range(2, 9)]
FUNDAMENTAL_MESSAGE = "Frequency must be between 1 hz and 3000 hz for the fundamental frequency"


def run(*args):
    done = subprocess.run(RUNNER + [TOOL, *args], capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def core_texts():
    """{frequency: {unit: (full, half, quarter)}} as the core formats them."""
    # Into a file, not a pipe: node can leave a long output to a pipe unwritten at exit.
    with tempfile.TemporaryFile() as dump:
        subprocess.run(RUNNER + [DUMP], stdout=dump, check=True, timeout=300)
        dump.seek(0)
        out = dump.read().decode()
    texts = {}
    for line in out.splitlines()[:24000]:
        fields = line.split("|")
        f = int(fields[0])
        texts[f] = {unit: tuple(fields[1 + 3 * i : 4 + 3 * i]) for i, unit in enumerate(UNITS)}
    return texts


TEXTS = core_texts()


def expected_rows(frequencies, unit):
    return [[LABELS[k], str(f), *TEXTS[f][unit]] for k, f in enumerate(frequencies)]


class WavelengthTable(unittest.TestCase):
    def table(self, *args, status=0):
        code, out, err = run("--format", "csv", *args)
        self.assertEqual(code, status, err)
        rows = list(csv.reader(io.StringIO(out, newline="")))
        self.assertTrue(out.endswith("\r\n"), "CSV lines end in CRLF")
        return rows[0], rows[1:], err

    def test_default_is_100_hz_in_feet(self):
        header, rows, err = self.table()
        self.assertEqual(
            header[:5],
            ["row", "frequency", "full wave length", "1/2 wave length", "1/4 wave length"],
        )
        self.assertEqual(rows, expected_rows([100 * m for m in range(1, 9)], "feet"))
        self.assertEqual(err, "")

    def test_an_entry_in_a_harmonic_row_rederives_the_table(self):
        _, rows, _ = self.table("450", "--row", "3", "--unit", "meters")
        self.assertEqual(rows, expected_rows([150 * m for m in range(1, 9)], "meters"))
        _, rows, _ = self.table("10", "--row=3")  # stored as 9, as the dialog does
        self.assertEqual(rows, expected_rows([3 * m for m in range(1, 9)], "feet"))

    def test_a_clamped_entry_prints_the_message_and_the_clamped_table(self):
        _, rows, err = self.table("0", status=1)
        self.assertEqual(err, f"wavelength-table: {FUNDAMENTAL_MESSAGE}\n")
        self.assertEqual(rows, expected_rows(list(range(1, 9)), "feet"))
        _, rows, err = self.table("1e999", "--row", "2", status=1)
        self.assertIn("between 2 hz and 6000 hz for the N * 2 harmonic", err)
        self.assertEqual(rows, expected_rows([3000 * m for m in range(1, 9)], "feet"))
        _, rows, _ = self.table("-5", status=1)  # a negative number is a frequency, not an option
        self.assertEqual(rows, expected_rows(list(range(1, 9)), "feet"))

    def test_every_format_shows_the_same_cells(self):
        want = expected_rows([440 * m for m in range(1, 9)], "delay")
        code, out, _ = run("440", "--unit", "delay", "--format", "json")
        self.assertEqual(code, 0)
        doc = json.loads(out)
        self.assertEqual(doc["unit"], "delay")
        self.assertEqual(
            [
                [r["row"], str(r["frequency"]), r["full"], r["half"], r["quarter"]]
                for r in doc["rows"]
            ],
            want,
        )
        self.assertEqual([r["multiplier"] for r in doc["rows"]], list(range(1, 9)))
        code, out, _ = run("440", "--unit", "delay", "--format", "markdown")
        lines = out.splitlines()
        self.assertEqual(lines[1].count("---"), 5)
        self.assertEqual(
            [[c.strip() for c in line.strip("|").split("|")] for line in lines[2:]], want
        )
        code, out, _ = run("440", "--unit", "delay")
        self.assertEqual(
            [line.split() for line in out.splitlines()[1:]], [" ".join(row).split() for row in want]
        )

    def test_samples_at_a_rate(self):
        code, out, _ = run("100", "--unit", "delay", "--samples", "48000", "--format", "json")
        self.assertEqual(code, 0)
        doc = json.loads(out)
        self.assertEqual(doc["sample_rate"], 48000)
        first = doc["rows"][0]
        # 10.000 ms at 48 kHz: 480 samples; the quarter wave, 2.5 ms: 120.
        self.assertEqual(
            (first["full_samples"], first["half_samples"], first["quarter_samples"]),
            (480, 240, 120),
        )
        self.assertEqual(doc["rows"][2]["full_samples"], 160)  # 300 Hz: 3.333 ms, 160 samples
        header, rows, _ = self.table("100", "--samples", "44100")
        self.assertEqual(header[5:], ["full samples", "1/2 samples", "1/4 samples"])
        # The half wave's delay is 5650 * 0.00088495575 = 4.99999998 ms, so
        # 220.4999992 samples: 220, not the 221 that exactly 5 ms would give.
        self.assertEqual(rows[0][5:], ["441", "220", "110"])

    def test_help_and_version(self):
        code, out, _ = run("--help")
        self.assertEqual(code, 0)
        self.assertTrue(out.startswith("Usage: wavelength-table"))
        self.assertIn("nearest whole sample", out)
        self.assertEqual(run("--version")[:2], (0, "wavelength-table 1.0.0.3\n"))

    def test_usage_errors_name_the_option(self):
        for args, named in (
            (["--frobnicate"], "--frobnicate"),
            (["--row", "9"], "--row"),
            (["--row", "x"], "--row"),
            (["--row"], "--row"),
            (["--unit", "yards"], "--unit"),
            (["--format=xml"], "--format"),
            (["--samples", "100"], "--samples"),
            (["--samples", "44100.5"], "--samples"),
            (["100", "200"], "200"),
            (["-x"], "-x"),
        ):
            code, out, err = run(*args)
            self.assertEqual(code, 2, args)
            self.assertEqual(out, "", args)
            self.assertEqual(err.count("\n"), 1, args)
            self.assertIn(named, err, args)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
