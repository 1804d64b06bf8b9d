#!/usr/bin/env python3
"""Time from navigation to the start state in headless Chromium: the page
against the same page with the 32 texts written as static HTML and no
WebAssembly, loaded in turn (A B A B ...), medians and their ratio; and the
page's size. Prints markdown table rows. page_bench.py PAGE [RUNS]"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page as pg  # noqa: E402

# The started page as static HTML: values as attributes, the page's own
# script kept but not the program (the last script: the runtime and the
# WebAssembly), and the moment it is ready noted as the real page notes it
# (by a script of its own, so without the policy that lists the page's).
STATIC = """
for (const input of document.querySelectorAll('#dialog input')) input.setAttribute('value', input.value);
const scripts = document.querySelectorAll('script');
scripts[scripts.length - 1].remove();
document.querySelector('meta[http-equiv="Content-Security-Policy"]').remove();
document.documentElement.removeAttribute('data-ready');
document.documentElement.removeAttribute('data-ready-at');
return '<!DOCTYPE html>' + document.documentElement.outerHTML.replace('</body>',
  '<script>document.documentElement.dataset.ready = "true";' +
  'document.documentElement.dataset.readyAt = performance.now();</script></body>');
"""


def ready_at(driver, url):
    driver.get(url)
    value = pg.wait_until(lambda: driver.execute_script(
        "return document.documentElement.dataset.readyAt"), 10)
    return float(value)


def main():
    page_path = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    driver = pg.start_browser()
    try:
        page = pg.Page(driver, page_path)
        page.open()
        static = tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8")
        static.write(driver.execute_script(STATIC))
        static.close()
        urls = {"page": "file://" + page_path, "static": "file://" + static.name}
        times = {"page": [], "static": []}
        ready_at(driver, urls["page"])  # warm the disk cache for both
        ready_at(driver, urls["static"])
        for _ in range(runs):
            for name in ("page", "static"):
                times[name].append(ready_at(driver, urls[name]))
        os.unlink(static.name)
    finally:
        pg.stop_browser(driver)
    a, b = statistics.median(times["page"]), statistics.median(times["static"])
    ratio = a / b
    size = os.path.getsize(page_path)
    print(f"| page start-up in Chromium / static HTML ({runs} each) | {a:.1f} ms vs {b:.1f} ms"
          f" | {ratio:.2f} | <= 1.3 | {'ok' if ratio <= 1.3 else 'OVER'} |")
    print(f"| wavelength.html size (one file, WebAssembly inline) | {size} bytes"
          f" ({size / 1024:.1f} KiB) |  | <= 100 KiB | {'ok' if size <= 102400 else 'OVER'} |")


if __name__ == "__main__":
    main()
