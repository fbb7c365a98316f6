#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of Find In Files and Replace In Files side by side, through the
# window (folders_window_bench), on the tree of folders.sh (warm): runs
# alternate, build A then build B, and each row prints the medians and B / A.
# For a change's before and after: build the old commit into one folder and
# the new one into another.
# Usage: bench/folders_ab.sh build-a build-b [runs] [files] [MiB]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
a=$1/bin/folders_window_bench
b=$2/bin/folders_window_bench
runs=${3:-7}
files=${4:-20000}
mib=${5:-300}
for d in "$a" "$b"; do
  [ -x "$d" ] || { echo "no $d: build first (cmake --build <dir> --target folders_window_bench)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C
work=$(mktemp -d /tmp/corvane-folders-ab.XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 "$here/folders_make_tree.py" "$work/tree" "$files" "$mib" zq_QUILL_1f00d
find "$work/tree" -type f -print0 | xargs -0 cat > /dev/null
# A small copy for Replace, made anew before each run.
mkdir "$work/small"
find "$work/tree" -type f | head -n 2000 | while read -r f; do cp "$f" "$work/small/$(echo "$f" | md5sum | cut -c1-12).txt"; done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ms() { sed -n 's/.* \([0-9]*\) ms$/\1/p' "$work/err"; }

printf '%-36s %8s %8s %6s\n' run A_ms B_ms B/A
row() {
  label=$1 mode=$2
  shift 2
  : > "$work/a.ms"
  : > "$work/b.ms"
  for _ in $(seq "$runs"); do
    for side in a b; do
      driver=$a
      [ $side = b ] && driver=$b
      if [ "$mode" = replace ]; then
        rm -rf "$work/r" && cp -a "$work/small" "$work/r" && sync
        "$driver" replace "$work/r" "$@" 2> "$work/err" > /dev/null || true
      else
        "$driver" find "$work/tree" "$@" 2> "$work/err" > "$work/$side.txt" || true
      fi
      ms >> "$work/$side.ms"
    done
    if [ "$mode" = find ] && ! cmp -s "$work/a.txt" "$work/b.txt"; then
      echo "different rows for $label" >&2
    fi
  done
  ma=$(median < "$work/a.ms")
  mb=$(median < "$work/b.ms")
  printf '%-36s %8s %8s %6s\n' "$label" "$ma" "$mb" "$(awk "BEGIN { printf \"%.2f\", $mb / ($ma > 0 ? $ma : 1) }")"
}
row "find, match case" find zq_QUILL_1f00d
row "find, case ignored" find ZQ_quill_1F00D --ignore-case
row "find, common word, case ignored" find include --ignore-case
row "matching lines, case ignored" find ZQ_quill_1F00D --ignore-case --lines
row "matching lines of a common word" find return --lines
row "pattern, matching lines" find 'zq_[A-Z]+_[0-9a-f]{5}' --regex --lines
row "replace 2,000 files, match case" replace the THE
row "replace 2,000 files, case ignored" replace the THE --ignore-case
