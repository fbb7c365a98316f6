#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plaintag's batch mode on a 50 MiB text file, beside txt2html and a sed
# pipeline doing the same escaping and paragraph tags.
# Usage: bench/plaintag.sh [build-dir] [runs] [MiB]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-3}
mib=${3:-50}
plaintag=$build/bin/plaintag
[ -x "$plaintag" ] || { echo "no $plaintag: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/plaintag_make_text.py" "$work/big.txt" "$mib"
size_kb=$(( $(stat -c %s "$work/big.txt") / 1024 ))

# Plaintag with the paragraph box ticked, from a configuration of its own.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/Talvoren/Ferrow" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
printf '[Plaintag]\nchkP.Checked=true\nchkBR.Checked=false\n' > "$XDG_CONFIG_HOME/Talvoren/Ferrow/Development.conf"

# The same escaping, paragraph tags and CR LF line ends with sed.
cat > "$work/sed.sh" <<'SED'
sed -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' \
    -e 's/.*/<P align="left">&<\/P>\r/' "$1" > "$2"
SED

# best wall seconds and the peak resident KiB of that run, over $runs runs
measure() {
  name=$1; n=$2; shift 2
  best=""; best_kb=""
  i=0
  while [ $i -lt "$n" ]; do
    /usr/bin/time -v "$@" 2> "$work/time.txt" >/dev/null
    t=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0;
          for (k = 1; k <= n; k++) s = s * 60 + p[k]; print s }' "$work/time.txt")
    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    if [ -z "$best" ] || awk "BEGIN { exit !($t < $best) }"; then best=$t; best_kb=$kb; fi
    i=$((i + 1))
  done
  printf '%-10s %8.2f s %8d KiB peak  (%.2f x input)\n' "$name" "$best" "$best_kb" \
    "$(awk "BEGIN { print $best_kb / $size_kb }")"
  eval "${name}_t=$best; ${name}_kb=$best_kb"
}

echo "input: $mib MiB, $(wc -l < "$work/big.txt") lines; best of $runs runs"
measure plaintag "$runs" "$plaintag" --batch "$work/big.txt"
measure sed "$runs" sh "$work/sed.sh" "$work/big.txt" "$work/sed.html"
measure txt2html 1 txt2html --infile "$work/big.txt" --outfile "$work/txt2html.html" --eight_bit_clean

# Plaintag's page less its head (four lines when split at LF, as the title line
# ends in LF CR) and its three tail lines is the sed output.
tail -n +5 "$work/big.html" | head -n -3 | cmp -s - "$work/sed.html" \
  && echo "check: Plaintag's body matches the sed pipeline byte for byte" \
  || { echo "check FAILED: Plaintag's body differs from the sed pipeline" >&2; exit 1; }

awk -v p="$plaintag_t" -v s="$sed_t" -v t="$txt2html_t" -v pk="$plaintag_kb" -v in_kb="$size_kb" 'BEGIN {
  printf "ratios: plaintag/sed time %.2f (goal <= 1), plaintag/txt2html time %.3f, plaintag peak memory %.2f x input (goal < 3)\n",
    p / s, p / t, pk / in_kb }'
