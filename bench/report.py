#!/usr/bin/env python3
"""The native and the Windows benchmarks' rows of bench/run's table: the
core's ratios (Google Benchmark's JSON), start-up and peak working set
under Wine against the floor dialogs (startup_bench's output), and the
exe's size and imports, each beside its budget (budgets.py).

    report.py CORE_BENCH.json WAVELENGTH.EXE BASELINE_DIALOG.EXE STARTUP_OUTPUT"""

import json
import re
import sys

import pefile

import budgets


def verdict(ok):
    return "ok" if ok else "OVER"


def core_rows(bench):
    rows = []
    for name, (measured, floor, budget) in budgets.CORE.items():
        ratio = bench[measured] / bench[floor]
        figures = f"{bench[measured]:.0f} ns vs {bench[floor]:.0f} ns"
        rows.append((name, figures, f"{ratio:.2f}", f"<= {budget}", verdict(ratio <= budget)))
    refresh = f"{bench['controllerRefresh']:.0f} ns"
    rows.append(("controller refresh (resync, 32 texts, slider)", refresh, "", "", ""))
    return rows


def startup_rows(startup):
    times = dict(re.findall(r"startup (\S+): median ([\d.]+) ms", startup))
    peaks = dict(re.findall(r"startup (\S+): .*peak working set median (\d+) KiB", startup))
    ratios = {
        other: (float(s), float(p))
        for other, s, p in re.findall(
            r"ratio A/(\S+): start-up ([\d.]+), peak working set ([\d.]+)", startup
        )
    }
    same = dict(re.findall(r"start state (\S+): (.*)", startup))
    floor, bare, exe = "baseline_dialog.exe", "one_text_dialog.exe", "wavelength.exe"
    if floor not in ratios or bare not in ratios:
        return [
            ("start-up under Wine", "no figures: " + startup.replace("\n", " "), "", "", "FAILED")
        ]
    s, p = ratios[floor]
    shows = same.get(floor) == "the same as A's"
    budget = budgets.STARTUP_RATIO
    rows = [
        (
            "start-up under Wine / floor dialog",
            f"{times[exe]} ms vs {times[floor]} ms",
            f"{s:.3f}",
            f"<= {budget}",
            verdict(s <= budget) if shows else "FLOOR SHOWS ANOTHER STATE",
        ),
        (
            "peak working set / floor dialog",
            f"{peaks[exe]} KiB vs {peaks[floor]} KiB",
            f"{p:.3f}",
            f"<= {budgets.PEAK_WORKING_SET_RATIO}",
            verdict(p <= budgets.PEAK_WORKING_SET_RATIO),
        ),
    ]
    s, p = ratios[bare]
    rows.append(
        (
            "start-up under Wine / one-text dialog",
            f"{times[exe]} ms vs {times[bare]} ms",
            f"{s:.3f}",
            "",
            "",
        )
    )
    return rows


def size_and_imports(path):
    pe = pefile.PE(path)
    with open(path, "rb") as f:
        size = len(f.read())
    return size, sorted(e.dll.decode().lower() for e in pe.DIRECTORY_ENTRY_IMPORT)


def exe_rows(exe, floor):
    size, dlls = size_and_imports(exe)
    base, base_dlls = size_and_imports(floor)
    kib = budgets.EXE_BYTES // 1024
    return [
        (
            "wavelength.exe size (stripped)",
            f"{size} bytes ({size / 1024:.1f} KiB)",
            "",
            f"<= {kib} KiB",
            verdict(size <= budgets.EXE_BYTES),
        ),
        (
            "baseline_dialog.exe (floor) size",
            f"{base} bytes ({base / 1024:.1f} KiB)",
            f"{size / base:.2f}",
            "",
            "",
        ),
        (
            "wavelength.exe imports",
            ", ".join(dlls),
            "",
            "system DLLs only",
            verdict(set(dlls) <= budgets.EXE_IMPORTS),
        ),
        ("baseline_dialog.exe imports", ", ".join(base_dlls), "", "", ""),
    ]


def main():
    core_json, exe, floor, startup = sys.argv[1:5]
    with open(core_json, encoding="utf-8") as f:
        bench = {
            b["run_name"]: b["real_time"]
            for b in json.load(f)["benchmarks"]
            if b.get("aggregate_name") == "median"
        }
    rows = core_rows(bench) + startup_rows(startup.replace("\r", "")) + exe_rows(exe, floor)
    print("| measure | figures | ratio | budget | |")
    print("| --- | --- | ---: | --- | --- |")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
