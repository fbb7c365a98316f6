#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completion and Emmet abbreviations: what they cost when used
# (complete_bench: the first list, which reads the data, and the next ones;
# the first expansion, which starts the JavaScript engine, and the next), and
# what they cost a keystroke at the end of a million lines (21 MB) with their
# options on against off, in the same run, turns taken in alternation.
#
# Usage: bench/htmlhelp.sh [build-dir] [runs]     (default: build, 5)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-5}

cmake --build "$build" --target complete_bench editing_bench corvane_data >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$build/bin/complete_bench" 2>/dev/null

# Keystrokes: letters (and a line break every 40), then with a space every
# third key so a third of the letters start a word, where completion looks.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for words in 0 1; do
  : > "$work/off.txt"
  : > "$work/on.txt"
  for _ in $(seq "$runs"); do
    for help in 0 1; do
      out=$(EDITING_BENCH_HTMLHELP=$help EDITING_BENCH_WORDS=$words "$build/bin/editing_bench" keys 2>/dev/null)
      ms=$(echo "$out" | awk '$1 == "keystroke_1m_lines_ms" { print $2 }')
      if [ "$help" = 1 ]; then echo "$ms" >> "$work/on.txt"; else echo "$ms" >> "$work/off.txt"; fi
    done
  done
  off=$(median < "$work/off.txt")
  on=$(median < "$work/on.txt")
  echo "keystroke_words${words}_off_ms $off ms (runs: $(tr '\n' ' ' < "$work/off.txt"))"
  echo "keystroke_words${words}_on_ms $on ms (runs: $(tr '\n' ' ' < "$work/on.txt"))"
  awk -v a="$on" -v b="$off" -v w="$words" 'BEGIN { if (b > 0) printf "ratio_keystroke_words%s_on_vs_off %.3f x\n", w, a / b }'
done
