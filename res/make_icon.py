#!/usr/bin/env python3
"""Draws the program's icon: wavelength.ico for the exe, and PNG images of
any size for the web app.

The ICO holds two images, 32 x 32 and 16 x 16, 4 bits per pixel with the
standard 16-colour palette and all-clear masks, so every pixel is opaque: a
yellow square with one red sine period over black ruler ticks of two heights
that rise from a grey baseline, in a one-pixel frame (white top and left,
black bottom and right, dark grey top-right and bottom-left corners). Larger
images draw the same picture with lines a 32nd of the size thick; a maskable
one leaves out the frame and keeps the picture inside the central circle
that every mask shape keeps (80 % of the size across).

    python3 res/make_icon.py [OUTPUT.ico]      (default: res/wavelength.ico)
    python3 res/make_icon.py --png SIZE OUTPUT.png [--maskable]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00),
    (0x80, 0x00, 0x00),
    (0x00, 0x80, 0x00),
    (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80),
    (0x80, 0x00, 0x80),
    (0x00, 0x80, 0x80),
    (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80),
    (0xFF, 0x00, 0x00),
    (0x00, 0xFF, 0x00),
    (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF),
    (0xFF, 0x00, 0xFF),
    (0x00, 0xFF, 0xFF),
    (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_GREY, GREY, RED, YELLOW, WHITE = 0, 8, 7, 9, 11, 15


def draw(size, frame=True):
    """The picture as rows of palette indices, top row first."""
    line = max(1, size // 32)  # one pixel up to 32 x 32
    px = [[YELLOW] * size for _ in range(size)]
    inner = range(line, size - line)
    baseline = size * 3 // 4
    tall, short = size // 4, size // 8
    spacing = size // 4  # tall ticks every 8 pixels in the large image
    for y in range(baseline, baseline + line):
        for x in inner:
            px[y][x] = GREY
    for x in range(spacing // 2, size - line, spacing // 2):
        height = tall if (x // (spacing // 2)) % 2 == 1 else short
        for y in range(baseline - height, baseline):
            for dx in range(line):
                px[y][x + dx] = BLACK
    # One sine period across the inner width, above the baseline; each
    # column reaches half-way to its neighbours so the line stays joined.
    middle, amplitude = baseline * 0.5, baseline * 0.36

    def wave(x):
        x = min(max(x, line), size - 1 - line)
        return round(
            middle - amplitude * math.sin(2 * math.pi * (x - line) / (size - 2 * line - 1))
        )

    for x in inner:
        y = wave(x)
        reach = [(y + wave(x - 1)) // 2, (y + wave(x + 1)) // 2, y]
        for row in range(min(reach) - (line - 1) // 2, max(reach) + line // 2 + 1):
            px[row][x] = RED
    if frame:
        for i in range(size):
            for d in range(line):
                px[d][i] = px[i][d] = WHITE
                px[size - 1 - d][i] = px[i][size - 1 - d] = BLACK
        for y in range(line):
            for x in range(line):
                px[y][size - 1 - x] = px[size - 1 - y][x] = DARK_GREY
    return px


def maskable(size):
    """The picture without its frame, inside the circle a mask keeps: its
    square, 0.8 / sqrt(2) of the size across, in the middle of a yellow one."""
    side = int(size * 0.8 / math.sqrt(2))
    offset = (size - side) // 2
    px = [[YELLOW] * size for _ in range(size)]
    for y, row in enumerate(draw(side, frame=False)):
        px[offset + y][offset : offset + side] = row
    return px


def png_file(rows):
    """A 4-bit palette PNG of the rows, with the standard palette."""

    def chunk(name, data):
        return (
            struct.pack(">I", len(data))
            + name
            + data
            + struct.pack(">I", zlib.crc32(name + data) & 0xFFFFFFFF)
        )

    height, width = len(rows), len(rows[0])
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    raw = b"".join(
        b"\0"
        + bytes((row[x] << 4) | (row[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        for row in rows
    )
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"PLTE", palette)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def image(size):
    """One icon image: header, palette, 4-bit colours, 1-bit mask, bottom up."""
    xor_stride = (size * 4 + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    rows = draw(size)
    xor = b"".join(
        bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2)).ljust(xor_stride, b"\0")
        for row in reversed(rows)
    )
    mask = bytes(and_stride * size)  # clear: every pixel opaque
    header = struct.pack(
        "<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(mask), 0, 0, 0, 0
    )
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
    if len(sys.argv) > 1 and sys.argv[1] == "--png":
        size, target = int(sys.argv[2]), Path(sys.argv[3])
        target.write_bytes(png_file(maskable(size) if "--maskable" in sys.argv[4:] else draw(size)))
    else:
        target = (
            Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("wavelength.ico")
        )
        target.write_bytes(icon_file())
