#!/usr/bin/env python3
"""Writes the page around the program: dialog.html with its style, its
scripts and the icon (as the favicon) put in; make_site.py puts the program
in. Usage: make_shell.py OUT.html dialog.html dialog.css dialog.js program.js icon.ico"""
import base64
import sys


def main():
    out, html, css, js, program, icon = sys.argv[1:7]
    with open(html, encoding="utf-8") as f:
        page = f.read()
    with open(css, encoding="utf-8") as f:
        page = page.replace("@STYLE@", f.read().rstrip("\n"))
    with open(js, encoding="utf-8") as f:
        page = page.replace("@PAGE_SCRIPT@", f.read().rstrip("\n"))
    with open(program, encoding="utf-8") as f:
        page = page.replace("@PROGRAM_SCRIPT@", f.read().rstrip("\n"))
    with open(icon, "rb") as f:
        page = page.replace("@FAVICON@", base64.b64encode(f.read()).decode("ascii"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
