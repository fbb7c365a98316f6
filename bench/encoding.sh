#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A legacy page against the same page in UTF-8: opening a 21 MiB page in
# Windows-1252 (shown decoded) and typing in it, against the same text in
# UTF-8 (read as it is), on the real main window offscreen, on 2 cores and
# on all cores. Each figure is the median of the runs, each run a fresh
# process; the goal is a ratio of at most 1.2.
#
# Usage: bench/encoding.sh [build-dir] [runs] [MiB]   (defaults: build, 5, 21)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-5}
mib=${3:-21}

cmake --build "$build" --target encoding_bench >/dev/null
bench="$build/bin/encoding_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export XDG_STATE_HOME="$work/state"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

python3 - "$work" "$mib" <<'PY'
import sys
work, mib = sys.argv[1], int(sys.argv[2])
para = ('<p>Le café de la gare, où l’on sert des crêpes à 3 € — naïve “Öffnungszeiten” für Grüße, '
        'señor, ¿qué tal? Smørrebrød og æblekage.</p>\n')
head = '<html><head><title>Legacy</title></head><body>\n'
body = para * (mib * 1024 * 1024 // len(para.encode('cp1252')))
text = head + body + '</body></html>\n'
open(work + '/page-utf8.html', 'wb').write(text.encode('utf-8'))
open(work + '/page-cp1252.html', 'wb').write(text.encode('cp1252'))
# The rarer case: two MiB of ASCII first, so the page is found not to be
# UTF-8 only after it is in the editor, and is decoded there in place.
ascii = '<p>plain text, the same in every code page, for the first two megabytes</p>\n'
late = head + ascii * (2 * 1024 * 1024 // len(ascii)) + body[:len(body) - 2 * 1024 * 1024] + '</body></html>\n'
open(work + '/late-utf8.html', 'wb').write(late.encode('utf-8'))
open(work + '/late-cp1252.html', 'wb').write(late.encode('cp1252'))
PY
echo "pages: UTF-8 $(stat -c %s "$work/page-utf8.html") bytes, Windows-1252 $(stat -c %s "$work/page-cp1252.html") bytes"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

measure() { # cores label file
  for _ in $(seq "$runs"); do
    if [ "$1" = all ]; then "$bench" "$3"; else taskset -c 0,1 "$bench" "$3"; fi 2>/dev/null
  done > "$work/$1-$2.txt"
}

report() { # cores name
  echo "== $1 cores ($runs runs, medians): $2 in Windows-1252 / in UTF-8"
  grep -m1 '^encoding' "$work/$1-$2-cp1252.txt"
  for key in open_ms peak_rss_kb rss_added_kb keystroke_middle_ms keystroke_end_ms; do
    u=$(awk -v k=$key '$1 == k { print $2 }' "$work/$1-$2-utf8.txt" | median)
    c=$(awk -v k=$key '$1 == k { print $2 }' "$work/$1-$2-cp1252.txt" | median)
    awk -v k=$key -v u="$u" -v c="$c" 'BEGIN { printf "%-22s utf8 %10s  cp1252 %10s  ratio %.2f\n", k, u, c, (u > 0 ? c / u : 0) }'
  done
}

for cores in 2 all; do
  for name in page late; do
    measure "$cores" "$name-utf8" "$work/$name-utf8.html"
    measure "$cores" "$name-cp1252" "$work/$name-cp1252.html"
    report "$cores" "$name"
  done
done
