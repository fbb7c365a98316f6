#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Workloads of bench/preview.sh: a 10,000-line HTML source to print and a
1 MB page (with a style sheet and a picture beside it) to preview."""
import base64
import os
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)

lines = ['<html><head><title>Bench</title><style>p { color: navy; }</style></head><body>']
i = 0
while len(lines) < 9999:
    i += 1
    lines.append(f'<p class="row{i % 7}">Row {i}: <a href="page{i}.html">link {i}</a> &amp; '
                 f'<b>bold</b> text\t<i>italic</i> <!-- note {i} --></p>')
lines.append('</body></html>')
with open(os.path.join(out, 'listing.html'), 'w', newline='') as f:
    f.write('\r\n'.join(lines) + '\r\n')

# 1x1 PNG, for a picture that must load from beside the page.
png = base64.b64decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==')
with open(os.path.join(out, 'dot.png'), 'wb') as f:
    f.write(png)
with open(os.path.join(out, 'site.css'), 'w') as f:
    f.write('body { font-family: serif; } td { border: 1px solid #ccc; }\n')
rows = []
size = 0
n = 0
while size < 1024 * 1024:
    n += 1
    row = (f'<tr><td>{n}</td><td><a href="#r{n}">Entry {n}</a></td>'
           f'<td><img src="dot.png" alt=""> Some text of row {n} to fill the page.</td></tr>\n')
    rows.append(row)
    size += len(row)
with open(os.path.join(out, 'page.html'), 'w') as f:
    f.write('<html><head><link rel="stylesheet" href="site.css"></head><body><table>\n')
    f.writelines(rows)
    f.write('</table></body></html>\n')

# A page of about five printed pages of text, to print from "Preview (IE)".
words = ('The quick brown fox jumps over the lazy dog while the editor prints '
         'its preview page as text. ').split()
paras = []
for n in range(1, 61):
    text = ' '.join(words[(n + k) % len(words)] for k in range(60))
    paras.append(f'<h2>Section {n}</h2>\n<p>{text}</p>\n' if n % 6 == 1 else f'<p>{text}</p>\n')
with open(os.path.join(out, 'print.html'), 'w') as f:
    f.write('<html><head><title>Print bench</title><link rel="stylesheet" href="site.css"></head><body>\n')
    f.writelines(paras)
    f.write('</body></html>\n')
