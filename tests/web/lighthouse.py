#!/usr/bin/env python3
"""Lighthouse (pinned in package-lock.json) against the web app (a site
folder, or a page served as its index.html) on a static server on
127.0.0.1, with its default (mobile) settings and with --preset=desktop, in
Debian's Chromium.

  lighthouse.py check SITE    accessibility, best practices and SEO must be
                              100 in both; prints every score
  lighthouse.py bench SITE    prints benchmark table rows: the performance
                              score, first contentful paint and total
                              blocking time of each"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import engines
import server

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))
import budgets  # noqa: E402

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
MUST_BE_FULL = ["accessibility", "best-practices", "seo"]
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}


def run(url, preset):
    """Lighthouse's report of the url, as a dict."""
    flags = engines.chromium_flags()
    with tempfile.TemporaryDirectory(prefix="wavelength-lighthouse.") as scratch:
        report = os.path.join(scratch, "report.json")
        subprocess.run(
            [
                os.path.join(HERE, "node_modules", ".bin", "lighthouse"),
                url,
                "--quiet",
                f"--chrome-flags={' '.join(flags)}",
                f"--only-categories={','.join(CATEGORIES)}",
                "--output=json",
                f"--output-path={report}",
                *PRESETS[preset],
            ],
            check=True,
            env=dict(os.environ, CHROME_PATH=engines.chromium_path()),
        )
        with open(report, encoding="utf-8") as f:
            return json.load(f)


def shortfalls(report, category):
    """The scored audits of a category that did not pass, one line each."""
    lines = []
    for ref in report["categories"][category]["auditRefs"]:
        audit = report["audits"][ref["id"]]
        if ref["weight"] and audit.get("score") is not None and audit["score"] < 1:
            lines.append(f"{ref['id']} ({audit['score']}): {audit['title']}")
    return lines


def main():
    mode, site = sys.argv[1:3]
    with tempfile.TemporaryDirectory(prefix="wavelength-site.") as scratch:
        if not os.path.isdir(site):
            shutil.copy(site, os.path.join(scratch, "index.html"))
            site = scratch
        with server.serve(site) as address:
            reports = {preset: run(address + "/", preset) for preset in PRESETS}
    failed = False
    for preset, report in reports.items():
        scores = {c: round(100 * report["categories"][c]["score"]) for c in CATEGORIES}
        if mode == "bench":
            fcp = report["audits"]["first-contentful-paint"]["numericValue"]
            tbt = report["audits"]["total-blocking-time"]["numericValue"]
            goal = budgets.LIGHTHOUSE_PERFORMANCE
            score = scores["performance"]
            print(
                f"| page in Lighthouse, {preset}: performance, first contentful paint, total"
                f" blocking time | {score}, {fcp:.0f} ms, {tbt:.0f} ms |  | {goal} |"
                f" {'ok' if score >= goal else 'UNDER'} |"
            )
            continue
        print(
            f"Lighthouse {report['lighthouseVersion']}, {preset}: "
            + ", ".join(f"{c} {s}" for c, s in scores.items())
        )
        for category in MUST_BE_FULL:
            if scores[category] != 100:
                failed = True
                print(f"FAIL {preset} {category}: expected 100, saw {scores[category]}:")
                for line in shortfalls(report, category):
                    print("  " + line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
