#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completion and Emmet abbreviations: what they cost when used
# (complete_bench: the first list, which reads the data, and the next ones;
# the first expansion, which starts the JavaScript engine, and the next), and
# what they cost a keystroke at the end of a million lines (21 MB) with their
# options on against off, in turns within each run.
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
# Each run types turns of 200 keys with the options off and on in alternation.
for words in 0 1; do
  for _ in $(seq "$runs"); do
    EDITING_BENCH_WORDS=$words "$build/bin/editing_bench" keys-help 2>/dev/null |
      awk -v w="$words" '$1 ~ /^keystroke_help|^ratio/ { sub(/help/, "words" w, $1); print }'
  done
done
