#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Editing benchmark: replace-all and Find Next on a 50 MB document, the cost
# of a keystroke at the end of a million lines and Ctrl+End in a 100 MB page,
# all on the real main window offscreen. The replace-all is compared with sed doing the same
# replacement (case-insensitive "the" -> "a") on the same bytes.
#
# Usage: bench/editing.sh [build-dir]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}

cmake --build "$build" --target editing_bench >/dev/null
bench="$build/bin/editing_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

"$bench" --write-doc "$work/doc.html"
echo "document: $(stat -c %s "$work/doc.html") bytes"

# Ours: the numbers come from inside the program (UI-thread time only).
EDITING_BENCH_OUT="$work/ours.html" "$bench" all 2>/dev/null | tee "$work/ours.txt"

# sed, the same replacement on the same bytes, best of three.
best=""
for _ in 1 2 3; do
  t=$(date +%s%N)
  LC_ALL=C sed 's/the/a/gI' "$work/doc.html" > "$work/sed.html"
  d=$(ms "$t")
  if [ -z "$best" ] || [ "$d" -lt "$best" ]; then best=$d; fi
done
echo "sed_replace_ms $best ms"
if cmp -s "$work/ours.html" "$work/sed.html"; then
  echo "same_output_as_sed 1 bool"
else
  echo "same_output_as_sed 0 bool"
fi

ours=$(awk '$1 == "replace_all_ms" { print $2 }' "$work/ours.txt")
awk -v o="$ours" -v s="$best" 'BEGIN { if (s > 0) printf "ratio_replace_all_vs_sed %.2f x\n", o / s }'

# Ctrl+End in a 100 MB page: colouring everything before the view first
# (Scintilla's default) against drawing at once and colouring between events.
EDITING_BENCH_MB=100 "$bench" --write-doc "$work/big.html"
EDITING_BENCH_VARIANT=noidle "$bench" jump "$work/big.html" 2>/dev/null | sed 's/^/before_/' | tee "$work/jump_before.txt"
"$bench" jump "$work/big.html" 2>/dev/null | tee "$work/jump.txt"
before=$(awk '$1 == "before_ctrl_end_100mb_ms" { print $2 }' "$work/jump_before.txt")
after=$(awk '$1 == "ctrl_end_100mb_ms" { print $2 }' "$work/jump.txt")
awk -v b="$before" -v a="$after" 'BEGIN { if (a > 0) printf "ratio_ctrl_end_before_vs_now %.1f x\n", b / a }'
