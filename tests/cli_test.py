#!/usr/bin/env python3
"""Runs wavelength-table as a process, with a table of argument lists and
what each must print, on which stream, and with which exit status; the
dialog's texts come from the same build's core_dump, in the file its CTest
fixture writes.

    WL_VERSION=VERSION python3 tests/cli_test.py TOOL CORE_DUMP_FILE [RUNNER]

RUNNER (for example "wine") runs the tool when it is a Windows one;
VERSION is the build's (CTest gives it)."""

import concurrent.futures
import csv
import io
import itertools
import json
import math
import os
import random
import re
import select
import subprocess
import sys
import time
import unittest
from fractions import Fraction

import dialog_template  # res/, on the PYTHONPATH

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

TOOL, DUMP = sys.argv[1], sys.argv[2]
RUNNER = sys.argv[3:4]
VERSION = os.environ["WL_VERSION"]
# The dialog's row labels and column headings, which the text tables show.
TEMPLATE = dialog_template.read(
    os.path.join(ROOT, "res", "wavelength.rc"), os.environ["WL_RESOURCE_FACTS"]
)
STATICS = [c for c in TEMPLATE.controls if c.window_class == "static"]
LABELS = [c.text for c in STATICS if (c.styles | c.ex_styles) & {"SS_RIGHT", "WS_EX_RIGHT"}]
HEADINGS = ["row"] + [c.text for c in STATICS if "SS_CENTER" in c.styles]
FUNDAMENTAL = "Frequency must be between 1 hz and 3000 hz for the fundamental frequency"
FOOT = 0.3048


# Runs go side by side: under Wine each start takes a while, mostly waiting.
POOL = concurrent.futures.ThreadPoolExecutor(max_workers=8)

# What Wine's own client can write to a program's standard error when its
# talk with the wine server stumbles on a busy machine ("wine client
# error:268: sendmsg: ..."): the emulator's, never the tool's.
WINE_CLIENT_ERROR = re.compile(r"^wine client error:\d+: .*\n?", re.MULTILINE)


def run(*args, stdin=b"", stdout=None):
    done = subprocess.run(
        RUNNER + [TOOL, *args],
        input=stdin,
        stdout=stdout or subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=120,
    )
    out = done.stdout.decode() if done.stdout is not None else ""
    err = done.stderr.decode()
    return done.returncode, out, WINE_CLIENT_ERROR.sub("", err) if RUNNER else err


def core_dump():
    """The units ({name: symbol}, in their order), the lengths' symbols, the
    formats' names and {frequency: {unit: (full, half, quarter)}} as the
    core formats them."""
    with open(DUMP, encoding="utf-8") as dump:
        lines = dump.read().splitlines()
    units, lengths, formats = {}, [], []
    while lines[0].startswith("unit|"):
        _, name, symbol, _, kind = lines.pop(0).split("|")
        units[name] = symbol
        lengths += [symbol] if kind == "length" else []
    while lines[0].startswith("format|"):
        formats.append(lines.pop(0).split("|")[1])
    texts = {}
    for line in lines[:24000]:
        fields = line.split("|")
        texts[int(fields[0])] = {
            u: tuple(fields[1 + 3 * i : 4 + 3 * i]) for i, u in enumerate(units)
        }
    return units, lengths, formats, texts


def listed(names):
    """As the messages list names: "a, b or c"."""
    return f"{', '.join(names[:-1])} or {names[-1]}"


SYMBOLS, LENGTH_SYMBOLS, FORMATS, TEXTS = core_dump()
UNITS = list(SYMBOLS)
UNIT_TAKES = "--unit takes " + listed([f"{name} ({symbol})" for name, symbol in SYMBOLS.items()])


def rows(fundamental):
    return [fundamental * m for m in range(1, 9)]


def text_table(frequencies, unit="feet"):
    """The dialog's table as the text format lays it out."""
    lines = ["%-6s %9s %17s %16s %16s" % tuple(HEADINGS)]
    for label, f in zip(LABELS, frequencies):
        lines.append("%-6s %9s %17s %16s %16s" % (label, f, *TEXTS[f][unit]))
    return "\n".join(lines) + "\n"


def markdown_table(frequencies, unit="feet"):
    lines = ["| " + " | ".join(HEADINGS) + " |", "| --- | ---: | ---: | ---: | ---: |"]
    for label, f in zip(LABELS, frequencies):
        lines.append(f"| {label} | {f} | " + " | ".join(TEXTS[f][unit]) + " |")
    return "\n".join(lines) + "\n"


def number(text):
    return text.split(" ")[0]


def shortest(value):
    """A double's shortest text that reads back to it, as Python's repr
    writes it, but whole numbers without their ".0"."""
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def csv_lines(frequencies, unit="feet"):
    return [
        f"{frequencies[0]},{label},{f}," + ",".join(number(t) for t in TEXTS[f][unit])
        for label, f in zip(LABELS, frequencies)
    ]


def csv_heading(unit="feet"):
    kind = " delay" if unit == "delay" else ""
    return "fundamental,row,frequency," + ",".join(
        f"{c}{kind} ({SYMBOLS[unit]})" for c in ("full", "half", "quarter")
    )


def csv_text(tables, unit="feet"):
    lines = [csv_heading(unit)] + [line for t in tables for line in csv_lines(t, unit)]
    return "\r\n".join(lines) + "\r\n"


def json_rows(doc):
    return [[r["row"], r["frequency"], r["full"], r["half"], r["quarter"]] for r in doc["rows"]]


def expected_json_rows(frequencies, unit):
    return [
        [label, f, *(float(number(t)) for t in TEXTS[f][unit])]
        for label, f in zip(LABELS, frequencies)
    ]


