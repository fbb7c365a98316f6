#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a plain text file of about SIZE MiB for the Plaintag benchmark:
prose-like lines of varied length with some "<", ">", '"' and "&", LF line ends,
the same bytes on every run."""
import random
import sys

path, mib = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 50
rng = random.Random(1234)
words = ("the text converter writes every line of a plain file as a paragraph "
         "<b>bold</b> a<b x>y \"quoted\" & ampersand 3 > 2 tab\there").split(" ")
target = mib * 1024 * 1024
with open(path, "wb") as out:
    written = 0
    while written < target:
        n = rng.choice((0, 3, 8, 12, 16, 24))
        line = " ".join(rng.choice(words) for _ in range(n)).encode() + b"\n"
        out.write(line)
        written += len(line)
