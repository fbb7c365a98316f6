#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Page check: our check (pagecheck_bench, the real code, headless)
# beside `tidy -q -e` on the same generated 1 MiB pages with faults, one of
# many lines and the same page on a single line; then Check Page in the main
# window (offscreen), from the menu entry to the filled list. tidy is told to
# show every error, as ours does, rather than its first six.
#   bench/pagecheck.sh [build-dir]      (default: build; RUNS=5)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
runs="${RUNS:-5}"
command -v tidy > /dev/null || { echo "pagecheck.sh: tidy is not installed (apt-get install tidy)" >&2; exit 2; }

cmake --build "$build" --target pagecheck_bench pagecheck_window_bench > /dev/null
ours="$build/bin/pagecheck_bench"
window="$build/bin/pagecheck_window_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Table rows with UTF-8 text and tabs; every 50th row has a <blink>, every 60th
# an unknown tag, every 70th an unescaped "&", every 90th a stray </span>.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
rows = []
size, i = 0, 0
while size < 2**20:
    cell = f"Caf\u00e9 {i} \u2013 \u00fcber"
    if i % 50 == 0: cell += " <blink>old</blink>"
    if i % 70 == 0: cell += " fish & chips"
    if i % 90 == 0: cell += " </span>"
    if i % 60 == 0: cell += " <note>x</note>"
    row = f'\t<tr><td class="n">{i}</td><td>{cell}</td><td><a href="p{i}.html">more</a></td></tr>'
    rows.append(row)
    size += len(row.encode()) + 2
    i += 1
head = '<!DOCTYPE html>\r\n<html>\r\n<head><title>Big</title></head>\r\n<body>\r\n<table>\r\n'
tail = '</table>\r\n</body>\r\n</html>\r\n'
with open(f"{work}/lines.html", "wb") as f:
    f.write((head + "\r\n".join(rows) + "\r\n" + tail).encode())
with open(f"{work}/oneline.html", "wb") as f:
    f.write((head.replace("\r\n", "") + "".join(rows) + tail.replace("\r\n", "")).encode())
PY

# Medians of a command's wall and CPU (user + system) time, in milliseconds.
medians() {
  local walls=() cpus=() line
  for ((r = 0; r < runs; r++)); do
    line=$( { /usr/bin/time -f '%e %U %S' bash -c "$1 > /dev/null 2>&1"; } 2>&1 | tail -n 1)
    walls+=($(awk '{printf "%d", $1 * 1000}' <<< "$line"))
    cpus+=($(awk '{printf "%d", ($2 + $3) * 1000}' <<< "$line"))
  done
  local mid=$(((runs + 1) / 2))
  echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "${mid}p") $(printf '%s\n' "${cpus[@]}" | sort -n | sed -n "${mid}p")"
}

for name in lines oneline; do
  page="$work/$name.html"
  tidy_lines=$(tidy -q -e --show-errors 1000000 "$page" 2>&1 | grep -c '^line' || true)
  echo "$name.html: $(stat -c %s "$page") bytes; ours: $("$ours" "$page"); tidy: $tidy_lines findings with a line"
  read -r ours_wall ours_cpu <<< "$(medians "'$ours' '$page'")"
  read -r tidy_wall tidy_cpu <<< "$(medians "tidy -q -e --show-errors 1000000 '$page'")"
  echo "  median of $runs runs, ms (wall / cpu): ours $ours_wall / $ours_cpu, tidy -q -e $tidy_wall / $tidy_cpu"
  awk -v ow="$ours_wall" -v oc="$ours_cpu" -v tw="$tidy_wall" -v tc="$tidy_cpu" '
    function r(x, y) { return x / (y > 0 ? y : 1) }
    BEGIN { printf "  ours / tidy: %.2f wall, %.2f cpu\n", r(ow, tw), r(oc, tc) }'
  echo "  Check Page in the window: $("$window" "$page" 2> /dev/null)"
done
