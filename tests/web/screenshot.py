#!/usr/bin/env python3
"""Sets 440 Hz in meters on the page as a person would and saves a picture:
of the dialog in a desktop window, or with --phone of a 360 x 740 phone's
screen, set by touch.

    screenshot.py PAGE OUT.png [--phone]"""
import base64
import sys

import page as pg


def main():
    phone = "--phone" in sys.argv[3:]
    browser = pg.start_browser("chromium")
    try:
        if phone:
            pg.emulate(browser, *pg.PHONE, touch=True)
        page = pg.Page(browser, sys.argv[1], touch=phone)
        page.open()
        page.enter(pg.FREQ[0], "440")
        if not phone:
            page.key("tab")
        page.click(pg.IDS["IDC_METERS"])
        if not pg.wait_until(lambda: page.shown()["length"][0] == "0.796 mt"):
            print(f"FAIL screenshot: expected N full wave \"0.796 mt\", saw"
                  f" {page.shown()['length'][0]!r}")
            return 1
        if phone:
            page.reveal(page.control(pg.SLIDER))  # back to the top, as the phone opens it
            with open(sys.argv[2], "wb") as out:
                out.write(base64.b64decode(browser.cdp("Page.captureScreenshot")["data"]))
        else:
            browser.driver.find_element("css selector", "main > .window").screenshot(sys.argv[2])
        return 0
    finally:
        pg.stop_browser(browser)


if __name__ == "__main__":
    sys.exit(main())
