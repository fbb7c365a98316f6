#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes legacy pages in 8-bit code pages with Python's own codecs,
independent of ours.

For each case NAME: NAME.bytes, the page; NAME.utf8, its text as the editor
shows it; NAME.typed, the page after TYPED is typed right after its first
"<p>", where Python's codec can write it. A byte a code page leaves undefined
is written as the C1 control of the same number (Windows-1252's five holes).
A case whose name ends in -crlf has CR LF breaks, the others LF.
Run from this folder: ./make.py
"""
import codecs


def c1_as_byte(error):
    text = error.object[error.start:error.end]
    if all(0x80 <= ord(c) < 0xA0 for c in text):
        return bytes(ord(c) for c in text), error.end
    raise error


def c1_from_byte(error):
    raw = error.object[error.start:error.end]
    if all(0x80 <= b < 0xA0 for b in raw):
        return ''.join(chr(b) for b in raw), error.end
    raise error


codecs.register_error('c1', lambda e: c1_as_byte(e) if isinstance(e, UnicodeEncodeError) else c1_from_byte(e))

HEAD = '<html><head>{meta}<title>t</title></head><body>\n'
TAIL = '</body></html>\n'

# name, codec, meta, body, typed
CASES = [
    ('cp1252-undeclared', 'cp1252', '', '<p>Café – naïve “quoted” €5, Œuvre</p>\n', 'é€ß'),
    ('cp1252-holes', 'cp1252', '', '<p>\x81\x8d\x8f\x90\x9d between ÿ and ž</p>\n', '™'),
    ('iso-8859-15-declared', 'iso-8859-15',
     '<meta charset="ISO-8859-15">', '<p>Prix : 10 € - Šárka, œuvre</p>\n', 'Ÿž€'),
    ('iso-8859-1-read-as-cp1252', 'cp1252',
     '<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">', '<p>‘single’ and ©</p>\n', '…'),
    ('cp1250-declared-crlf', 'cp1250',
     '<meta http-equiv="Content-Type" content="text/html; charset=windows-1250">',
     '<p>Zażółć gęślą jaźń</p>\n', 'ČŘ'),
    ('cp1251-declared', 'cp1251', "<meta charset='windows-1251'>", '<p>Привет, мир! Ёлка №5</p>\n', 'Жё'),
    ('koi8-r-declared', 'koi8-r', '<META CHARSET=koi8-r>', '<p>Съешь же ещё этих булок</p>\n', 'Щ'),
    ('cp1253-declared', 'cp1253', '<meta charset="windows-1253">', '<p>Καλημέρα κόσμε</p>\n', 'Ω'),
    ('ascii-declared-cp1252', 'cp1252', '<meta charset="windows-1252">', '<p>plain</p>\n', 'é'),
]


def main():
    for name, codec, meta, body, typed in CASES:
        text = HEAD.format(meta=meta) + body + TAIL
        if name.endswith('-crlf'):
            text = text.replace('\n', '\r\n')
        data = text.encode(codec, 'c1')
        assert data.decode(codec, 'c1') == text
        with open(name + '.bytes', 'wb') as f:
            f.write(data)
        with open(name + '.utf8', 'wb') as f:
            f.write(text.encode('utf-8'))
        at = text.index('<p>') + 3
        with open(name + '.typed', 'wb') as f:
            f.write((text[:at] + typed + text[at:]).encode(codec, 'c1'))
        with open(name + '.typed-text', 'wb') as f:
            f.write(typed.encode('utf-8'))


main()
