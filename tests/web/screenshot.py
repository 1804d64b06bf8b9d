#!/usr/bin/env python3
"""Sets 440 Hz in meters on the page as a person would and saves a picture:
of the dialog in a desktop window, or with --phone of a 360 x 740 phone's
screen, set by touch; with --air, 27.5 Hz in meters in a room's air at
20 C and 50 % relative humidity, the delays in samples at 48 kHz, and the
delay of 12 m; with --room, a room of 5.5 x 4.2 x 2.7 m in air at 20 C and
50 %, its modes up to 150 Hz, the lowest tangential one put into row N.

    screenshot.py PAGE OUT.png [--phone | --air | --room]"""
import sys

import page as pg


def main():
    phone = "--phone" in sys.argv[3:]
    browser = pg.start_browser("chromium", width=1000, height=760)
    try:
        # A viewport of its own size, whatever the window's on this machine,
        # so that every machine draws the same picture: on a phone 360 x 740,
        # else a window wide enough for the dialog and tall enough for the air.
        if phone:
            browser.emulate(*pg.PHONE, touch=True)
        else:
            browser.set_viewport(1000, 1700 if "--room" in sys.argv[3:] else 1000)
        browser.hide_scrollbars()  # a phone's fades as it pleases
        page = pg.Page(browser, sys.argv[1], touch=phone)
        page.open()
        if "--air" in sys.argv[3:]:
            return in_an_air(page, sys.argv[2])
        if "--room" in sys.argv[3:]:
            return in_a_room(page, sys.argv[2])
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


def in_an_air(page, out):
    page.open_air()
    for part, value in (
        ("temperature", "20"),
        ("humidity", "50"),
        ("samples", "48000"),
        ("distance", "12"),
    ):
        page.click(pg.AIR_BOXES[part])  # an empty box: typing fills it
        page.type_text(value)
        page.press("tab")
    page.click(pg.IDS["IDC_METERS"])
    page.enter(pg.FREQ[0], "27.5")
    page.press("tab")
    if not pg.wait_until(lambda: page.shown()["length"][0] == "12.509 mt"):
        print(
            f'FAIL screenshot: expected N full wave "12.509 mt", saw {page.shown()["length"][0]!r}'
        )
        return 1
    page.picture("main > .window").save(out, optimize=True)
    return 0


def in_a_room(page, out):
    page.open_air()
    for part, value in (("temperature", "20"), ("humidity", "50")):
        page.click(pg.AIR_BOXES[part])
        page.type_text(value)
        page.press("tab")
    page.click(pg.IDS["IDC_METERS"])
    page.press("alt+r")
    page.type_text("5.5")
    for value in ("4.2", "2.7", "150"):
        page.press("tab")
        page.clear_focused(len(page.browser.script("return document.activeElement.value")))
        page.type_text(value)
    page.press("enter")
    tangential = "#room-mode-rows tr.tangential button"
    if not pg.wait_until(
        lambda: page.browser.script("return document.querySelectorAll('#room-mode-rows tr').length")
        == 39
    ):
        print("FAIL screenshot: expected the room's 39 modes up to 150 Hz")
        return 1
    page.click_element(tangential)
    if not pg.wait_until(lambda: page.shown()["freq"][0] == "51.526"):
        print(f'FAIL screenshot: expected row N "51.526", saw {page.shown()["freq"][0]!r}')
        return 1
    page.picture("main > .window").save(out, optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
