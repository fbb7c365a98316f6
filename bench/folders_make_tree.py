#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A folder tree for folders.sh: copies of text files from /usr/include and
# /usr/share mixed with generated ones, the needle in one file in a hundred.
# Usage: folders_make_tree.py <folder> <files> <MiB> <needle>
# No hidden folders, no links and no NUL bytes, so grep -r, rg and the
# scanner all see the same files with the same text.
import os
import random
import sys

root, files, mib, needle = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4].encode()
target = mib << 20
rnd = random.Random(1215)
TEXT_EXT = ('.h', '.hpp', '.c', '.txt', '.html', '.htm', '.css', '.js', '.xml', '.py', '.pl', '.sh',
            '.md', '.conf', '.desktop', '.json', '.svg', '.pm', '.tcl', '.sql', '.ini', '.cfg')


def sources():
    for base in ('/usr/include', '/usr/share'):
        for folder, dirs, names in os.walk(base):
            dirs[:] = sorted(d for d in dirs if not d.startswith('.'))
            for name in sorted(names):
                path = os.path.join(folder, name)
                if name.startswith('.') or not (base == '/usr/include' or name.endswith(TEXT_EXT)):
                    continue
                if os.path.islink(path) or not os.path.isfile(path):
                    continue
                if os.path.getsize(path) > (1 << 20):
                    continue
                yield path


def put(path, data, index):
    if index % 100 == 0:
        cut = len(data) // 2
        data = data[:cut] + b'\n' + needle + b' marks this file\n' + data[cut:]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
    return len(data)


written = count = 0
copy_limit = files * 7 // 10
for src in sources():
    if count >= copy_limit:
        break
    with open(src, 'rb') as f:
        data = f.read()
    if b'\0' in data or needle in data:
        continue
    written += put(os.path.join(root, 'sys', src.lstrip('/')), data, count)
    count += 1

words = [w.encode() for w in ('lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod '
                              'tempor incididunt ut labore et dolore magna aliqua Table Row <div> '
                              'class="x" function return var const HREF=index.html').split()]
left = files - count
each = max((target - written) // max(left, 1), 64)
for i in range(left):
    size = int(each * rnd.uniform(0.5, 1.5))
    lines = []
    n = 0
    while n < size:
        line = b' '.join(rnd.choice(words) for _ in range(rnd.randint(3, 14)))
        line += b'\r\n' if i % 5 == 0 else b'\n'
        lines.append(line)
        n += len(line)
    written += put(os.path.join(root, 'gen', 'd%03d' % (i // 100), 'f%05d.txt' % i), b''.join(lines), count)
    count += 1
print('%d files, %.0f MiB' % (count, written / (1 << 20)))
