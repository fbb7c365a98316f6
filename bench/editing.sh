#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Editing benchmark: replace-all and Find Next on a 50 MB document, the cost
# of a keystroke at the end of a million lines and Ctrl+End in a 100 MB page,
# all on the real main window offscreen. The replace-all is compared with sed doing the same
# replacement (case-insensitive "the" -> "a") on the same bytes.
#
# With "options" it compares instead the cost of a keystroke at the end of
# the million lines (about 21 MB) with every option of the Options dialog on
# against all off, and opening a 21 MiB page with folding on against off.
#
# Usage: bench/editing.sh [build-dir] [options]     (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}

cmake --build "$build" --target editing_bench >/dev/null
bench="$build/bin/editing_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The state folder too: recovery copies left by other runs would be offered.
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

if [ "${2:-}" = options ]; then
  # Each variant with a settings folder of its own, turns alternating, the
  # best of the runs kept.
  runs=${EDITING_BENCH_RUNS:-3}
  python3 "$here/make_html.py" "$work/page.html" 21
  best() { sort -g | head -1; }
  for variant in off all; do : >"$work/keys_$variant.txt"; : >"$work/open_$variant.txt"; done
  for _ in $(seq "$runs"); do
    for variant in off all; do
      options=$([ "$variant" = all ] && echo all || echo "")
      XDG_CONFIG_HOME="$work/config_$variant" EDITING_BENCH_OPTIONS=$options "$bench" keys 2>/dev/null |
        tee -a "$work/keys_raw_$variant.txt" | awk '$1 == "keystroke_1m_lines_ms" { print $2 }' >>"$work/keys_$variant.txt"
    done
    for variant in off all; do
      options=$([ "$variant" = all ] && echo Folding || echo "")
      XDG_CONFIG_HOME="$work/config_open_$variant" EDITING_BENCH_OPTIONS=$options "$bench" open "$work/page.html" 2>/dev/null |
        tee -a "$work/open_raw_$variant.txt" | awk '$1 == "open_page_ms" { print $2 }' >>"$work/open_$variant.txt"
    done
  done
  koff=$(best <"$work/keys_off.txt"); kall=$(best <"$work/keys_all.txt")
  ooff=$(best <"$work/open_off.txt"); oall=$(best <"$work/open_all.txt")
  awk '$1 == "options_on" { print "options_on", $2; exit }' "$work/keys_raw_all.txt"
  echo "keystroke_21mb_options_off_ms $koff ms"
  echo "keystroke_21mb_options_all_ms $kall ms"
  awk -v a="$kall" -v o="$koff" 'BEGIN { printf "ratio_keystroke_all_options_vs_off %.2f x\n", a / o }'
  echo "open_21mib_folding_off_ms $ooff ms"
  echo "open_21mib_folding_on_ms $oall ms"
  awk -v a="$oall" -v o="$ooff" 'BEGIN { printf "ratio_open_folding_on_vs_off %.2f x\n", a / o }'
  # Fold All lexes the whole page first, on the window's thread.
  awk '$1 == "fold_all_ms" { print $2 }' "$work/open_raw_all.txt" | sort -g | head -1 | sed 's/^/fold_all_21mib_ms /; s/$/ ms/'
  exit 0
fi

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
