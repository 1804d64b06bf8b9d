"""The budgets the benchmarks are held to, each named once: bench/report.py
and bench/page_bench.py print them beside the figures, and scripts/test
checks the page's size against PAGE_BYTES."""

# Ratios of the core and the controller to the bare library calls they
# cannot avoid (Google Benchmark medians).
CORE = {
    "parseEntry / strtod (14 texts)": ("parseEntry", "strtodBaseline", 1.5),
    "formatLength / bare snprintf (8 values)": ("formatLength", "snprintfBaseline", 1.2),
    "core refresh / 24 bare snprintf": ("coreRefresh", "twentyFourSnprintf", 1.2),
}

# The exe under Wine against the floor dialog (medians of pairwise ratios).
STARTUP_RATIO = 1.03
PEAK_WORKING_SET_RATIO = 1.1
EXE_BYTES = 64 * 1024
EXE_IMPORTS = {"kernel32.dll", "user32.dll", "comctl32.dll", "msvcrt.dll"}

# The page: its start-up against its static copy, in every engine (trimmed
# means, so WebKit's whole-millisecond clock reads finer), and its size.
PAGE_STARTUP_RATIO = 1.10
# Opened at an address with a room of about 100 modes in an air, against
# that page's static copy, by engine.
PAGE_ROOM_STARTUP_RATIO = {"chromium": 1.15, "firefox": 1.15, "webkit": 1.6}
PAGE_BYTES = 84 * 1024  # the copies, the fill's delay and the text that scales: 10 KB

# wavelength-table reading 10^6 lines of standard input, in every format and
# air, against cat passing the same output bytes through the same pipe.
TOOL_OVER_CAT = 8
# wavelength-table --room listing a hall's modes (about 10^5), in every
# format, against cat of the same output.
ROOM_OVER_CAT = 8

# Lighthouse's performance score of the web app.
LIGHTHOUSE_PERFORMANCE = 100

if __name__ == "__main__":
    import sys

    print(globals()[sys.argv[1]])
