#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Find In Files and Replace In Files through their windows beside the tools a
# user would pick instead, on a few cores and on all: ripgrep for a find,
# grep -rl | xargs -P sed -i for a replace. Trees (warm): copies of
# /usr/include and /usr/share/doc ("real"), and the generated tree of
# folders.sh ("made"). Runs alternate, ours then the peer, and each row prints
# medians and ours / peer. Every command runs under taskset with the cores
# given (default: 0,1 and all).
# Replaces go back and forth (A to B, then B to A), so every run has the same
# work without a fresh copy; one run first brings the files to the CR LF line
# ends Replace In Files writes.
# Usage: bench/folders_cores.sh [build-dir] [runs] [core lists...]
# ROWS=find or ROWS=replace runs only those rows.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
[ $# -gt 2 ] && shift 2 || set --
all=0-$(($(nproc --all) - 1))
lists=${*:-0,1 $all}
driver=$build/bin/folders_window_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target folders_window_bench)" >&2; exit 1; }
command -v rg > /dev/null || { echo "ripgrep is not installed (apt install ripgrep)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C
work=$(mktemp -d /tmp/corvane-folders-cores.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/real"
cp -a /usr/include "$work/real/include"
cp -a /usr/share/doc "$work/real/doc" 2> /dev/null || true
python3 "$here/folders_make_tree.py" "$work/made" 20000 300 zq_QUILL_1f00d > /dev/null
# For every file rewritten: 2,000 files of the made tree.
mkdir "$work/some"
find "$work/made" -type f | head -n 2000 | while read -r f; do
  cp "$f" "$work/some/$(echo "$f" | md5sum | cut -c1-12).txt"
done
find "$work" -type f -print0 | xargs -0 cat > /dev/null

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
now() { date +%s%N; }

printf '%-12s %-44s %6s %8s %8s %6s\n' cores run rows ours_ms peer_ms ratio
# find CORES LABEL TREE RGFLAGS TEXT [our flags...]
find_row() {
  cores=$1 label=$2 tree=$3 rgflags=$4 text=$5
  shift 5
  : > "$work/o.ms"
  : > "$work/p.ms"
  for _ in $(seq "$runs"); do
    taskset -c "$cores" "$driver" find "$work/$tree" "$text" "$@" 2> "$work/err" > "$work/ours.txt"
    sed -n 's/.* \([0-9]*\) ms$/\1/p' "$work/err" >> "$work/o.ms"
    s=$(now)
    # shellcheck disable=SC2086
    taskset -c "$cores" rg --no-ignore --hidden $rgflags -e "$text" "$work/$tree" > "$work/rg.txt" || true
    echo $((($(now) - s) / 1000000)) >> "$work/p.ms"
  done
  case " $* " in
    *" --lines "*) ;;
    *) sort "$work/ours.txt" > "$work/o.sorted"; sort "$work/rg.txt" > "$work/r.sorted"
       cmp -s "$work/o.sorted" "$work/r.sorted" || echo "different files listed for $label" >&2 ;;
  esac
  o=$(median < "$work/o.ms")
  p=$(median < "$work/p.ms")
  printf '%-12s %-44s %6s %8s %8s %6s\n' "$cores" "$label" "$(wc -l < "$work/ours.txt")" "$o" "$p" \
    "$(awk "BEGIN { printf \"%.2f\", $o / ($p > 0 ? $p : 1) }")"
}
# replace CORES LABEL TREE A B PEER [our flags...]; PEER every: find | xargs sed,
# matching: grep -rlZF | xargs sed.
replace_row() {
  cores=$1 label=$2 tree=$3 from=$4 to=$5 peer=$6
  shift 6
  n=$(echo "$cores" | awk -F, '{ n = 0; for (i = 1; i <= NF; ++i) { split($i, r, "-"); n += r[2] == "" ? 1 : r[2] - r[1] + 1 } print n }')
  taskset -c "$cores" "$driver" replace "$work/$tree" "$from" "$to" "$@" 2> /dev/null
  taskset -c "$cores" "$driver" replace "$work/$tree" "$to" "$from" "$@" 2> /dev/null
  : > "$work/o.ms"
  : > "$work/p.ms"
  for _ in $(seq "$runs"); do
    taskset -c "$cores" "$driver" replace "$work/$tree" "$from" "$to" "$@" 2> "$work/err"
    sed -n 's/.* \([0-9]*\) ms$/\1/p' "$work/err" >> "$work/o.ms"
    s=$(now)
    if [ "$peer" = every ]; then
      find "$work/$tree" -type f -print0 | taskset -c "$cores" xargs -0 -P "$n" -n 200 sed -i "s/$to/$from/g"
    else
      taskset -c "$cores" grep -rlZF "$to" "$work/$tree" | taskset -c "$cores" xargs -0 -r -P "$n" sed -i "s/$to/$from/g"
    fi
    echo $((($(now) - s) / 1000000)) >> "$work/p.ms"
  done
  o=$(median < "$work/o.ms")
  p=$(median < "$work/p.ms")
  printf '%-12s %-44s %6s %8s %8s %6s\n' "$cores" "$label" "" "$o" "$p" \
    "$(awk "BEGIN { printf \"%.2f\", $o / ($p > 0 ? $p : 1) }")"
}

rows=${ROWS:-all}
for cores in $lists; do
  [ "$rows" = replace ] || {
  find_row "$cores" "real, no match (rg -l -F)" real "-l -F" QuillHarborNowhere
  find_row "$cores" "real, Copyright (rg -l -F)" real "-l -F" Copyright
  find_row "$cores" "made, fixed string (rg -l -F)" made "-l -F" zq_QUILL_1f00d
  find_row "$cores" "made, case ignored (rg -l -i -F)" made "-l -i -F" ZQ_quill_1F00D --ignore-case
  find_row "$cores" "made, pattern (rg -l)" made "-l" 'zq_[A-Z]+_[0-9a-f]{5}' --regex
  find_row "$cores" "made, pattern, matching lines (rg -n)" made "-n" 'zq_[A-Z]+_[0-9a-f]{5}' --regex --lines
  }
  [ "$rows" = find ] && continue
  replace_row "$cores" "replace in files holding it (grep|sed)" made zq_QUILL_1f00d zq_WREN_2e11e matching --regex
  replace_row "$cores" "2,000 files, every one rewritten (sed)" some the THE every
done
