#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Find In Files and Replace In Files over a tree of about 20,000 files / 300 MiB
# (text files copied from /usr/include and /usr/share and generated ones, the
# needle in 1 % of them), beside grep, ripgrep and sed. Every tool reads the
# same warm tree; a missing peer is skipped.
# Usage: bench/folders.sh [build-dir] [runs] [files] [MiB]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-3}
files=${3:-20000}
mib=${4:-300}
driver=$build/bin/folders_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target folders_bench)" >&2; exit 1; }
work=$(mktemp -d /tmp/corvane-folders.XXXXXX)
trap 'rm -rf "$work"' EXIT
needle=QuillHarbor
python3 "$here/folders_make_tree.py" "$work/tree" "$files" "$mib" "$needle"
export LC_ALL=C

# Best wall time in seconds of $runs runs; the output of the last run in $work/out.
best() {
  n=$1; shift
  b=""
  i=0
  while [ $i -lt "$n" ]; do
    s=$(date +%s.%N)
    "$@" > "$work/out" 2> /dev/null || true
    e=$(date +%s.%N)
    t=$(awk "BEGIN { print $e - $s }")
    if [ -z "$b" ] || awk "BEGIN { exit !($t < $b) }"; then b=$t; fi
    i=$((i + 1))
  done
  echo "$b"
}

warm() { find "$1" -type f -print0 | xargs -0 cat > /dev/null; }
have() { command -v "$1" > /dev/null 2>&1; }

echo "== find \"$needle\", best of $runs runs, cache warm =="
warm "$work/tree"
ours_t=$(best "$runs" "$driver" find "$work/tree" "$needle")
sort "$work/out" > "$work/ours.txt"
oursi_t=$(best "$runs" "$driver" find "$work/tree" "$needle" --ignore-case)
sort "$work/out" > "$work/oursi.txt"
grep_t=$(best "$runs" grep -rlF "$needle" "$work/tree")
sort "$work/out" > "$work/grep.txt"
grepi_t=$(best "$runs" grep -rliF "$needle" "$work/tree")
sort "$work/out" > "$work/grepi.txt"
printf '%-28s %8.3f s  %5d files\n' "corvane find (match case)" "$ours_t" "$(wc -l < "$work/ours.txt")"
printf '%-28s %8.3f s  %5d files\n' "grep -rlF" "$grep_t" "$(wc -l < "$work/grep.txt")"
printf '%-28s %8.3f s  %5d files\n' "corvane find (ignore case)" "$oursi_t" "$(wc -l < "$work/oursi.txt")"
printf '%-28s %8.3f s  %5d files\n' "grep -rliF" "$grepi_t" "$(wc -l < "$work/grepi.txt")"
cmp -s "$work/ours.txt" "$work/grep.txt" && echo "same files as grep -rlF" || echo "DIFFERENT files from grep -rlF"
cmp -s "$work/oursi.txt" "$work/grepi.txt" && echo "same files as grep -rliF" || echo "DIFFERENT files from grep -rliF"
echo "ratio corvane / grep -rlF:  $(awk "BEGIN { printf \"%.2f\", $ours_t / $grep_t }")"
echo "ratio corvane / grep -rliF: $(awk "BEGIN { printf \"%.2f\", $oursi_t / $grepi_t }")"
if have rg; then
  rg_t=$(best "$runs" rg -l -F --hidden --no-ignore "$needle" "$work/tree")
  sort "$work/out" > "$work/rg.txt"
  printf '%-28s %8.3f s  %5d files\n' "rg -l -F" "$rg_t" "$(wc -l < "$work/rg.txt")"
  echo "ratio corvane / rg -l -F:   $(awk "BEGIN { printf \"%.2f\", $ours_t / $rg_t }")"
else
  echo "rg not installed: skipped"
fi

echo "== replace \"$needle\" in every file, fresh copy of the tree each run =="
# Each tool gets its own copy, made and warmed before the clock starts.
replace_best() {
  n=$1; shift
  b=""
  i=0
  while [ $i -lt "$n" ]; do
    rm -rf "$work/copy"
    cp -a "$work/tree" "$work/copy"
    warm "$work/copy"
    s=$(date +%s.%N)
    "$@" > /dev/null 2>&1 || true
    e=$(date +%s.%N)
    t=$(awk "BEGIN { print $e - $s }")
    if [ -z "$b" ] || awk "BEGIN { exit !($t < $b) }"; then b=$t; fi
    i=$((i + 1))
  done
  echo "$b"
}
sed_all() { find "$work/copy" -type f -print0 | xargs -0 sed -i "s/$needle/Replaced/g"; }
oursr_t=$(replace_best "$runs" "$driver" replace "$work/copy" "$needle" Replaced)
left=$(grep -rlF "$needle" "$work/copy" | wc -l)
sed_t=$(replace_best "$runs" sed_all)
printf '%-28s %8.3f s  (%d files still holding the needle)\n' "corvane replace" "$oursr_t" "$left"
printf '%-28s %8.3f s\n' "find | xargs sed -i" "$sed_t"
echo "ratio corvane / sed -i:     $(awk "BEGIN { printf \"%.2f\", $oursr_t / $sed_t }")"
