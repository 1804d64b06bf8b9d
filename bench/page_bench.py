#!/usr/bin/env python3
"""Time from navigation to the start state in each browser engine: the page
against the same page with the 32 texts written as static HTML and no
WebAssembly, loaded in turn (each round in a shuffled order), 20 % trimmed
means and their ratio; and the page's size. The page is ready when it
shows the start state and its script handles input: the program itself
starts with the first event that needs it (in that event's task, before
it handles it), so a second row times the page opened with an address,
whose table the program shows at once. Beside them, in the same rounds, a
probed copy of the page (no policy, a clock before the program's script
and around its parts) times that first event, a click on a toggle, and
where its time goes. Prints markdown table rows.

    page_bench.py PAGE [RUNS [ENGINE ...]]    (engines: chromium firefox webkit)"""
import base64
import hashlib
import os
import random
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import budgets  # noqa: E402
import page as pg  # noqa: E402

# The started page as static HTML: values as attributes, the thumb's place
# (a rule the page adds to its style sheet) in the style, the page's own
# script kept but not the program (the module, which the script starts only
# for an address or an event), and the moment it is ready noted as the real
# page notes it,
# by a script of its own (READY), which static_page() adds to the policy
# with the style as it now reads.
READY = (
    '<script>document.documentElement.dataset.ready = "true";'
    "document.documentElement.dataset.readyAt = performance.now();</script>"
)
STATIC = """
for (const input of document.querySelectorAll('#dialog input, .air input')) {
  input.setAttribute('value', input.value);
}
document.documentElement.removeAttribute('style');
const style = document.querySelector('style');
style.append([...style.sheet.cssRules].filter((r) => r.selectorText?.endsWith('> .thumb'))
  .map((r) => r.cssText).join(' '));
document.getElementById('program').remove();
document.documentElement.removeAttribute('data-ready');
document.documentElement.removeAttribute('data-ready-at');
return '<!DOCTYPE html>' + document.documentElement.outerHTML.replace('</body>',
  arguments[0] + '</body>');
"""


def static_page(browser):
    """The static copy of the page open in the browser, its policy allowing
    its own script and style."""
    text = browser.script(STATIC, READY)
    for kind in ("script", "style"):
        bodies = re.findall(rf"<{kind}>(.*?)</{kind}>", text, re.DOTALL)
        digests = " ".join(
            "'sha256-" + base64.b64encode(hashlib.sha256(b.encode()).digest()).decode() + "'"
            for b in bodies
        )
        text, found = re.subn(rf"{kind}-src ", lambda _: f"{kind}-src {digests} ", text, count=1)
        if not found:
            raise RuntimeError(f"the page's policy has no {kind}-src")
    return text


# A clock before the program's script, and around what it does: compiling
# and instantiating the WebAssembly and, before that, decoding it from
# base64 (by Uint8Array.fromBase64, or atob and the bytes copied out) and
# inflating it, the program's start (its init entry point), and the time
# spent in the page's operations (the module's imports).
PROBE = """<script>
window.wlT = {start: performance.now(), page: 0};
const now = () => performance.now();
const decode = window.atob, fromBase64 = Uint8Array.fromBase64;
const Compile = WebAssembly.Module, Instantiate = WebAssembly.Instance;
window.atob = (text) => { wlT.decode = now(); return decode(text); };
if (fromBase64) Uint8Array.fromBase64 = (text) => {
  wlT.decode = now(); return fromBase64.call(Uint8Array, text); };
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
    wlT.init = now(); e.init(...a); wlT.inited = now(); } }) }; };
</script>
"""
# The first event: a click on a toggle once the page is ready, which starts
# the program; then the same click again, with the program running.
FIRST_EVENT = """<script>
{ const toggle = document.querySelector('button[data-control]:not([aria-pressed="true"])');
  wlT.event = now(); toggle.click(); wlT.handled = now();
  wlT.pageBefore = wlT.page; wlT.again = now(); toggle.click(); wlT.againHandled = now(); }
</script>
"""
PHASES = [
    ("base64 and inflating", "decode", "compile"),
    ("compile", "compile", "compiled"),
    ("instantiate", "instantiate", "instantiated"),
    ("start", "init", "inited"),
    ("the click's handling", "inited", "handled"),
    ("the same click again", "again", "againHandled"),
]
# The start state through the address: the page shows it once the program
# has run; and a table in a room's air, against a static copy of its own.
START_ADDRESS = "#n=100&unit=feet"
AIR_ADDRESS = "#n=27.5&unit=meters&temperature=20&humidity=50&samples=48000"
# A room of 99 modes in an air, its list and picture drawn.
ROOM_ADDRESS = "#n=27.5&unit=meters&temperature=20&humidity=50&room=5.5x4.2x2.7m&up-to=216"


def trimmed_mean(values):
    """The mean of the values without the lowest and the highest fifth."""
    values = sorted(values)
    cut = len(values) // 5
    return statistics.mean(values[cut : len(values) - cut])


