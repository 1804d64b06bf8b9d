#!/usr/bin/env python3
"""Time from navigation to the start state in each browser engine: the page
against the same page with the 32 texts written as static HTML and no
WebAssembly, loaded in turn (A B A B ...), medians and their ratio; and the
page's size. Prints markdown table rows. Beside them, in the same
interleaved round, a probed copy of the page (no policy, a clock before the
program's script and around its parts) gives the program's own start-up,
from its script's start to the start state, and where that time goes.

    page_bench.py PAGE [RUNS [ENGINE ...]]    (engines: chromium firefox webkit)"""
import os
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import budgets  # noqa: E402
import page as pg  # noqa: E402

# The started page as static HTML: values as attributes, the thumb's place
# (a rule the page adds to its style sheet) in the style, the page's own
# script kept but not the program (the module and the last script, which
# starts it), and the moment it is ready noted as the real page notes it
# (by a script of its own, so without the policy that lists the page's).
STATIC = """
for (const input of document.querySelectorAll('#dialog input')) {
  input.setAttribute('value', input.value);
}
const style = document.querySelector('style');
style.append([...style.sheet.cssRules].filter((r) => r.selectorText?.endsWith('> .thumb'))
  .map((r) => r.cssText).join(' '));
const scripts = document.querySelectorAll('script');
scripts[scripts.length - 1].remove();
document.getElementById('program').remove();
document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.remove();
document.documentElement.removeAttribute('data-ready');
document.documentElement.removeAttribute('data-ready-at');
return '<!DOCTYPE html>' + document.documentElement.outerHTML.replace('</body>',
  '<script>document.documentElement.dataset.ready = "true";' +
  'document.documentElement.dataset.readyAt = performance.now();</script></body>');
"""


# A clock before the program's script, and around what it does: compiling
# and instantiating the WebAssembly and decoding it from base64 (by
# Uint8Array.fromBase64, or atob and the bytes copied out).
PROBE = """<script>
window.wlT = {start: performance.now()};
const now = () => performance.now();
const decode = window.atob, fromBase64 = Uint8Array.fromBase64;
const Compile = WebAssembly.Module, Instantiate = WebAssembly.Instance;
window.atob = (text) => { wlT.decode = now(); return decode(text); };
if (fromBase64) Uint8Array.fromBase64 = (text) => {
  wlT.decode = now(); return fromBase64.call(Uint8Array, text); };
WebAssembly.Module = function (bytes) {
  wlT.compile = now(); const m = new Compile(bytes); wlT.compiled = now(); return m; };
WebAssembly.Instance = function (m, imports) {
  wlT.instantiate = now(); const i = new Instantiate(m, imports);
  wlT.instantiated = now(); return i; };
</script>
"""
PHASES = [
    ("script parse", "start", "first"),
    ("base64", "decode", "compile"),
    ("compile", "compile", "compiled"),
    ("instantiate", "instantiate", "instantiated"),
    ("start-up handler", "init", "inited"),
    ("style and layout", "layout", "laid"),
]


def probed(page):
    """The page's text with the probe in: the program's own start-up is
    wlT.ready - wlT.start."""
    page = re.sub(r'<meta http-equiv="Content-Security-Policy"[^>]*>', "", page)
    program = page.index('<script type="application/wasm" id="program">')
    script = page.index("<script>", program)
    page = (
        page[:program]
        + PROBE
        + page[program:script]
        + "<script>wlT.first = performance.now();"
        + page[script + 8 :]
    )
    for old, new in [
        (
            'program.call("init");',
            'wlT.init = performance.now(); program.call("init");'
            " wlT.inited = performance.now();",
        ),
        (
            "document.documentElement.dataset.readyAt = performance.now();",
            "document.documentElement.dataset.readyAt = wlT.ready = performance.now();"
            " wlT.layout = performance.now(); void document.body.offsetHeight;"
            " wlT.laid = performance.now();",
        ),
    ]:
        if old not in page:
            raise RuntimeError(f"the probe found no {old!r} in the page")
        page = page.replace(old, new)
    return page


def ready_at(browser, url):
    browser.get(url)
    value = pg.wait_until(
        lambda: browser.script("return document.documentElement.dataset.readyAt"), 10
    )
    return float(value)


def measure(engine, page_path, runs):
    """The medians of the page's and its static copy's start-up, in ms, and of
    the program's own start-up and its phases in the probed copy."""
    browser = pg.start_browser(engine)
    copies = []
    try:
        page = pg.Page(browser, page_path)
        page.open()
        shown = lambda: {k: v for k, v in page.shown().items() if k != "focus"}
        start_state = shown()
        for text in (browser.script(STATIC), probed(open(page_path, encoding="utf-8").read())):
            copy = tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8")
            copy.write(text)
            copy.close()
            copies.append(copy.name)
        urls = {
            "page": "file://" + page_path,
            "static": "file://" + copies[0],
            "probed": "file://" + copies[1],
        }
        times = {name: [] for name in urls}
        probes = []
        for name in urls:  # warm the disk cache for each
            ready_at(browser, urls[name])
        for _ in range(runs):
            for name in urls:
                times[name].append(ready_at(browser, urls[name]))
                if name == "probed":
                    probes.append(browser.script("return wlT"))
                elif name == "page" and shown() != start_state:
                    raise RuntimeError(f"{engine}: the page was ready without its start state")
        program = statistics.median(p["ready"] - p["start"] for p in probes)
        phases = {what: statistics.median(p[b] - p[a] for p in probes) for what, a, b in PHASES}
        return (
            browser.version,
            statistics.median(times["page"]),
            statistics.median(times["static"]),
            program,
            phases,
        )
    finally:
        browser.quit()
        for copy in copies:
            os.unlink(copy)


def main():
    page_path = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    breakdowns = []
    for engine in sys.argv[3:] or ["chromium"]:
        version, a, b, program, phases = measure(engine, page_path, runs)
        ratio = a / b
        budget = budgets.PAGE_STARTUP_RATIO.get(engine)
        verdict = "" if budget is None else "ok" if ratio <= budget else "OVER"
        print(
            f"| page start-up in {engine} {version} / static HTML ({runs} each) | {a:.1f} ms vs"
            f" {b:.1f} ms | {ratio:.2f} | {f'<= {budget}' if budget else ''} | {verdict} |"
        )
        print(
            f"| the program's own start-up in {engine} (script start to start state) |"
            f" {program:.1f} ms |  |  |  |"
        )
        breakdowns.append(
            f"{engine}: " + ", ".join(f"{what} {ms:.2f}" for what, ms in phases.items())
        )
    size = os.path.getsize(page_path)
    limit = budgets.PAGE_BYTES
    verdict = "ok" if size <= limit else "OVER"
    print(
        f"| wavelength.html size (one file, WebAssembly inline) | {size} bytes"
        f" ({size / 1024:.1f} KiB) |  | <= {limit // 1024} KiB | {verdict} |"
    )
    print("\nwhere the program's start-up goes (medians, ms):")
    for line in breakdowns:
        print("  " + line)


if __name__ == "__main__":
    main()
