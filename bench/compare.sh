#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# File compare: our comparison (compare_bench, the real code without the
# window) beside `cmp` (stops at the first difference) and `cmp -l | wc -l`
# (lists every differing byte) on two 50 MB text files, one with a changed
# line every 1000 lines; then the window itself filling its report when
# every line differs. Files are read once before timing (warm cache).
#   bench/compare.sh [build-dir]      (default: build; RUNS=5)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
runs="${RUNS:-5}"

cmake --build "$build" --target compare_bench >/dev/null
ours="$build/bin/compare_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# 50 MB of lines of varying length; the changed copies keep each line's
# length, so cmp -l reports only the changed bytes.
python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
rnd = random.Random(1)
words = [w.encode() for w in "the of and to in is that for it as with was on be at by this had not are but from or".split()]
lines = []
size = 0
while size < 50 * 2**20:
    line = b" ".join(rnd.choice(words) for _ in range(rnd.randint(3, 14)))
    lines.append(line)
    size += len(line) + 2
def write(name, change):
    with open(f"{work}/{name}", "wb") as f:
        f.write(b"".join(change(i, l) + b"\r\n" for i, l in enumerate(lines)))
write("a.txt", lambda i, l: l)
write("b.txt", lambda i, l: l[:len(l) // 2] + b"#" + l[len(l) // 2 + 1:] if i % 1000 == 999 else l)
write("all.txt", lambda i, l: b"#" + l[1:])
PY
cat "$work"/*.txt > /dev/null

# Medians of a command's wall and CPU (user + system) time, in milliseconds.
# On a loaded machine the CPU times are the fairer comparison.
medians() {
  local walls=() cpus=() line
  for ((r = 0; r < runs; r++)); do
    line=$( { /usr/bin/time -f '%e %U %S' bash -c "$1" > /dev/null; } 2>&1 | tail -n 1)
    walls+=($(awk '{printf "%d", $1 * 1000}' <<< "$line"))
    cpus+=($(awk '{printf "%d", ($2 + $3) * 1000}' <<< "$line"))
  done
  local mid=$(((runs + 1) / 2))
  echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "${mid}p") $(printf '%s\n' "${cpus[@]}" | sort -n | sed -n "${mid}p")"
}

a="$work/a.txt" b="$work/b.txt" all="$work/all.txt"
echo "files: $(stat -c %s "$a") and $(stat -c %s "$b") bytes; $("$ours" compare "$a" "$b")"
read -r ours_wall ours_cpu <<< "$(medians "'$ours' compare '$a' '$b'")"
read -r cmp_wall cmp_cpu <<< "$(medians "cmp '$a' '$b'")"
read -r cmpl_wall cmpl_cpu <<< "$(medians "cmp -l '$a' '$b' | wc -l")"
echo "median of $runs runs, ms (wall / cpu): ours $ours_wall / $ours_cpu, cmp $cmp_wall / $cmp_cpu," \
  "cmp -l | wc -l $cmpl_wall / $cmpl_cpu"
awk -v ow="$ours_wall" -v oc="$ours_cpu" -v cw="$cmp_wall" -v cc="$cmp_cpu" -v lw="$cmpl_wall" -v lc="$cmpl_cpu" '
  function r(x, y) { return x / (y > 0 ? y : 1) }
  BEGIN { printf "ours / cmp: %.2f wall, %.2f cpu   ours / (cmp -l | wc -l): %.2f wall, %.2f cpu\n",
          r(ow, cw), r(oc, cc), r(ow, lw), r(oc, lc) }'
peak=$( { /usr/bin/time -f '%M' "$ours" compare "$a" "$b" > /dev/null; } 2>&1 | tail -n 1)
echo "ours, peak resident memory: $((peak / 1024)) MiB for $(($(stat -c %s "$a") * 2 / 1048576)) MiB of files"

echo "every line differs, through the window:"
"$ours" window "$a" "$all"
