#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Check Site through its window on a generated site of 20,000 files (pages
# with navigation, images, style sheets, anchors and some broken references),
# beside grep -r href over the same warm tree; on two cores and on all.
# Usage: bench/site.sh [build-dir] [runs] [files]
# The display is offscreen unless QT_QPA_PLATFORM says otherwise.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
files=${3:-20000}
driver=$build/bin/site_bench
[ -x "$driver" ] || { echo "no $driver: build first (cmake --build build --target site_bench)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C
work=$(mktemp -d /tmp/corvane-site.XXXXXX)
trap 'rm -rf "$work"' EXIT

python3 - "$work/site" "$files" <<'PY'
import os, random, sys
root, total = sys.argv[1], int(sys.argv[2])
random.seed(7)
folders = [f"s{i:03d}" for i in range(max(1, total // 100))]
pages, sheets, images = int(total * 0.7), int(total * 0.1), total - int(total * 0.7) - int(total * 0.1)
for f in folders:
    os.makedirs(f"{root}/{f}/img", exist_ok=True)
def name(i, kind):
    return f"{folders[i % len(folders)]}/" + {"page": f"p{i}.html", "css": f"c{i}.css", "img": f"img/i{i}.png"}[kind]
for i in range(images):
    open(f"{root}/{name(i, 'img')}", "wb").write(b"\x89PNG" + bytes(200))
for i in range(sheets):
    rules = "".join(f".r{j} {{ background: url(../{name(random.randrange(images), 'img')}) }}\n" for j in range(20))
    open(f"{root}/{name(i, 'css')}", "w").write(rules)
for i in range(pages):
    links = []
    for j in range(25):
        t = random.randrange(pages + 3)
        frag = f"#h{j % 5}" if j % 3 == 0 else ""
        links.append(f'<li><a href="../{name(t, "page")}{frag}">link {j}</a></li>')
    imgs = "".join(f'<img src="../{name(random.randrange(images), "img")}" alt="">' for _ in range(8))
    heads = "".join(f'<h2 id="h{k}">Part {k}</h2><p>' + "Some text of the page, long enough to look real. " * 8 + "</p>\n" for k in range(5))
    css = f'<link rel="stylesheet" href="../{name(random.randrange(sheets), "css")}">'
    open(f"{root}/{name(i, 'page')}", "w").write(
        f"<!DOCTYPE html>\n<html><head><title>Page {i}</title>{css}\n"
        f"<script src=\"../s000/app.js\"></script></head><body>\n<nav><ul>\n" + "\n".join(links) +
        f"\n</ul></nav>\n{imgs}\n{heads}<a href=\"https://example.com/{i % 50}\">out</a></body></html>\n")
PY
find "$work/site" -type f -print0 | xargs -0 cat > /dev/null
echo "files: $(find "$work/site" -type f | wc -l)"

ours_ms() {
  b=""
  for _ in $(seq "$runs"); do
    t=$($1 "$driver" "$work/site" 2>&1 > "$work/ours.txt" | sed -n 's/.* \([0-9]*\) ms$/\1/p')
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
grep_ms() {
  b=""
  for _ in $(seq "$runs"); do
    s=$(date +%s%N)
    $1 grep -r href "$work/site" > /dev/null || true
    t=$((($(date +%s%N) - s) / 1000000))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
printf '%-10s %8s %8s %8s %7s\n' cores rows ours_ms grep_ms ratio
for cores in "0,1" all; do
  if [ "$cores" = all ]; then pin=""; else pin="taskset -c $cores"; fi
  o=$(ours_ms "$pin")
  g=$(grep_ms "$pin")
  printf '%-10s %8s %8s %8s %7s\n' "$cores" "$(cat "$work/ours.txt")" "$o" "$g" \
    "$(awk "BEGIN { printf \"%.2f\", $o / ($g > 0 ? $g : 1) }")"
done
