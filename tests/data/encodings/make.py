#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the encoding fixtures with Python's own codecs, independent of ours.

For each case NAME: NAME.bytes, the file; NAME.saved, what Save writes for it
unchanged; NAME.utf8, its text as the editor holds it (lone surrogates in
UTF-8's long form, as Python's surrogatepass writes them), where Python can
say; NAME.typed, what Save writes after "é€x", Return and "😀" are typed at
the end, for the cases that list it.
Run from this folder: ./make.py
"""
import re

CODECS = {'u16le': ('utf-16-le', b'\xff\xfe'), 'u16be': ('utf-16-be', b'\xfe\xff'),
          'u32le': ('utf-32-le', b'\xff\xfe\x00\x00'), 'u32be': ('utf-32-be', b'\x00\x00\xfe\xff')}
TYPED = 'é€x'
TYPED_AFTER_BREAK = '😀'

# name, codec, text, trailing bytes, typed
CASES = [
    ('u16le-crlf', 'u16le', 'Café 😀\r\nnaïve\r\n', b'', True),
    ('u16le-lf-nofinal', 'u16le', 'a\nb€𝄞', b'', True),
    ('u16be-crlf', 'u16be', '<p>Grüße 𝄞</p>\r\n', b'', True),
    ('u16be-lf-nofinal', 'u16be', 'x\ny', b'', True),
    ('u32le-lf', 'u32le', 'ж\n😀\n', b'', True),
    ('u32le-crlf-nofinal', 'u32le', 'a\r\nb😀', b'', True),
    ('u32be-lf', 'u32be', '日本\n', b'', True),
    ('u32be-crlf', 'u32be', '€\r\n', b'', True),
    ('u16le-mixed', 'u16le', 'a\nb\r\nc', b'', False),
    ('u16le-cr', 'u16le', 'a\rb\r', b'', True),
    ('u16le-nul', 'u16le', 'a\0b\n', b'', False),
    ('u16le-second-mark', 'u16le', '\ufeffx\n', b'', False),
    ('u16le-mark-only', 'u16le', '', b'', False),
    ('u16le-odd-byte', 'u16le', 'ab\n', b'\x41', True),
    ('u16le-lone-surrogates', 'u16le', '\ud800x\udc00\n\ud83d\n', b'', False),
    ('u16be-lone-surrogate-odd-byte', 'u16be', '\udc00\n', b'\x00', False),
    ('u32le-surrogate-trailing', 'u32le', '\udfff\n', b'\x01\x02\x03', False),
]


def style(text):
    if '\r\n' in text:
        return '\r\n'
    if '\r' in text and '\n' not in text:
        return '\r'
    return '\n'


def saved(text, eol):
    """Every line break in the style, a missing final one added."""
    if not text:
        return text
    breaks = r'\r\n|\n|\r' if eol == '\r' else r'\r\n|\n'
    lines = re.split(breaks, text)
    if lines[-1] == '':
        lines.pop()
    return ''.join(line + eol for line in lines)


def encode(codec, text, trailing):
    name, mark = CODECS[codec]
    return mark + text.encode(name, 'surrogatepass') + trailing


for name, codec, text, trailing, typed in CASES:
    eol = style(text)
    raw = encode(codec, text, trailing)
    # Read back with the codec, as a check of the fixture itself.
    assert raw[len(CODECS[codec][1]):len(raw) - len(trailing)].decode(CODECS[codec][0], 'surrogatepass') == text
    open(name + '.bytes', 'wb').write(raw)
    open(name + '.saved', 'wb').write(encode(codec, saved(text, eol), trailing))
    open(name + '.utf8', 'wb').write(text.encode('utf-8', 'surrogatepass'))
    if typed:
        after = text + TYPED + eol + TYPED_AFTER_BREAK
        open(name + '.typed', 'wb').write(encode(codec, saved(after, eol), trailing))

# UTF-32 units that are no character, which Python cannot write: by hand.
units = [0x110000, 0xD800, 0xFFFFFFFF, 0x7FFFFFFF, 0x41, 0x0A]
for codec, order in (('u32le', 'little'), ('u32be', 'big')):
    raw = CODECS[codec][1] + b''.join(u.to_bytes(4, order) for u in units) + b'\x09\x08'
    open(codec + '-beyond-unicode.bytes', 'wb').write(raw)
    open(codec + '-beyond-unicode.saved', 'wb').write(raw)
