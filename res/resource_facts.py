#!/usr/bin/env python3
"""Writes the identifiers and texts that the resource script, the page's
build and the tests share, as the compiler's preprocessor defines them:
for each header, each object-like macro it defines (beyond the compiler's
own) with its replacement text, as JSON:

    {"res/resource.h": {"IDC_SLIDER": "1000", ...}, ...}

The generators and the tests read the headers' identifiers from this file
(dialog_template.identifiers()), so that each is written once, in C.

    resource_facts.py OUT.json COMPILER HEADER...   (headers from the source root)"""
import json
import subprocess
import sys


def macros(compiler, path):
    """What the preprocessor defines reading the file: name to text."""
    listed = subprocess.run(
        [compiler, "-E", "-dM", "-x", "c", path], check=True, capture_output=True, text=True
    ).stdout
    found = {}
    for line in listed.splitlines():
        _, name, *text = line.split(" ", 2)  # "#define NAME TEXT", as -dM writes it
        if "(" not in name:  # no function-like macro
            found[name] = text[0] if text else ""
    return found


def main():
    out, compiler, *headers = sys.argv[1:]
    own = macros(compiler, "/dev/null")
    facts = {}
    for header in headers:
        facts[header] = {
            name: text
            for name, text in sorted(macros(compiler, header).items())
            if name not in own and text != ""  # an include guard stands for nothing
        }
    with open(out, "w", encoding="utf-8") as f:
        json.dump(facts, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
