#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A regular-expression replace on one big file (1 GiB unless told) of HTML
# table rows with CR LF line ends, beside sed -E -i doing the same: wall time
# and peak resident memory of each (/usr/bin/time -v), and whether both wrote
# the same bytes. The files live in /tmp and are removed at the end.
# Usage: bench/regexreplace.sh [build-dir] [MiB]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
mib=${2:-1024}
driver=$build/bin/regexreplace_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target regexreplace_bench)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d /tmp/corvane-regexreplace.XXXXXX)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

python3 - "$work/ours.htm" "$mib" <<'PY'
import random, sys
random.seed(20261216)
rows = []
for i in range(8192):
    n = random.randrange(100000)
    rows.append('<tr><td class="c%d">item %d</td><td>%s</td></tr>\r\n'
                % (random.randrange(40), n, random.choice(["plain", "caf\u00e9", "x y z", "--"])))
block = "".join(rows).encode("utf-8")
total = int(sys.argv[2]) << 20
with open(sys.argv[1], "wb") as f:
    written = 0
    while written + len(block) <= total:
        f.write(block)
        written += len(block)
PY
cp "$work/ours.htm" "$work/sed.htm"
cat "$work/ours.htm" "$work/sed.htm" > /dev/null
size=$(stat -c %s "$work/ours.htm")

# Wall seconds and peak resident KiB from a /usr/bin/time -v report.
wall() { awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$1"; }
peak() { awk -F': ' '/Maximum resident set size/ { print $2 }' "$1"; }

/usr/bin/time -v "$driver" "$work/ours.htm" 'class="c(\d+)"' 'class="col-$1"' > "$work/count" 2> "$work/ours.time"
/usr/bin/time -v sed -E -i 's/class="c([0-9]+)"/class="col-\1"/g' "$work/sed.htm" 2> "$work/sed.time"

printf 'file: %d MiB, %s replacements\n' $((size >> 20)) "$(cat "$work/count")"
printf '%-26s %8.2f s  peak %7d KiB\n' "corvane regex replace" "$(wall "$work/ours.time")" "$(peak "$work/ours.time")"
printf '%-26s %8.2f s  peak %7d KiB\n' "sed -E -i" "$(wall "$work/sed.time")" "$(peak "$work/sed.time")"
echo "ratio corvane / sed: $(awk "BEGIN { printf \"%.2f\", $(wall "$work/ours.time") / $(wall "$work/sed.time") }")"
cmp -s "$work/ours.htm" "$work/sed.htm" && echo "same bytes as sed" || echo "DIFFERENT bytes from sed"
