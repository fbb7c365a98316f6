#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the options of writing HTML cost a keystroke: typing at the end of a
# page of a million lines (21 MB) with every option on against all of them
# off, key to pixels (the key, then the paint it causes), on the real main
# window offscreen. Twice: plain lines, and lines that each carry a style
# attribute with a colour (so the CSS colouring and the swatches work on
# every line in view). Runs alternate off and on; medians of the runs.
#
# Usage: bench/markup.sh [build-dir] [runs]     (defaults: build, 5)
# Prefix with "taskset -c 0,1" for two cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-5}

cmake --build "$build" --target editing_bench >/dev/null
bench="$build/bin/editing_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own: no recovery copies or settings of anyone else.
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # name line
  local name=$1 line=$2
  : > "$work/off.txt"; : > "$work/on.txt"
  for _ in $(seq "$runs"); do
    for markup in 0 1; do
      rm -rf "$work/config" "$XDG_STATE_HOME"
      XDG_CONFIG_HOME="$work/config" EDITING_BENCH_MARKUP=$markup EDITING_BENCH_LINE="$line" \
        "$bench" keys 2>/dev/null | awk '$1 == "keystroke_1m_lines_ms" { print $2 }' \
        >> "$work/$([ "$markup" = 1 ] && echo on || echo off).txt"
    done
  done
  off=$(median < "$work/off.txt"); on=$(median < "$work/on.txt")
  echo "${name}_keystroke_options_off_ms $off ms   (runs: $(tr '\n' ' ' < "$work/off.txt"))"
  echo "${name}_keystroke_options_on_ms $on ms   (runs: $(tr '\n' ' ' < "$work/on.txt"))"
  awk -v a="$on" -v b="$off" -v n="$name" 'BEGIN { if (b > 0) printf "%s_ratio_on_vs_off %.3f x\n", n, a / b }'
}

measure plain '<p>line of text</p>'
measure styled '<p style="color: #c00; margin: 0">line of text</p>'
