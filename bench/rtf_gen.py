#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes an RTF file of about the given size in MB, shaped like a word
processor's output: font and colour tables, a list table, paragraphs in mixed
fonts, sizes, colours, bold, italic, underline, alignments, bullets (list-table
and old-style), accented letters and Unicode characters.

usage: rtf_gen.py <megabytes> <out.rtf>"""
import random
import sys

WORDS = ("the quick brown fox jumps over lazy dog and then some more words follow "
         "in every paragraph of this rather long document about nothing").split()


def header():
    return (r"{\rtf1\ansi\ansicpg1252\deff0\deflang1033"
            r"{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss\fcharset0 Arial;}"
            r"{\f2\fmodern\fcharset0 Courier New;}{\f3\fnil\fcharset2 Symbol;}}" "\r\n"
            r"{\colortbl ;\red255\green0\blue0;\red0\green128\blue0;\red0\green0\blue255;\red128\green0\blue128;}" "\r\n"
            r"{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23\levelstartat1{\leveltext\'01\u-3913 ?;}"
            r"{\levelnumbers;}\f3\fi-360\li720}\listid100}}" "\r\n"
            r"{\*\listoverridetable{\listoverride\listid100\listoverridecount0\ls1}}" "\r\n"
            r"{\*\generator rtf_gen;}\viewkind4\uc1" "\r\n")


def paragraph(rng):
    kind = rng.random()
    if kind < 0.15:
        start = r"{\listtext\f3\'b7\tab}\pard\ls1\fi-360\li720 "
    elif kind < 0.25:
        start = r"{\pntext\f3\'B7\tab}\pard{\*\pn\pnlvlblt\pnf3\pnindent0{\pntxtb\'B7}}\fi-200\li200 "
    else:
        start = "\\pard" + rng.choice(["", "", r"\qc", r"\qr", r"\qj"]) + " "
    parts = [start]
    for _ in range(rng.randint(3, 9)):
        fmt = "\\f%d\\fs%d\\cf%d" % (rng.randint(0, 2), rng.choice([16, 20, 22, 24, 28, 36]), rng.randint(0, 4))
        if rng.random() < 0.3:
            fmt += "\\b"
        if rng.random() < 0.3:
            fmt += "\\i"
        if rng.random() < 0.1:
            fmt += "\\ul"
        words = " ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 12)))
        if rng.random() < 0.2:
            words += r" caf\'e9 na\'efve \u8364? \u1046?"
        parts.append("{" + fmt + " " + words + " }")
    parts.append("\\par\r\n")
    return "".join(parts)


def main():
    megabytes = float(sys.argv[1])
    target = int(megabytes * 1024 * 1024)
    rng = random.Random(42)
    out = [header()]
    size = len(out[0])
    while size < target:
        p = paragraph(rng)
        out.append(p)
        size += len(p)
    out.append("}\r\n")
    with open(sys.argv[2], "w", encoding="ascii", newline="") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
