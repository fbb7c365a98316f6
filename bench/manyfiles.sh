#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Many files named on the command line (1,000 unless told), each a small
# HTML page, opened in tabs: Corvane beside Geany, in one run.
# Usage: bench/manyfiles.sh [build-dir] [files] [runs]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-1000}
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target corvane >/dev/null
/usr/bin/python3 - "$work/files" "$count" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(folder)
for i in range(1, count + 1):
    with open(os.path.join(folder, 'page%04d.html' % i), 'w', newline='\r\n') as f:
        f.write('<!DOCTYPE html>\n<html>\n<head><title>Page %d</title></head>\n<body>\n' % i)
        for row in range(40):
            f.write('<p class="row">Row %d of page %d, <a href="page%04d.html">next</a></p>\n'
                    % (row, i, i % count + 1))
        f.write('</body>\n</html>\n')
PY
export XDG_RUNTIME_DIR="$work/run"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# shellcheck disable=SC2046
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 "$here/manyfiles.py" \
  --corvane "$build/bin/corvane" --runs "$runs" $(ls "$work/files"/*.html)
