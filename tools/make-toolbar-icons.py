#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the fixed toolbar pictures into editor/shell/icons/.

They stand in for the desktop icon theme on machines without one, so each is
drawn after the freedesktop icon of the same name: a page for document-new, a
folder for document-open, a disk for document-save, scissors for edit-cut, and
so on. Each is a 24 x 24 RGBA PNG, drawn from a few shapes at 4 x 4 samples
per pixel for smooth edges.

Only the Python standard library is used. Run from anywhere:
    python3 tools/make-toolbar-icons.py
"""

import math
import os
import struct
import zlib

SIZE = 24
SAMPLES = 4

OUTLINE = (80, 80, 80, 255)
PAPER = (255, 255, 255, 255)
FOLD = (210, 210, 210, 255)
BLUE = (52, 101, 164, 255)
DARK_BLUE = (32, 74, 135, 255)
YELLOW = (237, 212, 0, 255)
DARK_YELLOW = (196, 160, 0, 255)
GREEN = (78, 154, 6, 255)
GREY = (136, 138, 133, 255)
LIGHT_GREY = (211, 215, 207, 255)
DARK_GREY = (85, 87, 83, 255)
RED = (204, 0, 0, 255)
BROWN = (143, 89, 2, 255)
LIGHT_BROWN = (193, 125, 17, 255)


# Shapes: functions of a point (x, y) in pixel units, true inside.
def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w=1.0):
    outer, inner = rect(x0, y0, x1, y1), rect(x0 + w, y0 + w, x1 - w, y1 - w)
    return lambda x, y: outer(x, y) and not inner(x, y)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def line(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2

    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[i - 1]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                hit = not hit
        return hit

    return inside


def page(x0, y0, x1, y1, fold=5):
    """A sheet with its top right corner folded: paper, outline, fold."""
    body = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    inner = polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4),
                     (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)])
    corner = polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
    return [(body, OUTLINE), (inner, PAPER), (corner, FOLD)]


def text_lines(x0, x1, ys, colour=GREY):
    return [(rect(x0, y, x1, y + 0.9), colour) for y in ys]


def document_new():
    star = polygon([(19.5 + 4.5 * math.cos(a) * (1 if i % 2 == 0 else 0.45),
                     5.5 + 4.5 * math.sin(a) * (1 if i % 2 == 0 else 0.45))
                    for i, a in enumerate(math.pi * (k / 5 - 0.5) for k in range(10))])
    return page(4, 2, 19, 22) + text_lines(7, 15, [10, 13, 16]) + [(star, YELLOW)]


def document_open():
    back = polygon([(2, 5), (8, 5), (10, 7), (20, 7), (20, 20), (2, 20)])
    sheet = rect(5, 9, 18, 18)
    front = polygon([(5, 11), (23, 11), (20, 20), (2, 20)])
    front_inner = polygon([(5.8, 12), (21.6, 12), (19.3, 19), (3.4, 19)])
    return [(back, DARK_YELLOW), (sheet, PAPER), (front, DARK_YELLOW), (front_inner, YELLOW)]


def document_save():
    return [(rect(3, 3, 21, 21), DARK_BLUE), (rect(4, 4, 20, 20), BLUE),
            (rect(6, 4, 18, 11), PAPER), (frame(6, 4, 18, 11, 0.8), DARK_GREY),
            (rect(8, 14, 16, 20), LIGHT_GREY), (rect(13, 15, 15, 19), DARK_GREY)]


def edit_cut():
    return [(line(7, 3, 15.5, 15.5, 2.2), GREY), (line(17, 3, 8.5, 15.5, 2.2), LIGHT_GREY),
            (line(17, 3, 8.5, 15.5, 2.2), GREY), (circle(12, 9.2, 1), DARK_GREY),
            (ring(7, 18, 2.3, 3.8), RED), (ring(17, 18, 2.3, 3.8), RED)]


def edit_copy():
    return page(3, 2, 15, 17, 4) + text_lines(5, 11, [7, 10, 13]) + \
        page(9, 7, 21, 22, 4) + text_lines(11, 17, [12, 15, 18])


def edit_paste():
    return [(rect(4, 4, 20, 22), BROWN), (rect(5, 5, 19, 21), LIGHT_BROWN),
            (rect(7, 7, 17, 20), PAPER), (rect(9, 2, 15, 6), DARK_GREY),
            (rect(10, 3, 14, 5), LIGHT_GREY)] + text_lines(9, 15, [10, 13, 16])


def view_fullscreen():
    shapes = [(frame(5, 6, 19, 18, 1), GREY)]
    for (cx, cy, dx, dy) in [(2, 2, 1, 1), (22, 2, -1, 1), (2, 22, 1, -1), (22, 22, -1, -1)]:
        shapes.append((polygon([(cx, cy), (cx + 6 * dx, cy), (cx, cy + 6 * dy)]), BLUE))
        shapes.append((line(cx, cy, cx + 7 * dx, cy + 7 * dy, 1.8), BLUE))
    return shapes


def preferences_system():
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        pts = [(-1.8, 6), (1.8, 6), (1.8, 10.5), (-1.8, 10.5)]
        teeth.append((polygon([(12 + px * c - py * s, 12 + px * s + py * c) for px, py in pts]), DARK_GREY))
    return teeth + [(circle(12, 12, 7.5), DARK_GREY), (circle(12, 12, 6.5), GREY),
                    (circle(12, 12, 3), PAPER), (ring(12, 12, 3, 3.8), DARK_GREY)]


def document_print():
    return [(rect(6, 2, 18, 10), OUTLINE), (rect(7, 3, 17, 10), PAPER),
            (rect(2, 9, 22, 18), DARK_GREY), (rect(3, 10, 21, 17), LIGHT_GREY),
            (circle(18.5, 12.5, 1), GREEN), (rect(6, 15, 18, 22), OUTLINE),
            (rect(7, 16, 17, 21), PAPER)] + text_lines(8, 15, [17.5, 19.3])


def document_page_setup():
    margins = []
    for x in (7.5, 15.5):
        margins += [(rect(x, y, x + 0.9, y + 1.2), BLUE) for y in range(4, 21, 3)]
    for y in (6.5, 17.5):
        margins += [(rect(x, y, x + 1.2, y + 0.9), BLUE) for x in range(6, 18, 3)]
    return page(4, 2, 20, 22, 4) + margins


def help_about():
    return [(circle(12, 12, 10), DARK_BLUE), (circle(12, 12, 9), BLUE),
            (circle(12, 7, 1.5), PAPER), (rect(10.8, 10, 13.2, 18), PAPER)]


ICONS = {
    "document-new": document_new,
    "document-open": document_open,
    "document-save": document_save,
    "edit-cut": edit_cut,
    "edit-copy": edit_copy,
    "edit-paste": edit_paste,
    "view-fullscreen": view_fullscreen,
    "preferences-system": preferences_system,
    "document-print": document_print,
    "document-page-setup": document_page_setup,
    "help-about": help_about,
}


def render(shapes):
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter: none
        for px in range(SIZE):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    colour = (0, 0, 0, 0)
                    for inside, c in shapes:
                        if inside(x, y):
                            colour = c
                    # Premultiplied, so edges against transparency keep their colour.
                    a = colour[3]
                    total = [total[0] + colour[0] * a, total[1] + colour[1] * a,
                             total[2] + colour[2] * a, total[3] + a]
            alpha = total[3] / (SAMPLES * SAMPLES)
            if total[3]:
                row += bytes([round(total[i] / total[3]) for i in range(3)]) + bytes([round(alpha)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "editor", "shell", "icons")
    os.makedirs(out, exist_ok=True)
    for name, draw in ICONS.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(render(draw())))


if __name__ == "__main__":
    main()
