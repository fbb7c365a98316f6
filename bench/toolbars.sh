#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the shortcut bars add to the editor's start-up.
#
# Builds two program folders that differ only in Toolbar.ini: one with no
# pages, one with 20 pages of 100 entries (95 buttons and 5 dividers each,
# every button with a picture file of its own). Runs the main window from
# creation to its first paint with each, alternately, and prints the medians
# and the difference; then the bars alone and the cost of showing a further
# page the first time; then whole processes under hyperfine when installed.
#
# usage: bench/toolbars.sh [build folder] [runs]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-15}
helper=$build/bin/bench_toolbars

[ -x "$helper" ] || cmake --build "$build" --target bench_toolbars >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$work/config" # never the person's own settings
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# 2000 entries, each button with a picture file of its own (no sharing to help).
python3 - "$root" "$work" <<'PY'
import glob, os, shutil, sys
root, work = sys.argv[1], sys.argv[2]
pictures = sorted(glob.glob(os.path.join(root, "data", "Images", "*.bmp")))
for folder in ("empty", "full"):
    os.makedirs(os.path.join(work, folder, "Images"))
    shutil.copytree(os.path.join(root, "data", "Snipetts"), os.path.join(work, folder, "Snipetts"))
with open(os.path.join(work, "empty", "Toolbar.ini"), "wb") as f:
    f.write(b"[Pages]\r\nCount=0\r\n")
lines = ["[Pages]", "Count=20"] + [f"{p}=Page {p}" for p in range(1, 21)]
n = 0
for p in range(1, 21):
    lines += [f"[Page {p}]", "Count=100"]
    for e in range(100):
        if e % 20 == 19:
            lines.append(f"{e}=|*x*x")
            continue
        name = f"p{p}e{e}.bmp"
        lines.append(f'{e}=Button {p}.{e}*{name}*<b class="e{e}">*</b>')
        shutil.copyfile(pictures[n % len(pictures)], os.path.join(work, "full", "Images", name))
        n += 1
with open(os.path.join(work, "full", "Toolbar.ini"), "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
PY

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); printf "%.1f", (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }

: > "$work/empty.txt"
: > "$work/full.txt"
: > "$work/bars.txt"
: > "$work/later.txt"
"$helper" "$work/full" >/dev/null 2>&1 # warm the file cache
i=0
while [ $i -lt "$runs" ]; do
    "$helper" "$work/empty" 2>/dev/null | awk '$1 == "window" { print $2 }' >> "$work/empty.txt"
    "$helper" "$work/full" 2>/dev/null > "$work/run.txt"
    awk '$1 == "window" { print $2 }' "$work/run.txt" >> "$work/full.txt"
    awk '$1 == "bars" { print $2 }' "$work/run.txt" >> "$work/bars.txt"
    awk '$1 == "later-pages" { print $2 / $4 }' "$work/run.txt" >> "$work/later.txt"
    i=$((i + 1))
done
counts=$(awk '$1 == "later-pages" { print $4 + 1 " pages, " $6 " buttons" }' "$work/run.txt")
first=$(awk '$1 == "bars" { print $6 }' "$work/run.txt")

base=$(median < "$work/empty.txt")
full=$(median < "$work/full.txt")
bars=$(median < "$work/bars.txt")
later=$(median < "$work/later.txt")
echo "Shortcut toolbars, median of $runs runs ($QT_QPA_PLATFORM):"
echo "  main window to first paint, no pages:         $base ms"
echo "  main window to first paint, 20 x 100 entries: $full ms ($counts)"
awk -v a="$base" -v b="$full" 'BEGIN { printf "  added by the bars:                            %.1f ms (limit 100 ms)\n", b - a }'
echo "  the bars alone, first page ($first buttons) built and painted: $bars ms"
echo "  each further page, made when first shown:     $later ms"

if command -v hyperfine >/dev/null 2>&1; then
    echo
    echo "Whole processes (start, first paint, exit):"
    hyperfine -N --warmup 2 --runs "$runs" --style basic \
        -n "no pages" "$helper $work/empty --window-only" -n "20 x 100" "$helper $work/full --window-only" 2>/dev/null |
        grep -E 'Time|±|faster|^ *[0-9.]+ ±|no pages|20 x 100'
fi
