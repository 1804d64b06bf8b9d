"""The budgets the benchmarks are held to, each named once: bench/report.py
and bench/page_bench.py print them beside the figures, and scripts/test
checks the page's size against PAGE_FILE_BYTES."""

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

# The page's start against the same page with no script (20 % trimmed
# means, so that WebKit's whole-millisecond clock reads finer), by engine:
# at its start state, and at any address (a dialog's, an air's, a room's),
# where its program runs as it loads.
PAGE_START_RATIO = {"chromium": 1.15, "firefox": 1.25, "webkit": 1.35}
PAGE_ADDRESS_RATIO = {"chromium": 1.25, "firefox": 1.45, "webkit": 2.0}
# The page's bytes as a server sends them (gzip -9), and as a file.
PAGE_SENT_BYTES = 32 * 1024
PAGE_FILE_BYTES = 128 * 1024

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
