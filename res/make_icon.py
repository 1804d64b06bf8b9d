#!/usr/bin/env python3
"""Draws the program's icon and writes it as wavelength.ico.

Two images, 32 x 32 and 16 x 16, 4 bits per pixel with the standard
16-colour palette and all-clear masks, so every pixel is opaque: a yellow
square with one red sine period over black ruler ticks of two heights that
rise from a grey baseline, in a one-pixel frame (white top and left, black
bottom and right, dark grey top-right and bottom-left corners).

    python3 res/make_icon.py [OUTPUT]      (default: res/wavelength.ico)
"""
import math
import struct
import sys
from pathlib import Path

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_GREY, GREY, RED, YELLOW, WHITE = 0, 8, 7, 9, 11, 15


def draw(size):
    """The picture as rows of palette indices, top row first."""
    px = [[YELLOW] * size for _ in range(size)]
    inner = range(1, size - 1)
    baseline = size * 3 // 4
    tall, short = size // 4, size // 8
    spacing = size // 4  # tall ticks every 8 pixels in the large image
    for x in inner:
        px[baseline][x] = GREY
    for x in range(spacing // 2, size - 1, spacing // 2):
        height = tall if (x // (spacing // 2)) % 2 == 1 else short
        for y in range(baseline - height, baseline):
            px[y][x] = BLACK
    # One sine period across the inner width, above the baseline; each
    # column reaches half-way to its neighbours so the line stays joined.
    middle, amplitude = baseline * 0.5, baseline * 0.36
    def wave(x):
        x = min(max(x, 1), size - 2)
        return round(middle - amplitude * math.sin(2 * math.pi * (x - 1) / (size - 3)))
    for x in inner:
        y = wave(x)
        reach = [(y + wave(x - 1)) // 2, (y + wave(x + 1)) // 2, y]
        for row in range(min(reach), max(reach) + 1):
            px[row][x] = RED
    for i in range(size):
        px[0][i] = px[i][0] = WHITE
        px[size - 1][i] = px[i][size - 1] = BLACK
    px[0][size - 1] = px[size - 1][0] = DARK_GREY
    return px


def image(size):
    """One icon image: header, palette, 4-bit colours, 1-bit mask, bottom up."""
    xor_stride = (size * 4 + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    rows = draw(size)
    xor = b"".join(
        bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2)).ljust(xor_stride, b"\0")
        for row in reversed(rows))
    mask = bytes(and_stride * size)  # clear: every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(mask), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + xor + mask


def icon_file(sizes=(32, 16)):
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("wavelength.ico")
    target.write_bytes(icon_file())
