#!/usr/bin/env python3
"""Draws the Windows program's icon and writes it as an .ico file.

The picture is the desktop icon's (tools/make_logo.cpp --icon): a light
tile with a dark edge, the logo's microphone and three sound waves. It is
drawn here without a graphics library, so the Windows build needs no native
Qt: every pixel is the average of a grid of samples, each sample the shapes
laid over one another. The file holds 16, 32 and 48 pixel images as 32-bit
bitmaps and the 256 pixel one as PNG, as Windows expects.

  make_icon.py OUT.ico
"""
import math
import struct
import sys
import zlib

SIZES = (16, 32, 48, 256)

DARK = (0x1D, 0x3F, 0x6E)
MID = (0x5B, 0x8D, 0xC9)
ORANGE = (0xE0, 0x8A, 0x1E)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def in_round_rect(x, y, left, top, width, height, radius):
    cx = min(max(x, left + radius), left + width - radius)
    cy = min(max(y, top + radius), top + height - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def in_rect(x, y, left, top, width, height):
    return left <= x < left + width and top <= y < top + height


def sample(x, y):
    """Colour and opacity (r, g, b, a in 0..1 and 0..255) at a point of the 256 square."""
    colour, alpha = (0.0, 0.0, 0.0), 0.0

    def over(c, a):
        nonlocal colour, alpha
        out = a + alpha * (1 - a)
        if out > 0:
            colour = tuple((ci * a + co * alpha * (1 - a)) / out for ci, co in zip(c, colour))
        alpha = out

    # The tile: a 6 px dark edge around a light vertical gradient.
    if in_round_rect(x, y, 5, 5, 246, 246, 47):
        inner = in_round_rect(x, y, 11, 11, 234, 234, 41)
        over(mix((0xFA, 0xFB, 0xFD), (0xD6, 0xE1, 0xEE), y / 256) if inner else DARK, 1.0)
    # The microphone, the logo's at three times its size, shifted by (-10, 20).
    metal = mix(MID, DARK, min(max((y - 20) / 180, 0), 1))
    if in_round_rect(x, y, 50, 44, 54, 90, 27) or in_rect(x, y, 65, 134, 24, 78):
        over(metal, 1.0)
        if in_rect(x, y, 59, 62, 36, 56) and (y - 62) % 12 < 3:
            over((255, 255, 255), 160 / 255)
    if in_rect(x, y, 53, 206, 48, 15):
        over(DARK, 1.0)
    # Three waves to the right of the capsule, fading outwards.
    r = math.hypot(x - 77, y - 89)
    if x > 77 and abs(y - 89) <= (x - 77):
        for i, radius in enumerate((36, 63, 90)):
            if abs(r - radius) <= 4.5:
                over(ORANGE, (230 - 60 * i) / 255)
    return colour, alpha


def render(size):
    """Rows of (r, g, b, a) bytes, top row first."""
    scale = 256 / size
    samples = 2 if size > 64 else 4  # per pixel side: the small images need the finer grid
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    (r, g, b), a = sample((px + (sx + 0.5) / samples) * scale,
                                          (py + (sy + 0.5) / samples) * scale)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            a = acc[3] / n
            row.append(tuple(round(c / n / a) if a else 0 for c in acc[:3]) + (round(a * 255),))
        rows.append(row)
    return rows


def bitmap(rows):
    """A 32-bit DIB as an icon holds it: header of twice the height, BGRA bottom-up, AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    size = len(rows)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUT.ico")
    images = [(size, png(render(size)) if size == 256 else bitmap(render(size))) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(out + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
