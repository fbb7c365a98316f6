#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Find In Files through its window beside ripgrep, on the tree of folders.sh
# (about 20,000 files / 300 MiB, warm): a fixed string, a pattern and a
# case-ignoring find, each timed from the press of Find to the last row
# painted, and ripgrep listing the same files (-l). Runs alternate, ours then
# ripgrep, and each row reports medians and the ratio ours / ripgrep.
# Usage: bench/folders_rg.sh [build-dir] [runs] [files] [MiB]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
files=${3:-20000}
mib=${4:-300}
driver=$build/bin/folders_window_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target folders_window_bench)" >&2; exit 1; }
command -v rg > /dev/null || { echo "ripgrep is not installed (apt install ripgrep)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C
work=$(mktemp -d /tmp/corvane-folders-rg.XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 "$here/folders_make_tree.py" "$work/tree" "$files" "$mib" zq_QUILL_1f00d
find "$work/tree" -type f -print0 | xargs -0 cat > /dev/null

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

printf '%-40s %6s %6s %8s %8s %6s\n' find ours rg ours_ms rg_ms ratio
row() {
  label=$1 ourflags=$2 rgflags=$3 text=$4
  : > "$work/o.ms"
  : > "$work/r.ms"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    "$driver" find "$work/tree" "$text" $ourflags 2> "$work/err" > "$work/ours.txt"
    sed -n 's/.* \([0-9]*\) ms$/\1/p' "$work/err" >> "$work/o.ms"
    s=$(date +%s%N)
    # shellcheck disable=SC2086
    rg --no-ignore --hidden $rgflags -e "$text" "$work/tree" > "$work/rg.txt" || true
    echo $((($(date +%s%N) - s) / 1000000)) >> "$work/r.ms"
  done
  o=$(median < "$work/o.ms")
  r=$(median < "$work/r.ms")
  sort "$work/ours.txt" > "$work/o.sorted"; sort "$work/rg.txt" > "$work/r.sorted"
  if [ "$ourflags" = "${ourflags%--lines*}" ] && ! cmp -s "$work/o.sorted" "$work/r.sorted"; then
    echo "different files listed for $label" >&2
  fi
  printf '%-40s %6s %6s %8s %8s %6s\n' "$label" "$(wc -l < "$work/ours.txt")" "$(wc -l < "$work/rg.txt")" \
    "$o" "$r" "$(awk "BEGIN { printf \"%.2f\", $o / ($r > 0 ? $r : 1) }")"
}
row "fixed string (rg -l -F)" "" "-l -F" zq_QUILL_1f00d
row "pattern (rg -l)" "--regex" "-l" 'zq_[A-Z]+_[0-9a-f]{5}'
row "case ignored (rg -l -i -F)" "--ignore-case" "-l -i -F" ZQ_quill_1F00D
row "pattern, matching lines (rg -n)" "--regex --lines" "-n" 'zq_[A-Z]+_[0-9a-f]{5}'
