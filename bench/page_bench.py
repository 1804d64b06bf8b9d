#!/usr/bin/env python3
"""The page's start in each browser engine against its floor: the same page
with no script at all, its markup, style and texts exactly as the page
shows them at that start (what showing them costs, and nothing else). Each
is loaded in turn (each round in a shuffled order) at the start state, at
a dialog's address, at an air's with samples and at a room's; a load's time
is the navigation's, to the end of its load event (the page's script and
program run, their texts written) and to its first contentful paint; 20 %
trimmed means and their ratios. Beside them, in the same rounds, a probed
copy of the page (no policy, clocks around the program's parts) opened at
the air's address and then given a first event, a click on a toggle, which
say where the time goes; and the page's bytes as a file and as gzip -9
sends it, and as it would send the page with the module carried otherwise
(in base64, deflated in base64). Prints markdown table rows.

    page_bench.py PAGE [RUNS [ENGINE ...]]    (engines: chromium firefox webkit)"""
import base64
import gzip
import hashlib
import os
import random
import re
import statistics
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import budgets  # noqa: E402
import page as pg  # noqa: E402


# The page as it is shown, as static HTML: values as attributes, the
# thumb's place (a rule the page adds to its style sheet) in the style, no
# script, and a policy that allows its style alone.
FLOOR = """
for (const input of document.querySelectorAll('input')) {
  input.setAttribute('value', input.value);
}
document.documentElement.removeAttribute('style');
const thumbs = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
  .filter((r) => r.selectorText?.endsWith('> .thumb')).map((r) => r.cssText).join(' ');
document.querySelector('style').append(thumbs);
document.getElementById('thumbs')?.remove();
for (const script of document.querySelectorAll('script')) {
  script.remove();
}
for (const name of ['data-ready', 'data-ready-at', 'data-program-at']) {
  document.documentElement.removeAttribute(name);
}
return '<!DOCTYPE html>' + document.documentElement.outerHTML;
"""
POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy" content="[^"]*">')


def floor_page(browser):
    """The floor of the page open in the browser."""
    text = browser.script(FLOOR)
    style = re.search(r"<style>(.*?)</style>", text, re.DOTALL).group(1)
    digest = base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()
    policy = f"default-src 'none'; style-src 'sha256-{digest}'; img-src data:"
    text, found = POLICY.subn(
        lambda _: f'<meta http-equiv="Content-Security-Policy" content="{policy}">', text
    )
    if found != 1:
        raise RuntimeError("the page has no policy")
    return text


MODULE = re.compile(r'(<script type="application/wasm" id="program"[^>]*>)([^<]*)(</script>)')


def carried_otherwise(page, text):
    """The page with its module's text replaced."""
    found = MODULE.search(page)
    return page[: found.start(2)] + text + page[found.end(2) :]


def sent_bytes(text):
    return len(gzip.compress(text.encode("utf-8"), 9))


# A clock before the program's script, and around what it does: reading
# the module's bytes from its characters (from the moment the script asks
# for the element), compiling and instantiating it, the program's start
# (its init entry point), and the time spent in the page's operations (the
# module's imports).
PROBE = """<script>
window.wlT = {start: performance.now(), page: 0};
const now = () => performance.now();
const byId = document.getElementById.bind(document);
const Compile = WebAssembly.Module, Instantiate = WebAssembly.Instance;
document.getElementById = (id) => { if (id === 'program') wlT.read = now(); return byId(id); };
WebAssembly.Module = function (bytes) {
  wlT.compile = now(); const m = new Compile(bytes); wlT.compiled = now(); return m; };
WebAssembly.Instance = function (m, imports) {
  const page = {};
  for (const [name, f] of Object.entries(imports.page)) {
    page[name] = (...args) => { const t = now(); const v = f(...args); wlT.page += now() - t; return v; };
  }
  wlT.instantiate = now(); const i = new Instantiate(m, { page });
  wlT.instantiated = now();
  const e = i.exports;
  return { exports: Object.assign({}, e, { init: (...a) => {
    wlT.init = now(); e.init(...a); wlT.inited = now(); wlT.pageAtStart = wlT.page; } }) }; };
</script>
"""
# The first event, once the page is ready: a click on a toggle, the first
# run of the program's code for it; then the same click again.
FIRST_EVENT = """<script>
{ const toggle = document.querySelector('button[data-control]:not([aria-pressed="true"])');
  wlT.event = now(); toggle.click(); wlT.handled = now();
  wlT.again = now(); toggle.click(); wlT.againHandled = now(); }
</script>
"""
# At the address: the program starts as the page loads.
START_PHASES = [
    ("reading the module", "read", "compile"),
    ("compiling", "compile", "compiled"),
    ("instantiating", "instantiate", "instantiated"),
    ("the start", "init", "inited"),
]
EVENT_PHASES = [
    ("the click", "event", "handled"),
    ("the same click again", "again", "againHandled"),
]
# Where the page starts: its start state, which it shows before its program
# runs; and addresses, at which the program shows their table at once.
ADDRESSES = {
    "the start state": "",
    "a dialog's address": "#n=27.5&unit=meters",
    "an air's address with samples": "#n=27.5&unit=meters&temperature=20&humidity=50&samples=48000",
    # A room of 99 modes in an air, its list and picture drawn.
    "a room's address": "#n=27.5&unit=meters&temperature=20&humidity=50&room=5.5x4.2x2.7m&up-to=216",
}
START = "the start state"
AIR = "an air's address with samples"
# What a load has finished: its load event, its first contentful paint
# (where the engine gives none, its load).
TIMES = """const n = performance.getEntriesByType('navigation')[0];
if (!n || !(n.loadEventEnd > 0)) return null;
const paint = performance.getEntriesByName('first-contentful-paint')[0];
if (!paint && performance.now() < n.loadEventEnd + 500) return null;
return [n.loadEventEnd, paint ? paint.startTime : n.loadEventEnd];"""


def trimmed_mean(values):
    """The mean of the values without the lowest and the highest fifth."""
    values = sorted(values)
    cut = len(values) // 5
    return statistics.mean(values[cut : len(values) - cut])


def probed(page):
    """The page's text with the probe in; wlT times the start and the
    first event."""
    page = POLICY.sub("", page)
    program = page.index('<script type="application/wasm" id="program"')
    page = page[:program] + PROBE + page[program:]
    return page.replace("</body>", FIRST_EVENT + "</body>")


def written(text, copies):
    copy = tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8")
    copy.write(text)
    copy.close()
    copies.append(copy.name)
    return "file://" + copy.name


def measure(engine, page_path, runs):
    """The trimmed means of each load's (load, paint) in ms, by name, and
    of the probed copy's phases."""
    browser = pg.start_browser(engine)
    copies = []
    try:
        page = pg.Page(browser, page_path)
        source = open(page_path, encoding="utf-8").read()
        shown = lambda: {k: v for k, v in page.shown().items() if k != "focus"}
        urls, expected = {}, {}
        for name, fragment in ADDRESSES.items():
            page.open_fresh("file://" + page_path + fragment)
            expected[name] = expected["floor at " + name] = shown()
            urls["floor at " + name] = written(floor_page(browser), copies)
            # Each a copy of its own, so that after another it is a new
            # document rather than a fragment's change.
            urls[name] = written(source, copies) + fragment
        urls["probed"] = written(probed(source), copies) + ADDRESSES[AIR]
        times = {name: [] for name in urls}
        probes = []
        for name in urls:  # warm the disk cache for each
            browser.get(urls[name])
            pg.wait_until(lambda: browser.script(TIMES), 10)
        # Each round in its own order: a load can pay for the one before it
        # (WebKit collects the last page's garbage in the next one's time).
        shuffle = random.Random(runs).shuffle
        for _ in range(runs):
            order = list(urls)
            shuffle(order)
            for name in order:
                browser.get(urls[name])
                finished = pg.wait_until(lambda: browser.script(TIMES), 10)
                if not finished:
                    raise RuntimeError(f"{engine}: {name} did not finish loading")
                times[name].append(finished)
                if name == "probed":
                    probes.append(
                        pg.wait_until(lambda: browser.script("return wlT.againHandled && wlT"))
                    )
                elif shown() != expected[name]:
                    raise RuntimeError(f"{engine}: {name} finished without its table")
        means = {
            name: tuple(trimmed_mean([t[i] for t in values]) for i in (0, 1))
            for name, values in times.items()
        }
        phases = {
            what: trimmed_mean([p[b] - p[a] for p in probes])
            for what, a, b in START_PHASES + EVENT_PHASES
        }
        phases["the page's operations in the start"] = trimmed_mean(
            [p["pageAtStart"] for p in probes]
        )
        return browser.version, means, phases
    finally:
        browser.quit()
        for copy in copies:
            os.unlink(copy)


def ratio_row(what, page, floor, budget):
    ratio = page / floor
    verdict = "ok" if ratio <= budget else "OVER"
    return f"| {what} | {page:.1f} ms vs {floor:.1f} ms | {ratio:.2f} | <= {budget} | {verdict} |"


def main():
    page_path = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    breakdowns = []
    for engine in sys.argv[3:] or ["chromium"]:
        version, means, phases = measure(engine, page_path, runs)
        for name in ADDRESSES:
            budget = (budgets.PAGE_START_RATIO if name == START else budgets.PAGE_ADDRESS_RATIO)[
                engine
            ]
            (load, paint), (floor_load, floor_paint) = means[name], means["floor at " + name]
            print(
                ratio_row(
                    f"page at {name} in {engine} {version} / the same with no script"
                    f" ({runs} each): loaded",
                    load,
                    floor_load,
                    budget,
                )
            )
            print(ratio_row("the same, first drawn", paint, floor_paint, budget))
        breakdowns.append(
            f"{engine}: " + ", ".join(f"{what} {ms:.2f}" for what, ms in phases.items())
        )
    source = open(page_path, encoding="utf-8").read()
    size, sent = os.path.getsize(page_path), sent_bytes(source)
    for what, value, limit in (
        ("as a file", size, budgets.PAGE_FILE_BYTES),
        ("as gzip -9 sends it", sent, budgets.PAGE_SENT_BYTES),
    ):
        print(
            f"| wavelength.html {what} | {value} bytes ({value / 1024:.1f} KiB) |  |"
            f" <= {limit // 1024} KiB | {'ok' if value <= limit else 'OVER'} |"
        )
    # The module carried otherwise, as gzip -9 would send the page.
    # (the module as the build made it, beside the page)
    module = open(os.path.join(os.path.dirname(page_path), "page_program.wasm"), "rb").read()
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    deflated = packer.compress(module) + packer.flush()
    for what, text in (
        ("in base64", base64.b64encode(module).decode()),
        # (and without the inflater it would need)
        ("deflated, in base64", base64.b64encode(deflated).decode()),
    ):
        other = sent_bytes(carried_otherwise(source, text))
        print(
            f"| the same with its module {what}, as gzip -9 sends it / as carried |"
            f" {other} bytes vs {sent} bytes | {other / sent:.2f} |  |  |"
        )
    print(f"\nat {AIR}, where the time goes (a probed copy; 20 % trimmed means, ms):")
    for line in breakdowns:
        print("  " + line)


if __name__ == "__main__":
    main()
