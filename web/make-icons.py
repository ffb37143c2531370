#!/usr/bin/env python3
"""Draws the page's icons: a golden leaf with its midrib on a forest-green disc, on the page's dark green, kept
inside the middle of the square so that phones may cut it to any shape. Writes icon-192.png and icon-512.png
into the folder given."""
import math
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (0x17, 0x26, 0x1B)
DISC = (0x2E, 0x5E, 0x3A)
LEAF = (0xF2, 0xD7, 0x8A)
RIB = (0x9A, 0x6B, 0x2A)


def colour_at(x, y):
    """The colour at a point of the unit square, y down."""
    dx, dy = x - 0.5, y - 0.5
    # A leaf: where two discs overlap, turned a little off upright.
    turn = math.radians(-20)
    u = dx * math.cos(turn) - dy * math.sin(turn)
    v = dx * math.sin(turn) + dy * math.cos(turn)
    reach, offset = 0.30, 0.19
    in_leaf = (u - offset) ** 2 + v ** 2 < reach ** 2 and (u + offset) ** 2 + v ** 2 < reach ** 2
    if in_leaf and abs(u) < 0.012 and abs(v) < 0.2:
        return RIB
    if in_leaf:
        return LEAF
    if dx * dx + dy * dy < 0.38 ** 2:
        return DISC
    return BACKGROUND


def draw(size, samples=2):
    rows = []
    for row in range(size):
        line = bytearray([0])  # no PNG filter
        for column in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    colour = colour_at((column + (sx + 0.5) / samples) / size, (row + (sy + 0.5) / samples) / size)
                    for channel in range(3):
                        total[channel] += colour[channel]
            line.extend(round(value / samples ** 2) for value in total)
        rows.append(bytes(line))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (folder / f"icon-{size}.png").write_bytes(png(size, draw(size)))


if __name__ == "__main__":
    main()