class Runs(unittest.TestCase):
    def check_runs(self, cases):
        """Each case: (arguments, standard input, status, standard output,
        a text standard error must hold or "" for none)."""
        runs = [POOL.submit(run, *args, stdin=stdin or b"") for args, stdin, *_ in cases]
        for (args, stdin, status, out, err), done in zip(cases, runs):
            with self.subTest(args=args, stdin=stdin):
                code, seen_out, seen_err = done.result()
                self.assertEqual(code, status, f"exit status; stderr: {seen_err!r}")
                if out is not None:  # None: any
                    self.assertEqual(seen_out, out, "standard output")
                if err:
                    self.assertIn(err, seen_err)
                    self.assertTrue(
                        all(
                            line.startswith("wavelength-table: ") for line in seen_err.splitlines()
                        ),
                        seen_err,
                    )
                else:
                    self.assertEqual(seen_err, "", "standard error")

    def test_the_dialogs_tables_unchanged(self):
        self.check_runs(
            [
                ([], None, 0, text_table(rows(100)), ""),
                (["450", "--row", "3"], None, 0, text_table(rows(150)), ""),
                (["450.0", "--row=3"], None, 0, text_table(rows(150)), ""),  # the same number
                (["1e2"], None, 0, text_table(rows(100)), ""),
                (
                    ["440", "-u", "delay", "-f", "markdown"],
                    None,
                    0,
                    markdown_table(rows(440), "delay"),
                    "",
                ),
                (["1", "--unit=inches"], None, 0, text_table(rows(1), "inches"), ""),
                # Unambiguous prefixes and clustered short options.
                (
                    ["--form", "markdown", "--un", "meters", "3000"],
                    None,
                    0,
                    markdown_table(rows(3000), "meters"),
                    "",
                ),
                (["-r3", "-uinches", "450"], None, 0, text_table(rows(150), "inches"), ""),
                # Units by their symbols, and by prefixes that name one alone.
                (["440", "-u", "m"], None, 0, text_table(rows(440), "meters"), ""),
                (["440", "--unit=ms"], None, 0, text_table(rows(440), "delay"), ""),
                (["440", "-ucm"], None, 0, text_table(rows(440), "centimeters"), ""),
                (["440", "-u", "in"], None, 0, text_table(rows(440), "inches"), ""),
                (["440", "-u", "c"], None, 0, text_table(rows(440), "centimeters"), ""),
                (
                    ["440", "-u", "del", "-f", "mark"],
                    None,
                    0,
                    markdown_table(rows(440), "delay"),
                    "",
                ),
                # Several frequencies: one table after another.
                (["100", "440"], None, 0, text_table(rows(100)) + "\n" + text_table(rows(440)), ""),
                (
                    ["-", "-f", "markdown"],
                    b"100\n440\r\n",
                    0,
                    markdown_table(rows(100)) + "\n" + markdown_table(rows(440)),
                    "",
                ),
            ]
        )

    def test_a_table_that_shows_another_frequency_says_so_and_exits_1(self):
        harmonic = "Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic"
        self.check_runs(
            [
                # The dialog's whole hertz, and its single precision.
                (
                    ["27.5"],
                    None,
                    1,
                    text_table(rows(27)),
                    "27.5: the dialog shows 27 Hz in row N\n",
                ),
                (["261.63"], None, 1, text_table(rows(261)), "261.63: the dialog shows 261 Hz"),
                (
                    ["10", "--row=3"],
                    None,
                    1,
                    text_table(rows(3)),
                    "10: the dialog shows 9 Hz in row N * 3\n",
                ),
                (
                    ["61", "-r", "7"],
                    None,
                    1,
                    text_table([8, 17, 26, 34, 43, 52, 60, 69]),
                    "61: the dialog shows 60 Hz in row N * 7\n",
                ),
                # A clamp: the dialog's message, named, and what it shows.
                (["0"], None, 1, text_table(rows(1)), "0: " + FUNDAMENTAL + "\n"),
                (["-5"], None, 1, text_table(rows(1)), "-5: " + FUNDAMENTAL),  # not an option
                (["-.5"], None, 1, text_table(rows(1)), "-.5: " + FUNDAMENTAL),
                (["--", "-5"], None, 1, text_table(rows(1)), "-5: the dialog shows 1 Hz in row N"),
                (["1e999", "--row", "2"], None, 1, text_table(rows(3000)), "1e999: " + harmonic),
                (["3000.4"], None, 1, text_table(rows(3000)), "3000.4: " + FUNDAMENTAL),
                (
                    ["440", "5000", "880"],
                    None,
                    1,
                    "\n".join(text_table(rows(f)) for f in (440, 3000, 880)),
                    "wavelength-table: 5000: " + FUNDAMENTAL + "\n"
                    "wavelength-table: 5000: the dialog shows 3000 Hz in row N\n",
                ),
                (
                    ["-", "-f", "csv"],
                    b"100\n5000\n",
                    1,
                    csv_text([rows(100), rows(3000)]),
                    "wavelength-table: standard input, line 2: 5000: " + FUNDAMENTAL + "\n",
                ),
                # The dialog's reading of any text: its first 19 characters, a leading number, else 0.
                (["--as-typed", "440Hz"], None, 0, text_table(rows(440)), ""),
                (["-a", "00000000000000000440"], None, 0, text_table(rows(44)), ""),
                (["-a", "abc"], None, 1, text_table(rows(1)), FUNDAMENTAL),
                (["-a", "-"], b"\n", 1, text_table(rows(1)), FUNDAMENTAL),
            ]
        )

    def test_usage_errors_print_nothing_and_name_what_was_wrong(self):
        bad_frequencies = [
            "00000000000000000440",
            "440,5",
            "1,000",
            "440Hz",
            "abc",
            "",
            "nan",
            "inf",
            "٤٤٠",
            " 440",
            "440 ",
            "1e",
            "0x1A",
            "+-5",
            "\uff14\uff14\uff10",
        ]
        cases = [([text], None, 2, "", ": not a frequency") for text in bad_frequencies]
        cases += [
            (["440", "abc"], None, 2, "", " abc: not a frequency"),  # none printed, not even 440
            (["\x1b[31m"], None, 2, "", " \\x1b[31m: not"),  # shown, never sent to the terminal
            ([""], None, 2, "", " '': not a frequency"),
            ([" 440"], None, 2, "", " \\x20440: not a frequency"),
            (["--frobnicate"], None, 2, "", "unknown option '--frobnicate'"),
            (["-x"], None, 2, "", "unknown option '-x'"),
            (["--s", "5"], None, 2, "", "ambiguous option '--s'"),
            (["--help=yes"], None, 2, "", "option '--help' takes no value"),
            (["--row"], None, 2, "", "--row needs a value"),
            (["--row", "9"], None, 2, "", "--row takes a row from 1 to 8, not '9'"),
            (["-r", "x"], None, 2, "", "--row takes a row from 1 to 8"),
            (["--unit", "yards"], None, 2, "", "--unit takes feet (ft), inches (in)"),
            (["--format=xml"], None, 2, "", "--format takes text, csv"),
            (
                ["--format=j"],
                None,
                2,
                "",
                f"--format takes {listed(FORMATS)}, not 'j'",  # both json and jsonl
            ),
            (["--unit", "mt"], None, 2, "", "--unit takes feet (ft), inches (in), meters (m),"),
            (
                ["--unit="],
                None,
                2,
                "",
                UNIT_TAKES + ", not ''",
            ),
            (
                ["-t", "30.0000001", "-H", "50"],
                None,
                2,
                "",
                "--temperature 30.0000001: the humid-air",
            ),
            (["--samples", "100"], None, 2, "", "--samples takes a rate"),
            (["--samples", "44100.5"], None, 2, "", "--samples takes a rate"),
            (["-", "-"], None, 2, "", "standard input (-) can be read only once"),
            (["-t", "61"], None, 2, "", "--temperature takes degrees Celsius from -50 to 60"),
            (["-t", "20K"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "20  C"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "20 "], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "20\u00b0"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "20 C x"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "20,5"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", " 20"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "0x14"], None, 2, "", "--temperature takes degrees Celsius"),
            (["-t", "141F"], None, 2, "", "--temperature takes degrees Celsius from -50 to 60"),
            (["-t", "95F", "-H", "50"], None, 2, "", "--temperature 95F: the humid-air"),
            (["-t", "35", "-H", "50"], None, 2, "", "holds from 0 to 30 C only"),
            (["-t", "20", "-H", "101"], None, 2, "", "--humidity takes a relative humidity"),
            (["-t", "20", "-P", "110"], None, 2, "", "--pressure takes kilopascals from 75 to 102"),
            (["-H", "50"], None, 2, "", "--humidity and --pressure need --temperature"),
            (["-c", "343m/s", "-t", "20"], None, 2, "", "--speed gives the speed itself"),
            (["-c", "343"], None, 2, "", "--speed takes a speed"),
            (["-c", "343  m/s"], None, 2, "", "--speed takes a speed"),
            (["-c", "343 m/s "], None, 2, "", "--speed takes a speed"),
            (["-c", "0m/s"], None, 2, "", "--speed takes a speed"),
        ]
        self.check_runs(cases)

    def test_standard_input_one_frequency_a_line(self):
        tables = [rows(20), rows(30)]
        self.check_runs(
            [
                (["-", "--format", "csv"], b"20\n30\n", 0, csv_text(tables), ""),
                (
                    ["-", "-f", "csv"],
                    b"20\r\n30",
                    0,
                    csv_text(tables),
                    "",
                ),  # CRLF; no last line end
                (
                    ["440", "-", "100"],
                    b"200\n",
                    0,
                    "\n".join(text_table(rows(f)) for f in (440, 200, 100)),
                    "",
                ),
                (["-", "-f", "csv"], b"", 0, csv_text([]), ""),
                (
                    ["-"],
                    b"440\n\n880\n",
                    0,
                    text_table(rows(440)) + "\n" + text_table(rows(880)),
                    "",
                ),  # a blank line holds no frequency
                (["-"], b"44\x000\n", 2, "", "line 1: 44\\x000: not a frequency"),
                # JSON stays one array, closed after the tables before the bad line.
                (
                    ["-", "-f", "json"],
                    b"100\nx\n",
                    2,
                    run("100", "-f", "json")[1],
                    "line 2: x: not",
                ),
                (["-"], b"5" + b"0" * 100000 + b"\n", 2, "", "line 1: 5" + "0" * 39 + "...: not"),
            ]
        )

    def test_standard_input_takes_a_list_as_people_write_it(self):
        """Blank lines, blanks around a frequency, comments and a byte order
        mark; the line numbers stay the file's, the rest as strict as ever."""
        bom = b"\xef\xbb\xbf"
        self.check_runs(
            [
                (
                    ["-", "-f", "csv"],
                    b"# notes\n440\n\n  261.63\n440 # A4\n",
                    1,
                    csv_text([rows(440), rows(261), rows(440)]),
                    "wavelength-table: standard input, line 4: 261.63: the dialog shows 261 Hz",
                ),
                (
                    ["-", "-t", "20", "-f", "jsonl"],
                    b"# notes\n440\n\n  261.63\n440 # A4\n",
                    0,
                    run("440", "261.63", "440", "-t", "20", "-f", "jsonl")[1],
                    "",
                ),
                (["-", "-f", "csv"], b"\t440\t\n", 0, csv_text([rows(440)]), ""),
                (["-", "-f", "csv"], b"440#A4\n", 0, csv_text([rows(440)]), ""),
                (
                    ["-", "-f", "csv"],
                    b"100 # low\r\n\r\n#\r\n440\r\n",
                    0,
                    csv_text([rows(100), rows(440)]),
                    "",
                ),
                (["-", "-f", "csv"], bom + b"440\n", 0, csv_text([rows(440)]), ""),
                (["-", "-f", "csv"], bom + b"# list\n100\n", 0, csv_text([rows(100)]), ""),
                (["-", "-f", "json"], b"# none\n\n \t\n", 0, run("-", "-f", "json")[1], ""),
                # Only at the input's start, and only the whole mark.
                (
                    ["-"],
                    b"440\n" + bom + b"440\n",
                    2,
                    text_table(rows(440)),
                    "line 2: \\xef\\xbb\\xbf440: not",
                ),
                (["-"], b"\xef\xbb\xbe440\n", 2, "", "line 1: \\xef\\xbb\\xbe440: not a frequency"),
                # A second number, a space or another blank inside: the line is named.
                (
                    ["-"],
                    b"100\n440 880\n",
                    2,
                    text_table(rows(100)),
                    "line 2: 440 880: not a frequency",
                ),
                (["-"], b"\n\n# tuning\n4 40 # A\n", 2, "", "line 4: 4 40: not a frequency"),
                (["-"], b"\x0b440\n", 2, "", "line 1: \\x0b440: not a frequency"),
                (["-"], b"440\xc2\xa0\n", 2, "", "line 1: 440\\xc2\\xa0: not a frequency"),
                (["-"], b"440\r880\n", 2, "", "line 1: 440\\x0d880: not a frequency"),
                # The box's 19 characters are the frequency's, blanks and comment aside.
                (["-"], b"\t0000000000000000440  # 19\n", 0, text_table(rows(440)), ""),
                (
                    ["-"],
                    b"  00000000000000000440 # 20\n",
                    2,
                    "",
                    "line 1: 00000000000000000440: not a frequency: longer than 19 characters"
                    " (see wavelength-table --help)\n",
                ),
                # --as-typed takes each line as typed into the box.
                (["-a", "-"], b"# 440\n", 1, text_table(rows(1)), FUNDAMENTAL),
                (["-a", "-"], b" 440 # A4\n", 0, text_table(rows(440)), ""),
                # Arguments stay as strict as ever.
                (["440 # A4"], None, 2, "", "440 # A4: not a frequency"),
                (["\t440"], None, 2, "", "\\x09440: not a frequency"),
                (["0000000000000000440"], None, 0, text_table(rows(440)), ""),
                (
                    ["12345678901234567890"],
                    None,
                    2,
                    "",
                    "wavelength-table: 12345678901234567890: not a frequency:"
                    " longer than 19 characters (see wavelength-table --help)\n",
                ),
            ]
        )

    def test_numbers_in_csv_and_json(self):
        code, out, _ = run("440", "--unit", "delay", "--format", "csv", "--samples", "48000")
        self.assertEqual(code, 0)
        lines = out.split("\r\n")
        self.assertEqual(
            lines[0], csv_heading("delay") + ",full samples,half samples,quarter samples"
        )
        self.assertEqual(lines[1], "440,N,440,2.273,1.136,0.568,109,55,27")
        runs = {u: POOL.submit(run, "450", "-r", "3", "-u", u, "-f", "json") for u in UNITS}
        for unit in UNITS:
            code, out, _ = runs[unit].result()
            (doc,) = json.loads(out)
            self.assertEqual(
                (doc["unit"], doc["symbol"], doc["fundamental"]), (unit, SYMBOLS[unit], 150)
            )
            self.assertEqual(json_rows(doc), expected_json_rows(rows(150), unit))
            self.assertEqual([r["multiplier"] for r in doc["rows"]], list(range(1, 9)))
            # The speed it states, and how the dialog makes its lengths from it.
            self.assertEqual(doc["speed_of_sound"], {"m_per_s": 344.424, "ft_per_s": 1130})
            self.assertEqual(
                doc["lengths"],
                {"model": "dialog", "ft_per_s": 1130, "m_per_ft": 0.31, "precision": "single"},
            )
        # One shape: an array, whatever the number of tables and wherever
        # they come from; JSON Lines the same tables, one a line.
        shapes = {
            "one": POOL.submit(run, "100", "-f", "json"),
            "two": POOL.submit(run, "100", "200", "-f", "json"),
            "standard input": POOL.submit(run, "-", "-f", "json", stdin=b"100\n"),
            "none": POOL.submit(run, "-", "-f", "json"),
            "lines": POOL.submit(run, "100", "-", "--format=jsonl", stdin=b"200\n"),
            "no lines": POOL.submit(run, "-", "-f", "jsonl"),
        }
        shapes = {what: done.result() for what, done in shapes.items()}
        fundamentals = {
            what: [d["fundamental"] for d in json.loads(out)]
            for what, (_, out, _) in shapes.items()
            if what not in ("lines", "no lines")
        }
        self.assertEqual(
            fundamentals, {"one": [100], "two": [100, 200], "standard input": [100], "none": []}
        )
        lines = shapes["lines"][1].splitlines()
        self.assertEqual([json.loads(line) for line in lines], json.loads(shapes["two"][1]))
        self.assertEqual(shapes["no lines"][:2], (0, ""))
        # Samples, rounded half away from zero from the delay the dialog
        # shows unrounded: the half wave's 5650 * 0.00088495575 ms is
        # 4.99999998 ms, so 220.4999992 samples at 44.1 kHz: 220.
        (doc,) = json.loads(run("100", "-u", "delay", "-s", "44100", "-f", "json")[1])
        self.assertEqual(doc["sample_rate"], 44100)
        first = doc["rows"][0]
        self.assertEqual(
            (first["full_samples"], first["half_samples"], first["quarter_samples"]),
            (441, 220, 110),
        )

    def test_each_table_reaches_a_reader_that_waits_for_it(self):
        """A coprocess sends one line and waits for its table before the next."""
        first = {
            "text": text_table(rows(100)),
            "markdown": markdown_table(rows(100)),
            "csv": csv_heading() + "\r\n" + "\r\n".join(csv_lines(rows(100))) + "\r\n",
            "json": run("100", "-f", "json")[1][: -len("\n]\n")],  # all but the array's end
            "jsonl": None,  # one whole line
        }
        for form, expected in first.items():
            with self.subTest(format=form):
                tool = subprocess.Popen(
                    RUNNER + [TOOL, "-", "-f", form],
                    stdin=subprocess.PIPE,
                    stdout=subprocess.PIPE,
                    stderr=subprocess.PIPE,
                )
                try:
                    tool.stdin.write(b"100\n")
                    tool.stdin.flush()
                    seen = b""
                    end = time.monotonic() + 60
                    while time.monotonic() < end:
                        text = seen.decode()
                        if (expected and text.startswith(expected)) or (
                            expected is None and text.endswith("\n")
                        ):
                            break
                        ready, _, _ = select.select([tool.stdout], [], [], 1)
                        if ready:
                            chunk = os.read(tool.stdout.fileno(), 65536)
                            if not chunk:
                                break
                            seen += chunk
                    text = seen.decode()
                    if expected is None:
                        self.assertEqual(json.loads(text)["fundamental"], 100, text)
                    else:
                        self.assertTrue(
                            text.startswith(expected),
                            f"with the input still open, expected the first table, saw {text!r}",
                        )
                finally:
                    tool.communicate(timeout=60)

    def test_the_air_of_the_room(self):
        def table(*args):
            """The one JSON table of a run that must print it as asked."""
            code, out, err = run(*args, "-f", "json")
            self.assertEqual((code, err), (0, ""), args)
            (doc,) = json.loads(out)
            return doc

        def quarter_wave(*args):
            doc = table("63", "-u", "meters", *args)
            return doc["rows"][0]["quarter"], doc

        # Outdoors at 5 and 35 C the quarter wave of 63 Hz is 1.33 and 1.40 m,
        # against 1.37 at the dialog's 1130 ft/s (1.390 with its 0.31 m to the foot).
        self.assertEqual(quarter_wave()[0], 1.390)
        # 1130 ft/s read exactly: the dialog's 344.424 m/s itself.
        self.assertEqual(quarter_wave("-c", "1130ft/s")[0], 344.424 / (63 * 4))
        self.assertEqual(round(quarter_wave("-t", "5")[0], 2), 1.33)
        self.assertEqual(round(quarter_wave("-t", "35")[0], 2), 1.40)
        value, doc = quarter_wave("--temperature=20")
        speed = doc["speed_of_sound"]["m_per_s"]
        self.assertEqual(doc["air"], {"celsius": 20})
        self.assertEqual(
            doc["lengths"],
            {"model": "si", "m_per_s": speed, "m_per_ft": 0.3048, "precision": "double"},
        )
        self.assertEqual(doc["speed_of_sound"]["ft_per_s"], speed / FOOT)
        self.assertAlmostEqual(speed, 343.2, delta=0.05)
        self.assertEqual(value, speed / (63 * 4))  # the double itself
        # In Fahrenheit with F, or in Celsius with C: the same air as the
        # number, and what was given in Fahrenheit.
        for given, air in [
            ("20C", {"celsius": 20}),
            ("68F", {"celsius": 20, "fahrenheit": 68}),
            ("-58F", {"celsius": -50, "fahrenheit": -58}),
            ("140F", {"celsius": 60, "fahrenheit": 140}),
            ("-40F", {"celsius": -40, "fahrenheit": -40}),
        ]:
            self.assertEqual(quarter_wave("-t", given)[1]["air"], air, given)
        fahrenheit, celsius = quarter_wave("-t", "68F", "-H", "50"), quarter_wave(
            "-t", "20", "-H", "50"
        )
        self.assertEqual(fahrenheit[1]["air"].pop("fahrenheit"), 68)
        self.assertEqual(fahrenheit, celsius)
        value, doc = quarter_wave("-t", "20", "-H", "50", "-P", "90")
        self.assertEqual(doc["air"], {"celsius": 20, "humidity_percent": 50, "kilopascals": 90})
        _, doc = quarter_wave("--speed", "343m/s")
        self.assertEqual((doc["lengths"]["m_per_s"], "air" in doc), (343, False))
        # A frequency is the number given: the wavelengths of notes at 345 m/s
        # in centimeters, to three figures, as a published table of note
        # frequencies lists them (Michigan Technological University's physics
        # pages, pages.mtu.edu/~suits/notefreqs.html): A0, middle C, A4, C5.
        notes = {"27.5": 1250, "261.63": 132, "440": 78.4, "523.25": 65.9}
        done = {f: POOL.submit(run, f, "-c", "345m/s", "-u", "cm", "-f", "json") for f in notes}
        for frequency, published in notes.items():
            code, out, err = done[frequency].result()
            (doc,) = json.loads(out)
            full = doc["rows"][0]["full"]
            self.assertEqual((code, err), (0, ""))
            self.assertEqual(doc["rows"][0]["frequency"], float(frequency))
            self.assertEqual(float(f"{full:.3g}"), published, f"{frequency} Hz: {full} cm")
        # At 20 C (dry air, 343.2 m/s, the figure acoustics texts give) the
        # piano's lowest A, 27.5 Hz, is 12.48 m long, and A4 0.780 m.
        for frequency, published, decimals in (("27.5", 12.48, 2), ("440", 0.780, 3)):
            full = table(frequency, "-t", "20", "-u", "m")["rows"][0]["full"]
            self.assertEqual(round(full, decimals), published, f"{frequency} Hz at 20 C: {full} m")
        # Typed into row N * 3: that row shows it, the fundamental is a third
        # of it, every other row a multiple of that.
        doc = table("10", "-r", "3", "-c", "345m/s")
        expected = [10 / 3 * m if m != 3 else 10 for m in range(1, 9)]
        self.assertEqual([r["frequency"] for r in doc["rows"]], expected)
        self.assertEqual(doc["fundamental"], 10 / 3)
        self.assertEqual(doc["rows"][0]["full"], 345 / (10 / 3) / FOOT)
        # The text table writes frequencies to thousandths, without the
        # zeros that end them; its lengths stay rounded for people.
        code, out, _ = run("10", "-r", "3", "-c", "345m/s")
        self.assertEqual(
            [line[7:16].strip() for line in out.splitlines()[3:]],
            ["3.333", "6.667", "10", "13.333", "16.667", "20", "23.333", "26.667"],
        )
        self.assertIn(" %.3f ft " % (345 / (10 / 3) / FOOT), out.splitlines()[3])
        # CSV carries the doubles: the shortest texts that read back to them.
        code, out, _ = run("3000", "-t", "20", "-u", "m", "-f", "csv")
        self.assertEqual(
            out.split("\r\n")[8],
            "3000,N * 8,24000," + ",".join(shortest(speed / (24000 * d)) for d in (1, 2, 4)),
        )
        code, out, _ = run("1", "-u", "inches", "-c", "1130ft/s", "-f", "csv")
        inches = [shortest(344.424 / d / FOOT * 12) for d in (1, 2, 4)]
        self.assertEqual(out.split("\r\n")[1], "1,N,1," + ",".join(inches))
        # The air as given, its shortest text also below the smallest normal double.
        code, out, _ = run("440", "-t", "1e-310", "-H", "5e-324", "-f", "jsonl")
        self.assertIn('"air": {"celsius": 1e-310, "humidity_percent": 5e-324,', out)
        # The range stays the dialog's: clamped, with its message, exit 1.
        self.check_runs(
            [
                (["5000", "-t", "20", "-f", "csv"], None, 1, None, "5000: " + FUNDAMENTAL + "\n"),
                (["0.5", "-c", "343m/s", "-f", "csv"], None, 1, None, "0.5: " + FUNDAMENTAL + "\n"),
                (["27.5", "-t", "20", "-f", "csv"], None, 0, None, ""),
            ]
        )
        # A delay is a period in any air.
        delays = [
            table("3", "-u", "delay", *a)["rows"][0]["full"]
            for a in ([], ["-t", "-40"], ["-c", "200m/s"])
        ]
        self.assertEqual(delays, [333.333, 1000 / 3, 1000 / 3])
        # The text formats say the speed above the table, and the
        # temperature on the scale it was given on.
        code, out, _ = run("-t", "20", "-H", "50")
        self.assertEqual(code, 0)
        self.assertRegex(
            out.splitlines()[0],
            r"^speed of sound 343\.\d\d m/s \(112\d\.\d\d ft/s\), air at 20 C,"
            r" 50 % relative humidity, 101\.325 kPa$",
        )
        self.assertEqual(out.splitlines()[1:3], ["", "%-6s %9s %17s %16s %16s" % tuple(HEADINGS)])
        # Given in Fahrenheit: the same air as in Celsius, said on both scales.
        said = {
            ("-t", "68F"): (("-t", "20"), "68 F (20 C)"),
            ("-t", "68.9 f"): (("-t", "20.5"), "68.9 F (20.5 C)"),
            ("-t", "68F", "-H", "50"): (("-t", "20", "-H", "50"), "68 F (20 C)"),
        }
        done = {a: POOL.submit(run, *a) for args, (same, _) in said.items() for a in (args, same)}
        first = {args: done[args].result()[1].splitlines()[0] for args in done}
        self.assertEqual(
            first[("-t", "68F")], "speed of sound 343.21 m/s (1126.03 ft/s), dry air at 68 F (20 C)"
        )
        for args, (same, temperature) in said.items():
            celsius = temperature[temperature.index("(") + 1 : -1]
            self.assertEqual(first[args], first[same].replace(f"at {celsius}", f"at {temperature}"))

    def test_temperatures_and_speeds_as_people_write_them_read_exactly(self):
        """The words after a temperature or a speed, and a number in
        Fahrenheit or ft/s converted from its exact decimal value, rounded
        once: the double Python's exact fractions round to, for numbers of
        every shape the tool takes."""
        draw = random.Random(20260103)

        def digits(count):
            return "".join(draw.choice("0123456789") for _ in range(count))

        def exact(text):
            return Fraction(re.sub("[dD]", "e", text))

        fahrenheit = [
            *("68", "68.9", "50", "-40", "-58", "140", "+68", "68.", ".689e2"),
            *("6.89e1", "689d-1", "0.0689E+3", "68" + "0" * 400 + "e-400"),
            "0." + "0" * 400 + "689e402",
            "32." + "0" * 300 + "1",  # a Celsius far below the point
            "31." + "9" * 300,
            "17." + "7" * 800 + "8",  # longer than the digits a double needs
        ]
        fahrenheit += [f"{draw.uniform(-58, 140):.{draw.randrange(0, 18)}f}" for _ in range(24)]
        fahrenheit += [
            f"{draw.randrange(-57, 139)}.{digits(draw.randrange(20, 1200))}" for _ in range(8)
        ]
        feet = ["1125", "1130", "3.2808399", "32808.39", "1.1e3", "11250" + "0" * 300 + "e-301"]
        feet += [f"{draw.uniform(3.3, 32808):.{draw.randrange(0, 18)}f}" for _ in range(16)]
        feet += [f"{draw.randrange(4, 32807)}.{digits(draw.randrange(20, 1200))}" for _ in range(6)]
        celsius = [("20", 20), ("20C", 20), ("20 C", 20), ("20c", 20), ("20 c", 20), ("-5 C", -5)]
        celsius += [("20 C", 20), ("-5c", -5)]
        meters = [("343m/s", 343), ("343 m/s", 343), ("1e3 m/s", 1000), ("343 M/S", 343)]
        meters += [("343M/s", 343)]
        words = ("F", " F", "f", " f")
        cases = {("-t", given): {"celsius": value} for given, value in celsius}
        for i, text in enumerate(fahrenheit):
            number = exact(text)
            air = {"celsius": float((number - 32) * 5 / 9), "fahrenheit": float(number)}
            cases[("-t", text + words[i % len(words)])] = air
        cases.update({("-c", given): value for given, value in meters})
        for i, text in enumerate(feet):
            cases[("-c", text + ("ft/s", " ft/s", " FT/S", "Ft/s")[i % 4])] = float(
                exact(text) * Fraction(3048, 10000)
            )
        runs = {args: POOL.submit(run, "100", *args, "-f", "jsonl") for args in cases}
        for args, expected in cases.items():
            code, out, err = runs[args].result()
            self.assertEqual((code, err), (0, ""), args[1][:60])
            doc = json.loads(out)
            seen = doc["air"] if args[0] == "-t" else doc["speed_of_sound"]["m_per_s"]
            self.assertEqual(seen, expected, f"{args[1][:60]} ({len(args[1])} characters)")

    def test_the_delays_of_distances(self):
        at_20 = "speed of sound 343.21 m/s (1126.03 ft/s), dry air at 20 C\n\n"
        dialogs = "speed of sound 344.42 m/s (1130.00 ft/s)\n\n"  # as -c 1130ft/s says it
        takes = (
            "--distance takes a distance from 0 to 1000 m, as 12m or 39.37 ft: a number with"
            f" {listed(LENGTH_SYMBOLS)} after it, or bare in --unit's length (feet by default,"
            " meters for delay), not "
        )
        beside = "--distance prints delays, not tables: no frequency with it, not "
        self.check_runs(
            [
                # A delay tower 12 m from the mains at 20 C, and its samples at 48 kHz.
                (
                    ["-d", "12m", "-t", "20", "-s", "48000"],
                    None,
                    0,
                    at_20 + "distance        delay  samples at 48000 Hz\n"
                    "    12 m  34.964 msec                 1678\n",
                    "",
                ),
                # Several, in the order given, as given; bare in --unit's length.
                (
                    ["--distance=12m", "-d", "39.37 ft", "-d0.5cm", "--dist", "12", "-d", "0"],
                    None,
                    0,
                    dialogs + "distance        delay\n"
                    "    12 m  34.841 msec\n"
                    "39.37 ft  34.841 msec\n"
                    "  0.5 cm   0.015 msec\n"
                    "   12 ft  10.619 msec\n"
                    "    0 ft   0.000 msec\n",
                    "",
                ),
                # Of two, the difference of their delays, which lines the nearer up.
                (
                    ["-d", "12.50", "-d", "1000", "-u", "meters"],
                    None,
                    0,
                    dialogs + "  distance          delay\n"
                    "   12.50 m    36.292 msec\n"
                    "    1000 m  2903.398 msec\n"
                    "difference  2867.106 msec\n",
                    "",
                ),
                (
                    ["-d", "30m", "-d", "12 M", "-t", "20", "-s", "48000", "-f", "markdown"],
                    None,
                    0,
                    at_20 + "| distance | delay | samples at 48000 Hz |\n| ---: | ---: | ---: |\n"
                    "| 30 m | 87.409 msec | 4196 |\n| 12 m | 34.964 msec | 1678 |\n"
                    "| difference | 52.445 msec | 2517 |\n",
                    "",
                ),
                # The units' words, in any case.
                (
                    ["-d", "12.5 metres", "-d", "12.5FT", "-d", "3 Inches", "-d", "1 Centimeters"],
                    None,
                    0,
                    dialogs + "distance        delay\n"
                    "  12.5 m  36.292 msec\n"
                    " 12.5 ft  11.062 msec\n"
                    "    3 in   0.221 msec\n"
                    "    1 cm   0.029 msec\n",
                    "",
                ),
                (
                    ["-d", "3000", "-f", "markdown", "-s", "44100", "-t", "68F"],
                    None,
                    0,
                    "speed of sound 343.21 m/s (1126.03 ft/s), dry air at 68 F (20 C)\n\n"
                    "| distance | delay | samples at 44100 Hz |\n"
                    "| ---: | ---: | ---: |\n"
                    "| 3000 ft | 2664.222 msec | 117492 |\n",
                    "",
                ),
                (
                    ["-d", "12", "-u", "delay", "-f", "csv", "-s", "44100", "-c", "343m/s"],
                    None,
                    0,
                    "distance,unit,meters,delay (ms),samples\r\n12,m,12,34.98542274052478,1543\r\n",
                    "",
                ),
                (
                    ["-d", "6in", "-d", "3280.84ft", "-f", "csv"],
                    None,
                    0,
                    "distance,unit,meters,delay (ms)\r\n"
                    "6,in,0.1524,0.4424778761061947\r\n"
                    "3280.84,ft,1000.0000320000001,2903.3982300884963\r\n"
                    "difference,,999.8476320000002,2902.95575221239\r\n",
                    "",
                ),
                (
                    ["-d", "6in", "-f", "jsonl", "-c", "343m/s"],
                    None,
                    0,
                    '{"speed_of_sound": {"m_per_s": 343, "ft_per_s": 1125.3280839895012},'
                    ' "distance": 6, "symbol": "in", "meters": 0.1524,'
                    ' "delay_ms": 0.44431486880466475}\n',
                    "",
                ),
                # Every error prints nothing, and says what a distance is.
                (["-d", "12m", "440"], None, 2, "", beside + "'440'"),
                (["440", "-d", "12m", "880"], None, 2, "", beside + "'440'"),
                (["-d", "12m", "-"], b"440\n", 2, "", beside + "'-'"),
                (["-d", "12m", "--", "-5"], None, 2, "", beside + "'-5'"),
                (["-d"], None, 2, "", "--distance needs a value"),
                (["-d", "12m", "-d", "12yd"], None, 2, "", takes + "'12yd'"),
                (["-d", ""], None, 2, "", takes + "''"),
                (["-d", "+12m"], None, 2, "", takes + "'+12m'"),
                (["-d", " 12m"], None, 2, "", takes + "'\\x2012m'"),
                (["-d", "12  m"], None, 2, "", takes + "'12  m'"),
                (["-d", "12m "], None, 2, "", takes + "'12m\\x20'"),
                (["-d", "12 ms"], None, 2, "", takes + "'12 ms'"),
                (["-d", "0x1Am"], None, 2, "", takes + "'0x1Am'"),
                (["-d", "1000.0001m"], None, 2, "", takes + "'1000.0001m'"),
                (["-d", "3280.9ft"], None, 2, "", takes + "'3280.9ft'"),
                (["-d", "1001", "-u", "m"], None, 2, "", takes + "'1001'"),
                (["-d", "3281"], None, 2, "", takes + "'3281'"),  # bare: in feet
                (["-d", "1e999"], None, 2, "", takes + "'1e999'"),
                (["-d", "12m", "-H", "50"], None, 2, "", "--humidity and --pressure need"),
                (["-d", "12m", "-u", "yards"], None, 2, "", "--unit takes feet (ft)"),
            ]
        )
        # Without an air, the dialog's 1130 ft/s as -c 1130ft/s gives it, in every format.
        for form in FORMATS:
            args = ["-d", "12m", "-d", "100", "-s", "96000", "-f", form]
            dialog, given = POOL.submit(run, *args), POOL.submit(run, *args, "-c", "1130ft/s")
            self.assertEqual(dialog.result(), given.result(), form)
        # Each delay is the meters over the speed, as Python works them, in
        # every format; the samples rounded half away from zero.
        speed = 331.3 * (1 + 20 / 273.15) ** 0.5
        given = [("12m", 12, "m", 12), ("39.37 ft", 39.37, "ft", 39.37 * FOOT)]
        given += [("250cm", 250, "cm", 2.5), ("100", 100, "in", 100 / 12 * FOOT)]
        args = [a for text, *_ in given for a in ("-d", text)] + ["-t", "20", "-u", "in"]
        args += ["-s", "48000"]
        docs = json.loads(run(*args, "-f", "json")[1])
        lines = run(*args, "-f", "csv")[1].split("\r\n")
        text = run(*args)[1].splitlines()
        for (_, number, symbol, meters), doc, line, row in zip(given, docs, lines[1:], text[3:]):
            delay = meters / speed * 1000
            samples = int(delay * 48000 / 1000 + 0.5)
            self.assertEqual(
                doc,
                {
                    "speed_of_sound": {"m_per_s": speed, "ft_per_s": speed / FOOT},
                    "air": {"celsius": 20},
                    "sample_rate": 48000,
                    "distance": number,
                    "symbol": symbol,
                    "meters": meters,
                    "delay_ms": delay,
                    "samples": samples,
                },
            )
            self.assertEqual(
                line,
                ",".join([shortest(number), symbol, shortest(meters), shortest(delay)])
                + f",{samples}",
            )
            self.assertEqual(row.split()[1:], [symbol, "%.3f" % delay, "msec", str(samples)])
        self.assertEqual((len(docs), lines[5:], len(text)), (4, [""], 7))
        # Of two, the difference of the delays as Python works them.
        out = run("-d", "5m", "-d", "40ft", "-t", "20", "-s", "48000", "-f", "jsonl")[1]
        docs = [json.loads(line) for line in out.splitlines()]
        delay = 40 * FOOT / speed * 1000 - 5 / speed * 1000
        self.assertEqual(
            docs[2],
            {
                "speed_of_sound": {"m_per_s": speed, "ft_per_s": speed / FOOT},
                "air": {"celsius": 20},
                "sample_rate": 48000,
                "difference": [1, 2],
                "meters": 40 * FOOT - 5,
                "delay_ms": delay,
                "samples": int(delay * 48000 / 1000 + 0.5),
            },
        )

    def test_a_rooms_modes(self):
        dialogs = "speed of sound 344.42 m/s (1130.00 ft/s)\n\n"  # as -c 1130ft/s says it
        takes = (
            "--room takes one to three lengths from 0.1 to 1000 m joined by x, as 5.5x4.2x2.7m or"
            f" 18x14x9ft: numbers with {listed(LENGTH_SYMBOLS)} after the last or after each, or bare in"
            " --unit's length"
            " (feet by default, meters for delay): its "
        )
        self.check_runs(
            [
                (
                    ["--room=5.5x4.2x2.7m", "--up-to=80"],
                    None,
                    0,
                    dialogs + "room 5.5 x 4.2 x 2.7 m: 8 modes up to 80 Hz\n\n"
                    "frequency  order  kind\n"
                    "   31.311  1 0 0  axial\n"
                    "   41.003  0 1 0  axial\n"
                    "   51.591  1 1 0  tangential\n"
                    "   62.623  2 0 0  axial\n"
                    "   63.782  0 0 1  axial\n"
                    "   71.053  1 0 1  tangential\n"
                    "   74.852  2 1 0  tangential\n"
                    "   75.825  0 1 1  tangential\n\n"
                    "band  modes\n31.5      1\n40        1\n50        1\n63        2\n",
                    "",
                ),
                # A pair of walls, bare in --unit's length; a mode on the limit is listed.
                (
                    ["-R", "1.715", "-u", "m", "-c", "343m/s", "-U", "200", "-f", "csv"],
                    None,
                    0,
                    "frequency (Hz),p,kind,band (Hz)\r\n"
                    "99.99999999999999,1,axial,100\r\n"
                    "199.99999999999997,2,axial,\r\n",
                    "",
                ),
                (
                    ["-R", "18x14", "-f", "markdown", "-U", "40", "-t", "20"],
                    None,
                    0,
                    "speed of sound 343.21 m/s (1126.03 ft/s), dry air at 20 C\n\n"
                    "room 18 x 14 ft: 1 mode up to 40 Hz\n\n"
                    "| frequency | order | kind |\n| ---: | ---: | --- |\n"
                    "| 31.279 | 1 0 | axial |\n"
                    "\n| band | modes | fewer than below |\n| --- | ---: | --- |\n"
                    "| 31.5 | 1 | |\n",
                    "",
                ),
                # The length whose wave gives the fundamental, taken as given in row N.
                (
                    ["--length=1.715m", "--wave=half", "-c", "343m/s", "-f", "csv"],
                    None,
                    0,
                    None,
                    "",
                ),
                (["-L", "1.715m", "-w", "half"], None, 1, None, "the dialog shows 100 Hz in row N"),
                (["-L", "0.1m", "-w", "quarter", "-c", "10000m/s"], None, 1, None, "between 1 hz"),
                (["-L", "1000m", "-t", "20"], None, 1, None, "Frequency must be between 1 hz"),
                # Every error prints nothing, and names what was wrong.
                (["-R", "5x4x3", "440"], None, 2, "", "no frequency with it, not '440'"),
                (["-R", "5x4x3", "-d", "12m"], None, 2, "", "no --distance or --length"),
                (["-R", "5x4x3", "-L", "1m"], None, 2, "", "no --distance or --length"),
                (["-U", "200"], None, 2, "", "--up-to needs --room"),
                (["-R", "5x4x3", "-U", "0"], None, 2, "", "--up-to takes a frequency from 1 to"),
                (["-R", "5x4x3", "-U", "3001"], None, 2, "", "--up-to takes a frequency from 1 "),
                (["-R", "5x0.05x3m"], None, 2, "", takes + "width is not one, in '5x0.05x3m'"),
                (["-R", "5x4x1001m"], None, 2, "", takes + "height is not one"),
                (["-R", "5mx4"], None, 2, "", takes + "width is not one, in '5mx4'"),
                (["-R", "5x4mx3m"], None, 2, "", takes + "length is not one"),
                (["-R", "5mx4mx3"], None, 2, "", takes + "height is not one"),
                (["-R", "5yd"], None, 2, "", takes + "length is not one"),
                (["-R", "5x4x3x2"], None, 2, "", takes + "length is not one"),
                (["-R", "-5"], None, 2, "", takes + "length is not one"),
                (["-R", "5 x 4"], None, 2, "", takes + "length is not one"),
                (["-R", "5x4x3", "-H", "50"], None, 2, "", "--humidity and --pressure need"),
                (["-R", "5x4x3", "-r", "3"], None, 2, "", "not tables: no --row with it"),
                (["-R", "5x4x3", "-a"], None, 2, "", "not tables: no --as-typed with it"),
                (["-R", "5x4x3", "-s", "48000"], None, 2, "", "not tables: no --samples with it"),
                (
                    ["-R", "30x20x10m", "-U", "3000", "-t", "20"],
                    None,
                    2,
                    "",
                    "--room 30x20x10m has 16916738 modes up to 3000 Hz, more than the 1000000 it"
                    " lists: --up-to 1163 gives 997793",
                ),
                (["-R", "1000x1000x1000m", "-c", "1m/s"], None, 2, "", "none from 1 Hz does"),
                (["-w", "half"], None, 2, "", "--wave needs --length"),
                (["-L", "1m", "440"], None, 2, "", "no frequency with it, not '440'"),
                (["-L", "1m", "-r", "3"], None, 2, "", "no --row with it"),
                (["-L", "1m", "-d", "2m"], None, 2, "", "no --distance with it"),
                (["-L", "0.05m"], None, 2, "", "--length takes a length from 0.1 to 1000 m"),
                (["-L", "1m", "-w", "double"], None, 2, "", "--wave takes full, half or quarter"),
            ]
        )
        # A room in several units: each length with its own, in the room's
        # line and in JSON, where the room has no one unit; in one unit, its
        # words in any case.
        code, out, _ = run("-R", "6.2ftx4.8 FTx3.1metres", "-U", "100", "-f", "jsonl")
        room = json.loads(out)["room"]
        self.assertEqual(
            (code, room["given"], room["unit"], room["symbol"], room["symbols"]),
            (0, "6.2ftx4.8ftx3.1m", None, None, ["ft", "ft", "m"]),
        )
        self.assertEqual(room["meters"], [6.2 * FOOT, 4.8 * FOOT, 3.1])
        code, out, _ = run("-R", "6.2ftx4.8ftx3.1m", "-U", "100")
        self.assertIn("\nroom 6.2 ft x 4.8 ft x 3.1 m: ", out)
        self.assertEqual(run("-R", "5x4x3M", "-U", "100"), run("-R", "5x4x3m", "-U", "100"))
        # The half wave's fundamental is the pair of walls' first mode.
        code, out, _ = run("-L", "1.715m", "-w", "half", "-c", "343m/s", "-f", "jsonl")
        self.assertEqual(json.loads(out)["fundamental"], 343 / (2 * 1.715))
        # Without an air, the dialog's 1130 ft/s as -c 1130ft/s gives it, in every format.
        for form in FORMATS:
            args = ["-R", "5.5x4.2x2.7m", "-U", "120", "-f", form]
            dialog, given = POOL.submit(run, *args), POOL.submit(run, *args, "-c", "1130ft/s")
            self.assertEqual(dialog.result(), given.result(), form)
        # Every mode up to the limit, as Python enumerates and works them, in
        # every format; each band's count and mark from the modes.
        lengths = (6, 3, 3)  # a room whose 40 and 100 Hz bands hold fewer than the band below
        args = ["-R", "6x3x3m", "-U", "300", "-t", "20", "-H", "50"]
        doc = json.loads(run(*args, "-f", "json")[1])
        self.assertEqual(doc, json.loads(run(*args, "-f", "jsonl")[1]))
        speed = doc["speed_of_sound"]["m_per_s"]
        expected = []
        for order in itertools.product(range(40), repeat=3):
            total = 0.0
            for index, length in zip(order, lengths):
                total += (index / length) * (index / length)
            frequency = 0.5 * speed * math.sqrt(total)
            if any(order) and frequency <= 300:
                kind = ("axial", "tangential", "oblique")[sum(1 for i in order if i) - 1]
                expected.append({"frequency": frequency, "order": list(order), "kind": kind})
        expected.sort(key=lambda m: (m["frequency"], m["order"]))
        self.assertEqual(doc["modes"], expected)
        self.assertEqual(
            (doc["room"], doc["up_to"], doc["air"]),
            (
                {
                    "given": "6x3x3m",
                    "dimensions": [6, 3, 3],
                    "unit": "meters",
                    "symbol": "m",
                    "symbols": ["m", "m", "m"],
                    "meters": [6, 3, 3],
                },
                300,
                {"celsius": 20, "humidity_percent": 50, "kilopascals": 101.325},
            ),
        )
        bands = doc["bands"]
        self.assertLessEqual(bands[0]["low"], expected[0]["frequency"])
        self.assertLess(expected[0]["frequency"], bands[0]["high"])
        self.assertLessEqual(bands[-1]["high"], 300)
        self.assertGreater(bands[-1]["high"] * 10**0.1, 300)  # the next reaches past
        for below, band in zip([None] + bands, bands):
            centre = 1000 * 10 ** (round(10 * math.log10(band["centre"] / 1000)) / 10)
            self.assertAlmostEqual(band["centre"], centre, delta=centre * 1e-15)
            self.assertAlmostEqual(band["low"], centre * 10**-0.05, delta=centre * 1e-15)
            self.assertAlmostEqual(band["high"], centre * 10**0.05, delta=centre * 1e-15)
            within = sum(1 for m in expected if band["low"] <= m["frequency"] < band["high"])
            self.assertEqual(band["modes"], within, band["name"])
            fewer = below is not None and band["modes"] < below["modes"]
            self.assertEqual(band["fewer_than_below"], fewer, band["name"])
        self.assertEqual([b["name"] for b in bands if b["fewer_than_below"]], ["40", "100"])
        text = run(*args)[1].split("\n\n")
        lines = text[2].splitlines()[1:]
        self.assertEqual(
            [line.split() for line in lines],
            [["%.3f" % m["frequency"], *map(str, m["order"]), m["kind"]] for m in expected],
        )
        csv = run(*args, "-f", "csv")[1].split("\r\n")
        names = {}
        for band in bands:
            for m in expected:
                if band["low"] <= m["frequency"] < band["high"]:
                    names[id(m)] = band["name"]
        self.assertEqual(
            csv[1:-1],
            [
                ",".join([shortest(m["frequency"]), *map(str, m["order"]), m["kind"]])
                + ","
                + names.get(id(m), "")
                for m in expected
            ],
        )

    def test_every_listing_comes_out_whole_in_every_format(self):
        # Rooms whose bands run from a fraction of a hertz (long band lists),
        # and listings close to the million modes the tool lists; each
        # output read by a real reader, against the text's own count.
        rooms = [["-R", "1000m", "-U", "200", "-t", "20"], ["-R", "1000m", "-U", "3000"]]
        if not RUNNER:  # 60 to 80 MB a format
            rooms += [["-R", "900x700m", "-U", "244"], ["-R", "1000x800x600m", "-U", "27"]]
        for args in rooms:
            forms = {f: POOL.submit(run, *args, "-f", f) for f in FORMATS}
            code, text, _ = forms["text"].result()
            count = int(re.search(r"^room .*: (\d+) modes? up to", text, re.M).group(1))
            bands = [
                line.split()[:2]
                for line in text.split("\n\n")[-1].splitlines()[1:]
                if line and line[0].isdigit()
            ]
            with self.subTest(args=args):
                self.assertEqual(code, 0)
                self.assertGreater(len(bands), 20)
                self.assertEqual(len(text.split("\n\n")[2].splitlines()) - 1, count, "text")
                for form in ("json", "jsonl"):
                    code, out, err = forms[form].result()
                    lines = out.splitlines()
                    doc = json.loads(out) if form == "json" else json.loads(lines[0])
                    self.assertEqual((code, err, len(lines) if form == "jsonl" else 1), (0, "", 1))
                    self.assertEqual(len(doc["modes"]), count, form)
                    self.assertEqual([[b["name"], str(b["modes"])] for b in doc["bands"]], bands)
                code, out, _ = forms["csv"].result()
                records = list(csv.reader(io.StringIO(out, newline="")))
                self.assertEqual((code, len(records) - 1), (0, count), "csv")
                self.assertTrue(all(len(r) == len(records[0]) for r in records), "csv")
                code, out, _ = forms["markdown"].result()
                tables = out.split("\n\n")
                self.assertEqual((code, len(tables[2].splitlines()) - 2), (0, count), "markdown")
                self.assertEqual(
                    [r.split(" | ")[:2] for r in tables[3].splitlines()[2:]],
                    [["| " + b[0], b[1]] for b in bands],
                    "markdown",
                )

    def test_text_with_samples_fits_80_columns(self):
        code, out, _ = run("1", "-u", "delay", "-s", "384000")
        self.assertEqual(code, 0)
        self.assertTrue(out.startswith(text_table(rows(1), "delay") + "\nsamples at 384000 Hz:\n"))
        self.assertIn("N              1        384000       192000        96000\n", out)
        self.assertLessEqual(max(len(line) for line in out.splitlines()), 80)

    def test_help_and_version(self):
        # Which model gives which speed, as the tool itself works them.
        speeds = [
            json.loads(run("-t", "20", *h, "-f", "jsonl")[1])["speed_of_sound"]["m_per_s"]
            for h in (["-H", "0"], [])
        ]
        for flag in ("--help", "-h"):
            code, out, _ = run(flag)
            self.assertEqual(code, 0)
            self.assertTrue(out.startswith("Usage: wavelength-table"))
            self.assertIn("0.31 m to the foot", out)
            self.assertIn(
                "-t 20 -H 0 gives %.2f m/s, -t 20 alone %.2f m/s" % tuple(speeds),
                " ".join(out.split()),
            )
            self.assertLessEqual(max(len(line) for line in out.splitlines()), 80)
        for flag in ("--version", "-V", "--vers"):
            self.assertEqual(run(flag)[:2], (0, f"wavelength-table {VERSION}\n"))

    @unittest.skipIf(RUNNER or not os.path.exists("/dev/full"), "a full device (Linux)")
    def test_a_failed_write_is_reported_with_a_status_of_its_own(self):
        with open("/dev/full", "wb") as full:
            for args in ([], ["--help"], ["--version"], ["-", "-f", "json"], ["-d", "12m"]):
                with self.subTest(args=args):
                    code, _, err = run(*args, stdin=b"440\n", stdout=full)
                    self.assertEqual(
                        (code, err), (3, "wavelength-table: write error: No space left on device\n")
                    )
        # A closed standard output.
        for args in ([], ["--version"]):
            done = subprocess.run(
                [TOOL, *args],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.PIPE,
                pass_fds=(),
                close_fds=True,
                preexec_fn=lambda: os.close(1),
            )
            self.assertEqual(
                (done.returncode, done.stderr),
                (3, b"wavelength-table: write error: Bad file descriptor\n"),
            )
        # A reader that stops reading ends the tool quietly, as it does any other.
        reader = subprocess.Popen(
            ["head", "-n", "1"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL
        )
        tool = subprocess.run(
            [TOOL, "-"],
            input=b"".join(b"%d\n" % f for f in range(1, 3001)) * 10,
            stdout=reader.stdin,
            stderr=subprocess.PIPE,
        )
        reader.stdin.close()
        reader.wait()
        self.assertEqual(tool.stderr, b"")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
