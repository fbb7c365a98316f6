#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the About window's pictures into editor/about/images/.

banner.png: a navy-to-sky band with a rising sun and two hills, across the
top of the About page. logo.png: a navy disc with an open white ring, the
small mark at its lower left. Drawn from a few shapes at 4 x 4 samples per
pixel; only the Python standard library is used. Run from anywhere:
    python3 tools/make-about-pictures.py
"""

import math
import os
import struct
import zlib

SAMPLES = 4
NAVY = (0, 0, 128)
SKY = (120, 170, 230)
SUN = (250, 200, 60)
HILL = (30, 110, 60)
FAR_HILL = (70, 140, 90)
WHITE = (255, 255, 255)


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = pixel(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha:
                rows.extend(int(c / acc[3] + 0.5) for c in acc[:3])
            else:
                rows.extend((0, 0, 0))
            rows.append(int(alpha + 0.5))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def banner(x, y, w=360, h=56):
    color = mix(NAVY, SKY, x / w)
    if math.hypot(x - 0.78 * w, y - 0.62 * h) < 0.32 * h:
        color = SUN
    if y > h * (0.72 - 0.18 * math.sin(x / w * math.pi * 1.3 + 0.6)):
        color = FAR_HILL
    if y > h * (0.86 - 0.12 * math.sin(x / w * math.pi * 2.1)):
        color = HILL
    return color + (255,)


def logo(x, y, size=32):
    c = size / 2
    d = math.hypot(x - c, y - c)
    if d > c - 0.5:
        return (0, 0, 0, 0)
    angle = math.degrees(math.atan2(y - c, x - c)) % 360
    if 0.42 * c < d < 0.68 * c and not (-40 < ((angle + 180) % 360) - 180 < 40):
        return WHITE + (255,)
    return NAVY + (255,)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "editor", "about", "images")
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "banner.png"), 360, 56, banner)
    png(os.path.join(out, "logo.png"), 32, 32, logo)


if __name__ == "__main__":
    main()
