#!/usr/bin/env python3
"""Writes the page emcc builds around the program: dialog.html with its
style, its script and the icon (as the favicon) put in.
Usage: make_shell.py OUT.html dialog.html dialog.css dialog.js icon.ico"""
import base64
import sys


def main():
    out, html, css, js, icon = sys.argv[1:6]
    with open(html, encoding="utf-8") as f:
        page = f.read()
    with open(css, encoding="utf-8") as f:
        page = page.replace("@STYLE@", f.read().rstrip("\n"))
    with open(js, encoding="utf-8") as f:
        page = page.replace("@PAGE_SCRIPT@", f.read().rstrip("\n"))
    with open(icon, "rb") as f:
        page = page.replace("@FAVICON@", base64.b64encode(f.read()).decode("ascii"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
