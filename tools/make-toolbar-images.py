#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the button pictures of the shortcut toolbars into data/Images/.

Each picture is a 16 x 16 Windows bitmap (24 bits, uncompressed): a rounded
tile in the colour of its toolbar page with a short white label in a 3 x 5
pixel font. The corners are magenta, the colour the editor treats as
transparent because it is the colour of the bottom-left pixel.

Only the Python standard library is used. Run from anywhere:
    python3 tools/make-toolbar-images.py
"""

import os
import struct
import sys

SIZE = 16
KEY = (255, 0, 255)  # transparent: the bottom-left pixel's colour
WHITE = (255, 255, 255)

# 3 x 5 glyphs, one string of three characters per row, "#" lit.
FONT = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"], "F": ["###", "#..", "##.", "#..", "#.."],
    "G": [".##", "#..", "#.#", "#.#", ".##"], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "J": ["..#", "..#", "..#", "#.#", ".#."],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"], "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."], "P": ["##.", "#.#", "##.", "#..", "#.."],
    "Q": [".#.", "#.#", "#.#", "##.", ".##"], "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"], "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "W": ["#.#", "#.#", "###", "###", "#.#"], "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."], "Z": ["###", "..#", ".#.", "#..", "###"],
    "0": [".#.", "#.#", "#.#", "#.#", ".#."], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"], "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "##.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "##."],
    "<": ["..#", ".#.", "#..", ".#.", "..#"], ">": ["#..", ".#.", "..#", ".#.", "#.."],
    "/": ["..#", "..#", ".#.", "#..", "#.."], "!": [".#.", ".#.", ".#.", "...", ".#."],
    "-": ["...", "...", "###", "...", "..."], "+": ["...", ".#.", "###", ".#.", "..."],
    "#": ["#.#", "###", "#.#", "###", "#.#"], "&": [".#.", "#.#", ".#.", "#.#", ".##"],
    '"': ["#.#", "#.#", "...", "...", "..."], "@": [".#.", "#.#", "###", "#..", ".##"],
    "*": ["...", "#.#", ".#.", "#.#", "..."], ".": ["...", "...", "...", "...", ".#."],
    "_": ["...", "...", "...", "...", "###"], "[": ["##.", "#..", "#..", "#..", "##."],
    "]": [".##", "..#", "..#", "..#", ".##"], "(": [".#.", "#..", "#..", "#..", ".#."],
    ")": [".#.", "..#", "..#", "..#", ".#."], " ": ["...", "...", "...", "...", "..."],
}

PAGES = {
    "common": (38, 92, 170),
    "text": (160, 40, 40),
    "lists": (40, 125, 60),
    "tables": (20, 120, 130),
    "forms": (200, 110, 20),
    "head": (110, 50, 150),
    "sections": (120, 80, 40),
}

# picture file -> (page colour, label; "|" starts a second row)
PICTURES = {
    "p.bmp": ("common", "P"), "br.bmp": ("common", "BR"), "h1.bmp": ("common", "H1"),
    "h2.bmp": ("common", "H2"), "h3.bmp": ("common", "H3"), "h4.bmp": ("common", "H4"),
    "a.bmp": ("common", "<A>"), "img.bmp": ("common", "IMG"), "id.bmp": ("common", "#"),
    "div.bmp": ("common", "DIV"), "span.bmp": ("common", "SPN"), "hr.bmp": ("common", "HR|---"),
    "cmt.bmp": ("common", "<!-"), "nbsp.bmp": ("common", "&|SP"),

    "b.bmp": ("text", "B"), "i.bmp": ("text", "I"), "u.bmp": ("text", "U|_"),
    "s.bmp": ("text", "S|-"), "sup.bmp": ("text", "SUP"), "sub.bmp": ("text", "SUB"),
    "small.bmp": ("text", "SM"), "mark.bmp": ("text", "MRK"), "code.bmp": ("text", "</>"),
    "pre.bmp": ("text", "PRE"), "kbd.bmp": ("text", "KBD"), "q.bmp": ("text", '"Q"'),
    "bq.bmp": ("text", '"|BQ'), "abbr.bmp": ("text", "ABR"), "cite.bmp": ("text", "CIT"),
    "time.bmp": ("text", "TM"),

    "ul.bmp": ("lists", "*-|*-"), "ol.bmp": ("lists", "1-|2-"), "li.bmp": ("lists", "LI"),
    "dl.bmp": ("lists", "DL"), "dt.bmp": ("lists", "DT"), "dd.bmp": ("lists", "DD"),
    "olstart.bmp": ("lists", "1..|9"), "ola.bmp": ("lists", "A.|B."),
    "chk.bmp": ("lists", "[X]"), "nest.bmp": ("lists", "*-| *-"),

    "table.bmp": ("tables", "TBL"), "tablehd.bmp": ("tables", "TBL|+H"), "tr.bmp": ("tables", "TR"),
    "th.bmp": ("tables", "TH"), "td.bmp": ("tables", "TD"), "caption.bmp": ("tables", "CAP"),
    "thead.bmp": ("tables", "T|HD"), "tbody.bmp": ("tables", "T|BD"), "tfoot.bmp": ("tables", "T|FT"),
    "colspan.bmp": ("tables", "<->"), "colgroup.bmp": ("tables", "COL"),

    "form.bmp": ("forms", "FRM"), "fieldset.bmp": ("forms", "FS"), "label.bmp": ("forms", "LBL"),
    "text.bmp": ("forms", "AB_"), "pwd.bmp": ("forms", "***"), "email.bmp": ("forms", "@"),
    "num.bmp": ("forms", "123"), "date.bmp": ("forms", "DAT"), "check.bmp": ("forms", "[X]"),
    "radio.bmp": ("forms", "(O)"), "textarea.bmp": ("forms", "TXT|AR"), "select.bmp": ("forms", "SEL"),
    "option.bmp": ("forms", "OPT"), "submit.bmp": ("forms", "OK"), "reset.bmp": ("forms", "RST"),
    "hidden.bmp": ("forms", "HID"),

    "html.bmp": ("head", "<H>"), "title.bmp": ("head", "TTL"), "charset.bmp": ("head", "UTF|8"),
    "viewport.bmp": ("head", "VP"), "metadesc.bmp": ("head", "DSC"), "css.bmp": ("head", "CSS"),
    "style.bmp": ("head", "STY"), "jsfile.bmp": ("head", "JS|+"), "script.bmp": ("head", "JS"),
    "favicon.bmp": ("head", "ICO"), "base.bmp": ("head", "BAS"), "noscript.bmp": ("head", "!JS"),

    "header.bmp": ("sections", "HDR"), "nav.bmp": ("sections", "NAV"), "main.bmp": ("sections", "MN"),
    "section.bmp": ("sections", "SEC"), "article.bmp": ("sections", "ART"), "aside.bmp": ("sections", "ASD"),
    "footer.bmp": ("sections", "FTR"), "figure.bmp": ("sections", "FIG"), "video.bmp": ("sections", "VID"),
    "audio.bmp": ("sections", "AUD"), "details.bmp": ("sections", "DET"),
}


def darker(colour, by=0.6):
    return tuple(int(c * by) for c in colour)


def draw(colour, label):
    pixels = [[KEY] * SIZE for _ in range(SIZE)]
    border = darker(colour)
    for y in range(SIZE):
        for x in range(SIZE):
            corner = (x in (0, SIZE - 1)) and (y in (0, SIZE - 1))
            if corner:
                continue
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            pixels[y][x] = border if edge else colour
    rows = label.split("|")
    height = len(rows) * 5 + (len(rows) - 1) * 2
    top = (SIZE - height) // 2
    for r, text in enumerate(rows):
        width = len(text) * 4 - 1
        left = (SIZE - width + 1) // 2
        y0 = top + r * 7
        for i, ch in enumerate(text):
            glyph = FONT[ch]
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy][gx] == "#":
                        pixels[y0 + gy][left + i * 4 + gx] = WHITE
    return pixels


def bmp(pixels):
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "Images")
    os.makedirs(out, exist_ok=True)
    for name, (page, label) in sorted(PICTURES.items()):
        for row in label.split("|"):
            if len(row) * 4 - 1 > SIZE - 2:
                sys.exit(f"{name}: label row {row!r} is too wide")
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmp(draw(PAGES[page], label)))
    print(f"{len(PICTURES)} pictures in {out}")


if __name__ == "__main__":
    main()
