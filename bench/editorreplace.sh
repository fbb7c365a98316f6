#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's Replace All with a regular expression on a 100 MiB page of
# HTML table rows (CR LF line ends; with "oneline", the same rows without
# line ends, as a minified page), through the main window's Replace dialog
# with "Yes to all" at the first question, beside Python's re.sub on the same
# bytes: seconds of each, the ratio, and whether both made the same text.
# Usage: bench/editorreplace.sh [build-dir] [MiB] [oneline]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
mib=${2:-100}
shape=${3:-lines}
driver=$build/bin/editorreplace_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target editorreplace_bench)" >&2; exit 1; }
work=$(mktemp -d /tmp/corvane-editorreplace.XXXXXX)
trap 'rm -rf "$work"' EXIT

python3 - "$work/page.htm" "$mib" "$shape" <<'PY'
import random, sys
random.seed(20261216)
end = "" if sys.argv[3] == "oneline" else "\r\n"
rows = []
for i in range(8192):
    rows.append('<tr><td class="c%d">item %d</td><td>%s</td></tr>%s'
                % (random.randrange(40), random.randrange(100000),
                   random.choice(["plain", "caf\u00e9", "x y z", "--"]), end))
block = "".join(rows).encode("utf-8")
total = int(sys.argv[2]) << 20
with open(sys.argv[1], "wb") as f:
    written = 0
    while written + len(block) <= total:
        f.write(block)
        written += len(block)
PY

"$driver" "$work/page.htm" 'class="c(\d+)"' 'class="col-$1"' "$work/ours.htm" 2> "$work/ours.log"
grep 'editor replace all' "$work/ours.log"
python3 - "$work/page.htm" "$work/ours.htm" "$work/ours.log" <<'PY'
import re, sys, time
text = open(sys.argv[1], "rb").read()
start = time.perf_counter()
result, n = re.subn(rb'class="c(\d+)"', rb'class="col-\1"', text)
python = time.perf_counter() - start
log = open(sys.argv[3]).read()
run = int(re.search(r"(\d+) ms from Yes to all", log).group(1)) / 1000
painted = int(re.search(r"painted after (\d+) ms", log).group(1)) / 1000
print("python re.subn: %.2f s, %d replacements" % (python, n))
print("ratio corvane / python: %.2f (run), %.2f (painted)" % (run / python, painted / python))
print("same text as python" if open(sys.argv[2], "rb").read() == result else "DIFFERENT text from python")
PY
