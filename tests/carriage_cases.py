#!/usr/bin/env python3
"""Writes the cases carriage_test.js reads: byte strings as base64, beside
their text as make_site.py carries them into the page.

    carriage_cases.py PROGRAM.wasm OUT.json"""
import base64
import json
import sys

import make_site  # web/make_page, on the PYTHONPATH


def main():
    program, out = sys.argv[1:3]
    every = bytes(range(256))
    cases = {
        "every byte": every,
        "every byte twice, backwards": every[::-1] * 2,
        "each escaped byte after another": bytes(
            b for e in make_site.ESCAPED for b in (e, e, 65, e)
        ),
        "nothing": b"",
        "the program": open(program, "rb").read(),
    }
    with open(out, "w", encoding="utf-8") as f:
        json.dump(
            [
                [name, base64.b64encode(data).decode(), make_site.carried(data)]
                for name, data in cases.items()
            ],
            f,
        )


if __name__ == "__main__":
    main()
