#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes an HTML page of about N MiB: python3 make_html.py OUT N"""
import sys

out, mib = sys.argv[1], float(sys.argv[2])
row = ('<tr><td class="name">Item {0}</td><td><a href="page{0}.html">details</a></td>'
       '<td style="color: #336699">{1:.2f}</td><!-- row {0} --></tr>\n')
with open(out, 'w', newline='\r\n') as f:
    f.write('<!DOCTYPE html>\n<html>\n<head><title>Big</title>\n'
            '<style>td { padding: 2px; }</style>\n</head>\n<body>\n<table>\n')
    written, i = 0, 0
    while written < mib * 1048576:
        line = row.format(i, i * 1.5)
        f.write(line)
        written += len(line) + 1
        i += 1
    f.write('</table>\n<script>document.title = "Big";</script>\n</body>\n</html>\n')
