#!/usr/bin/env python3
"""Writes the page around the program: dialog.html with its style, its
scripts and the icon (as the favicon) put in; make_site.py puts the program
in. The page's script is the event codes of the window operations' header,
as constants, and then the given scripts in order.

    make_shell.py OUT.html dialog.html dialog.css dialog_surface.h icon.ico
                  PROGRAM_SCRIPT PAGE_SCRIPT..."""
import base64
import re
import sys


def codes(header):
    """`const kCodes = {...}`: the notification and scroll codes the header
    names (kBnClicked, kTbLineUp, ...) as bnClicked, tbLineUp, ..."""
    found = re.findall(
        r"constexpr (?:unsigned|int) k((?:Bn|En|Tb)\w+) = (0x[0-9a-fA-F]+|\d+);", header
    )
    if not found:
        sys.exit("make_shell.py: no notification codes in the header")
    fields = ", ".join(f"{name[0].lower()}{name[1:]}: {int(value, 0)}" for name, value in found)
    return (
        "// The notification and scroll codes of dialog_surface.h.\n"
        f"const kCodes = Object.freeze({{ {fields} }});\n"
    )


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    out, html, css, header, icon, program, *scripts = sys.argv[1:]
    page = read(html).replace("@STYLE@", read(css).rstrip("\n"))
    script = codes(read(header)) + "".join(read(s).replace('"use strict";\n', "") for s in scripts)
    page = page.replace("@PAGE_SCRIPT@", '"use strict";\n' + script.rstrip("\n"))
    page = page.replace("@PROGRAM_SCRIPT@", read(program).rstrip("\n"))
    with open(icon, "rb") as f:
        page = page.replace("@FAVICON@", base64.b64encode(f.read()).decode("ascii"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
