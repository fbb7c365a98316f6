#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes common/CodePageTables.cpp, the 8-bit code pages a legacy page is
shown in, from the system's iconv (glibc's tables):

    tools/make-code-pages.py > common/CodePageTables.cpp

Each byte is converted on its own with iconv(1). A byte that a code page
leaves undefined still has to come back when the page is saved, so it is
given a character that no other byte of the page stands for: a byte from
0x80 to 0x9F the C1 control of the same number (as Windows itself does for
Windows-1252's five holes), any other byte U+F700 plus the byte (private
use). The script stops if a table is not one to one, or if its lower half is
not ASCII, which the decoder takes for granted.

The order of CODE_PAGES is the order of the code pages in TextEncoding::Kind.
"""
import subprocess
import sys

# (iconv name, name shown, name used in pages)
CODE_PAGES = [
    ("CP1252", "Windows-1252", "windows-1252"),
    ("ISO-8859-1", "ISO-8859-1", "iso-8859-1"),
    ("ISO-8859-15", "ISO-8859-15", "iso-8859-15"),
    ("CP1250", "Windows-1250", "windows-1250"),
    ("ISO-8859-2", "ISO-8859-2", "iso-8859-2"),
    ("CP1251", "Windows-1251", "windows-1251"),
    ("ISO-8859-5", "ISO-8859-5", "iso-8859-5"),
    ("KOI8-R", "KOI8-R", "koi8-r"),
    ("KOI8-U", "KOI8-U", "koi8-u"),
    ("CP1253", "Windows-1253", "windows-1253"),
    ("ISO-8859-7", "ISO-8859-7", "iso-8859-7"),
    ("CP1254", "Windows-1254", "windows-1254"),
    ("CP1257", "Windows-1257", "windows-1257"),
]


def code_of(iconv_name, byte):
    run = subprocess.run(["iconv", "-f", iconv_name, "-t", "UTF-32BE"], input=bytes([byte]),
                         capture_output=True)
    if run.returncode != 0 or len(run.stdout) != 4:
        return None
    return int.from_bytes(run.stdout, "big")


def table(iconv_name):
    codes = [code_of(iconv_name, b) for b in range(256)]
    if codes[:128] != list(range(128)):
        sys.exit(f"{iconv_name}: the lower half is not ASCII")
    taken = {c for c in codes if c is not None}
    for b, c in enumerate(codes):
        if c is None:
            stand_in = b if b < 0xA0 else 0xF700 + b
            if stand_in in taken:
                sys.exit(f"{iconv_name}: no free stand-in for byte {b:#x}")
            codes[b] = stand_in
            taken.add(stand_in)
    if len(set(codes)) != 256 or max(codes) > 0xFFFF:
        sys.exit(f"{iconv_name}: not one to one within the BMP")
    return codes[128:]


def main():
    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write("// Made by tools/make-code-pages.py from the system's iconv; do not edit.\n")
    out.write('#include "common/CodePageTables.h"\n\nnamespace corvane {\n\n')
    out.write("// clang-format off\n")
    out.write("const CodePage CodePages[CodePageCount] = {\n")
    for iconv_name, shown, label in CODE_PAGES:
        high = table(iconv_name)
        out.write(f'    {{"{shown}", "{label}", {{\n')
        for row in range(0, 128, 8):
            out.write("        " + " ".join(f"0x{c:04X}," for c in high[row:row + 8]) + "\n")
        out.write("    }},\n")
    out.write("};\n// clang-format on\n\n} // namespace corvane\n")


if __name__ == "__main__":
    main()
