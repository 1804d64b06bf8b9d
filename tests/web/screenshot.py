#!/usr/bin/env python3
"""Sets 440 Hz in meters on the page as a person would and saves a picture:
of the dialog in a desktop window, or with --phone of a 360 x 740 phone's
screen, set by touch.

    screenshot.py PAGE OUT.png [--phone]"""
import sys

import page as pg


def main():
    phone = "--phone" in sys.argv[3:]
    browser = pg.start_browser("chromium")
    try:
        if phone:
            browser.emulate(*pg.PHONE, touch=True)
        page = pg.Page(browser, sys.argv[1], touch=phone)
        page.open()
        page.enter(pg.FREQ[0], "440")
        if not phone:
            page.press("tab")
        page.click(pg.IDS["IDC_METERS"])
        if not pg.wait_until(lambda: page.shown()["length"][0] == "0.796 mt"):
            print(
                f'FAIL screenshot: expected N full wave "0.796 mt", saw'
                f" {page.shown()['length'][0]!r}"
            )
            return 1
        if phone:
            page.reveal(pg.control(pg.SLIDER))  # back to the top, as the phone opens it
        page.picture(None if phone else "main > .window").save(sys.argv[2], optimize=True)
        return 0
    finally:
        browser.quit()


if __name__ == "__main__":
    sys.exit(main())