def probed(page):
    """The page's text with the probe in; wlT times the first event."""
    page = re.sub(r'<meta http-equiv="Content-Security-Policy"[^>]*>', "", page)
    program = page.index('<script type="application/wasm" id="program"')
    page = page[:program] + PROBE + page[program:]
    return page.replace("</body>", FIRST_EVENT + "</body>")


def ready_at(browser, url):
    browser.get(url)
    value = pg.wait_until(
        lambda: browser.script("return document.documentElement.dataset.readyAt"), 10
    )
    return float(value)


def measure(engine, page_path, runs):
    """The trimmed means of the page's, the page's with an address and its
    static copy's start-up, in ms, and of the first event's phases in the
    probed copy."""
    browser = pg.start_browser(engine)
    copies = []
    try:
        page = pg.Page(browser, page_path)
        page.open()
        shown = lambda: {k: v for k, v in page.shown().items() if k != "focus"}
        start_state = shown()
        static = static_page(browser)
        page.open_fresh("file://" + page_path + AIR_ADDRESS)
        air_state = shown()
        air_static = static_page(browser)
        page.open_fresh("file://" + page_path + ROOM_ADDRESS)
        room_state = shown()
        room_static = static_page(browser)
        source = open(page_path, encoding="utf-8").read()
        # The page with an address is a copy of its own, so that after the
        # page it is a new document rather than a fragment's change.
        for text in (static, probed(source), source, air_static, source, room_static, source):
            copy = tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8")
            copy.write(text)
            copy.close()
            copies.append(copy.name)
        urls = {
            "page": "file://" + page_path,
            "static": "file://" + copies[0],
            "address": "file://" + copies[2] + START_ADDRESS,
            "probed": "file://" + copies[1],
            "air static": "file://" + copies[3],
            "air": "file://" + copies[4] + AIR_ADDRESS,
            "room static": "file://" + copies[5],
            "room": "file://" + copies[6] + ROOM_ADDRESS,
        }
        # What each load must show once it is ready (the static copy its own).
        expected = {"page": start_state, "address": start_state}
        expected.update({name: air_state for name in ("air", "air static")})
        expected.update({name: room_state for name in ("room", "room static")})
        times = {name: [] for name in urls}
        probes = []
        for name in urls:  # warm the disk cache for each
            ready_at(browser, urls[name])
        # Each round in its own order: a load can pay for the one before it
        # (WebKit collects the last page's garbage in the next one's time).
        shuffle = random.Random(runs).shuffle
        for _ in range(runs):
            order = list(urls)
            shuffle(order)
            for name in order:
                times[name].append(ready_at(browser, urls[name]))
                if name == "probed":
                    probes.append(
                        pg.wait_until(lambda: browser.script("return wlT.againHandled && wlT"))
                    )
                elif name in expected and shown() != expected[name]:
                    raise RuntimeError(f"{engine}: the {name} was ready without its table")
        phases = {what: trimmed_mean([p[b] - p[a] for p in probes]) for what, a, b in PHASES}
        phases["of which the page's operations"] = trimmed_mean([p["pageBefore"] for p in probes])
        return (
            browser.version,
            {name: trimmed_mean(values) for name, values in times.items()},
            trimmed_mean([p["handled"] - p["event"] for p in probes]),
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
        version, means, first_event, phases = measure(engine, page_path, runs)
        ratio = means["page"] / means["static"]
        budget = budgets.PAGE_STARTUP_RATIO
        verdict = "ok" if ratio <= budget else "OVER"
        print(
            f"| page start-up in {engine} {version} / static HTML ({runs} each) |"
            f" {means['page']:.1f} ms vs {means['static']:.1f} ms | {ratio:.2f} | <= {budget} |"
            f" {verdict} |"
        )
        print(
            f"| the same with an address (the program runs at once) / static HTML |"
            f" {means['address']:.1f} ms vs {means['static']:.1f} ms |"
            f" {means['address'] / means['static']:.2f} |  |  |"
        )
        air = means["air"] / means["air static"]
        print(
            f"| the page at an address in an air ({AIR_ADDRESS}) / its static HTML |"
            f" {means['air']:.1f} ms vs {means['air static']:.1f} ms | {air:.2f} | <= {budget} |"
            f" {'ok' if air <= budget else 'OVER'} |"
        )
        room = means["room"] / means["room static"]
        room_budget = budgets.PAGE_ROOM_STARTUP_RATIO[engine]
        print(
            f"| the page at an address with a room of 99 modes in an air / its static HTML |"
            f" {means['room']:.1f} ms vs {means['room static']:.1f} ms | {room:.2f} |"
            f" <= {room_budget} | {'ok' if room <= room_budget else 'OVER'} |"
        )
        print(
            f"| the first event in {engine} (a click; the program starts in it) |"
            f" {first_event:.1f} ms |  |  |  |"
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
    print("\nthe first event, where its time goes (20 % trimmed means, ms):")
    for line in breakdowns:
        print("  " + line)


if __name__ == "__main__":
    main()
