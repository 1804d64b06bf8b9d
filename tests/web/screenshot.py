#!/usr/bin/env python3
"""Sets 440 Hz in meters on the page as a person would and saves a picture
of the dialog: screenshot.py PAGE OUT.png"""
import sys

import page as pg


def main():
    driver = pg.start_browser(640, 480)
    try:
        page = pg.Page(driver, sys.argv[1])
        page.open()
        page.click(pg.FREQ[0])
        page.clear_focused(len(page.shown()["freq"][0]))
        page.type_text("440")
        page.key("tab")
        page.click(pg.IDS["IDC_METERS"])
        if not pg.wait_until(lambda: page.shown()["length"][0] == "0.796 mt"):
            print(f"FAIL screenshot: expected N full wave \"0.796 mt\", saw"
                  f" {page.shown()['length'][0]!r}")
            return 1
        driver.find_element("css selector", "main > .window").screenshot(sys.argv[2])
        return 0
    finally:
        pg.stop_browser(driver)


if __name__ == "__main__":
    sys.exit(main())
