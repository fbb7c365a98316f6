#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the options cost a keystroke: typing at the end of the 21 MB page (a
# million lines), key to pixels, with every option of the Options dialog off
# and with every one on (dark scheme, spell check in English included), on two
# cores and on all of them. Prints each time and the ratio on / off.
#
# Usage: bench/options.sh [build-dir] [runs]   (defaults: build, 3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-3}

cmake --build "$build" --target editing_bench >/dev/null
bench="$build/bin/editing_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Each run of each mode once per core set and options, then the medians.
all=$(nproc)
for cores in "0,1" "0-$((all - 1))"; do
  for options in none all; do
    for ((i = 0; i < runs; i++)); do
      for mode in keys typing; do
        rm -rf "$work/config"
        XDG_CONFIG_HOME="$work/config" EDITING_BENCH_OPTIONS=$options taskset -c "$cores" \
          "$bench" "$mode" 2>/dev/null >>"$work/$cores-$options.txt"
      done
    done
  done
  grep -h options_on "$work/$cores-all.txt" | head -1
  for name in keystroke_1m_lines_ms keystroke_1m_lines_whole_view_ms typing_key_mean_ms typing_key_p99_ms \
    typing_longest_stall_ms; do
    median() { awk -v n="$name" '$1 == n { print $2 }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    off=$(median "$work/$cores-none.txt")
    on=$(median "$work/$cores-all.txt")
    awk -v c="$cores" -v n="$name" -v a="$off" -v b="$on" \
      'BEGIN { printf "cores %s %s off %.3f ms on %.3f ms ratio %.2f\n", c, n, a, b, (a > 0 ? b / a : 0) }'
  done
done
