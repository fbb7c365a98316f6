#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the options cost a keystroke: typing at the end of the 21 MB page (a
# million lines), key to pixels, with every option of the Options dialog off,
# with a set of them on and with all of them on (dark scheme and spell check
# in English included), on two cores and on all of them. Prints the medians
# and the ratios on / off; then, once each on all cores, typing at a person's
# pace with the event loop running (what runs after a pause shows in the
# longest stall).
#
# Usage: bench/options.sh [build-dir] [runs] [set]
#   set: option keys, comma-separated (default: SeveralCarets,ColourScheme,SpellCheck)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-3}
set=${3:-SeveralCarets,ColourScheme,SpellCheck}

cmake --build "$build" --target editing_bench >/dev/null
bench="$build/bin/editing_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

run() { # cores options mode output
  rm -rf "$work/config" "$work/state"
  XDG_CONFIG_HOME="$work/config" EDITING_BENCH_OPTIONS=$2 taskset -c "$1" "$bench" "$3" 2>/dev/null >>"$4"
}
median() { # name file
  awk -v n="$1" '$1 == n { print $2 }' "$2" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
ratio() { # label name off-file on-file
  awk -v l="$1" -v n="$2" -v a="$(median "$2" "$3")" -v b="$(median "$2" "$4")" \
    'BEGIN { printf "%s %s off %.3f on %.3f ratio %.2f\n", l, n, a, b, (a > 0 ? b / a : 0) }'
}

all=$(nproc)
for cores in "0,1" "0-$((all - 1))"; do
  for options in none "$set" all; do
    for ((i = 0; i < runs; i++)); do
      run "$cores" "$options" keys "$work/keys-$cores-${options//,/+}.txt"
    done
  done
  for options in "$set" all; do
    for name in keystroke_1m_lines_ms keystroke_1m_lines_whole_view_ms; do
      ratio "cores $cores [$options]" $name "$work/keys-$cores-none.txt" "$work/keys-$cores-${options//,/+}.txt"
    done
  done
done
cores="0-$((all - 1))"
for options in none "$set" all; do
  run "$cores" "$options" typing "$work/typing-${options//,/+}.txt"
done
for options in "$set" all; do
  for name in typing_key_mean_ms typing_key_p99_ms typing_longest_stall_ms; do
    ratio "typing [$options]" $name "$work/typing-none.txt" "$work/typing-${options//,/+}.txt"
  done
done
