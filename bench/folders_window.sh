#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Find In Files and Replace In Files through their windows, timed from the
# press of the button to the last row painted, beside grep -rlF and sed -i on
# the same warm trees:
#   real       copies of /usr/share/doc, /usr/include and /usr/share/perl*
#   spread     4,000 folders with one match each
#   together   one folder with 4,000 matches
#   1 GiB      one file of 1 GiB, replaced (memory is the peak resident size)
# Usage: bench/folders_window.sh [build-dir] [runs]
# The display is offscreen unless QT_QPA_PLATFORM says otherwise.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-3}
driver=$build/bin/folders_window_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target folders_window_bench)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C
work=$(mktemp -d /tmp/corvane-folders-window.XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/real"
for d in /usr/share/doc /usr/include /usr/share/perl /usr/share/perl5; do
  [ -d "$d" ] && cp -a "$d" "$work/real/$(echo "$d" | tr / _)" 2> /dev/null || true
done
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
for i in range(4000):
    d = f"{work}/spread/f{i:04d}"
    os.makedirs(d)
    open(d + "/a.txt", "w").write("some text QuillHarbor here\n")
os.makedirs(f"{work}/together")
for i in range(4000):
    open(f"{work}/together/f{i:04d}.txt", "w").write("some text QuillHarbor here\n")
PY
warm() { find "$1" -type f -print0 | xargs -0 cat > /dev/null; }

# Best of $runs: the window's own figure (ms, from its stderr) and grep's wall time.
ours_ms() {
  b=""
  for _ in $(seq "$runs"); do
    t=$("$driver" "$@" 2>&1 > "$work/ours.txt" | sed -n 's/.* \([0-9]*\) ms$/\1/p')
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
grep_ms() {
  b=""
  for _ in $(seq "$runs"); do
    s=$(date +%s%N)
    grep -rlF "$1" "$2" > "$work/grep.txt" || true
    t=$((($(date +%s%N) - s) / 1000000))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}

printf '%-34s %8s %8s %8s %7s\n' tree/text rows ours_ms grep_ms ratio
row() {
  tree=$1 text=$2
  warm "$work/$tree"
  o=$(ours_ms find "$work/$tree" "$text")
  rows=$(wc -l < "$work/ours.txt")
  g=$(grep_ms "$text" "$work/$tree")
  printf '%-34s %8s %8s %8s %7s\n' "$tree \"$text\"" "$rows" "$o" "$g" "$(awk "BEGIN { printf \"%.2f\", $o / ($g > 0 ? $g : 1) }")"
}
row real QuillHarborNowhere
row real "#include <sys/types.h>"
row real Copyright
row spread QuillHarbor
row together QuillHarbor

echo "== replace in one file of 1 GiB, through the window, beside sed -i =="
python3 - "$work/big" <<'PY'
import os, sys
os.makedirs(sys.argv[1])
line = b"The quick brown fox jumps over the lazy dog, and some more text to fill the line.\n"
with open(sys.argv[1] + "/big.txt", "wb") as f:
    chunk = line * 12000
    for _ in range((1 << 30) // len(chunk)):
        f.write(chunk)
PY
cp "$work/big/big.txt" "$work/sed.txt"
warm "$work/big"
/usr/bin/time -f "%M" -o "$work/mem" "$driver" replace "$work/big" fox wolf 2> "$work/err" || true
o=$(sed -n 's/.* \([0-9]*\) ms$/\1/p' "$work/err")
cat "$work/sed.txt" > /dev/null
s=$(date +%s%N)
sed -i s/fox/wolf/g "$work/sed.txt"
g=$((($(date +%s%N) - s) / 1000000))
printf 'ours %s ms (peak %s KiB resident), sed -i %s ms, ratio %s\n' "$o" "$(cat "$work/mem")" "$g" \
  "$(awk "BEGIN { printf \"%.2f\", $o / $g }")"
