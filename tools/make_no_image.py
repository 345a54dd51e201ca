#!/usr/bin/env python3
"""Writes resources/NoImage.png: the placeholder drawn for a picture that cannot be loaded. A 32 x 32
picture with an 8-bit palette at 96 dpi: white, with a grey frame over columns 9-22 and rows 7-22 and
a red cross from corner to corner inside it.

usage: make_no_image.py [OUTPUT]
"""
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = 32
WHITE, GREY, RED = 0, 1, 2
PALETTE = [(255, 255, 255), (128, 128, 128), (255, 0, 0)]
LEFT, RIGHT, TOP, BOTTOM = 9, 22, 7, 22
PIXELS_PER_METRE = 3780  # 96 dpi


def pixels():
    rows = [[WHITE] * SIZE for _ in range(SIZE)]
    for x in range(LEFT, RIGHT + 1):
        rows[TOP][x] = rows[BOTTOM][x] = GREY
    for y in range(TOP, BOTTOM + 1):
        rows[y][LEFT] = rows[y][RIGHT] = GREY
    # The two diagonals of the inside of the frame, one pixel per row.
    inner_left, inner_right, inner_top, inner_bottom = LEFT + 1, RIGHT - 1, TOP + 1, BOTTOM - 1
    span_x, span_y = inner_right - inner_left, inner_bottom - inner_top
    for y in range(inner_top, inner_bottom + 1):
        dx = ((y - inner_top) * span_x * 2 + span_y) // (span_y * 2)
        rows[y][inner_left + dx] = RED
        rows[y][inner_right - dx] = RED
    return rows


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(colour) for colour in PALETTE))
            + chunk(b"pHYs", struct.pack(">IIB", PIXELS_PER_METRE, PIXELS_PER_METRE, 1))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "NoImage.png")
    data = png(pixels())
    with open(out, "wb") as f:
        f.write(data)
    print(f"{out}: {len(data)} bytes")


if __name__ == "__main__":
    main()
