#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Preview and printing: print a 10,000-line HTML source to PDF beside enscript
# (and a2ps) producing a coloured, numbered listing, and time the first
# "Preview (IE)" of a 1 MB page, and print a five-page page from "Preview (IE)"
# by three routes (the view's own print, into a PDF file, for a printer).
#   bench/preview.sh [build-dir] [runs] [--pdf]
# --pdf also times ps2pdf on enscript's PostScript (slow: minutes).
set -eu
build=${1:-build}
runs=${2:-3}
pdf=${3:-}
driver=$build/bin/preview_bench
[ -x "$driver" ] || { echo "build $driver first: cmake --build $build --target preview_bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/preview_make_pages.py" "$work"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Runs a command under /usr/bin/time; appends "wall_ms cpu_ms" to the file $1.
timed() {
  out=$1; shift
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@"
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/time" >> "$out"
}

echo "listing: $(wc -l < "$work/listing.html") lines, $(wc -c < "$work/listing.html") bytes"
: > "$work/ours"; : > "$work/enscript"; : > "$work/a2ps"
i=0
while [ $i -lt "$runs" ]; do
  i=$((i + 1))
  timed "$work/ours" "$driver" print "$work/listing.html" "$work/ours.pdf" > "$work/ours.log" 2>/dev/null
  timed "$work/enscript" enscript --color -Ehtml -C -f Courier10 -o "$work/enscript.ps" "$work/listing.html" 2> "$work/enscript.log"
  timed "$work/a2ps" a2ps -q --delegate=no --prologue=color --pretty-print=html --line-numbers=1 -1 \
    -o "$work/a2ps.ps" "$work/listing.html" 2>/dev/null
done
col() { awk -v c="$2" '{print $c}' "$1" | median; }
pages=$(sed 's/.*pages=\([0-9]*\).*/\1/' "$work/ours.log")
epages=$(sed -n 's/.*\[ \([0-9]*\) pages.*/\1/p' "$work/enscript.log")
echo "                              wall ms   cpu ms   pages"
printf "Corvane  print to PDF        %8d %8d %7s\n" "$(col "$work/ours" 1)" "$(col "$work/ours" 2)" "$pages"
printf "enscript --color to PS       %8d %8d %7s\n" "$(col "$work/enscript" 1)" "$(col "$work/enscript" 2)" "$epages"
printf "a2ps --prologue=color to PS  %8d %8d\n" "$(col "$work/a2ps" 1)" "$(col "$work/a2ps" 2)"
awk -v a="$(col "$work/ours" 2)" -v b="$(col "$work/enscript" 2)" -v c="$(col "$work/a2ps" 2)" \
  'BEGIN { printf "cpu ratio Corvane/enscript: %.2f   Corvane/a2ps: %.2f\n", a / b, a / (c > 0 ? c : 1) }'
if [ "$pdf" = "--pdf" ]; then
  : > "$work/ps2pdf"
  timed "$work/ps2pdf" ps2pdf "$work/enscript.ps" "$work/enscript.pdf"
  printf "ps2pdf of enscript's output  %8d %8d\n" "$(col "$work/ps2pdf" 1)" "$(col "$work/ps2pdf" 2)"
fi

echo "page: $(wc -c < "$work/page.html") bytes"
: > "$work/first"; : > "$work/again"
i=0
while [ $i -lt "$runs" ]; do
  i=$((i + 1))
  line=$("$driver" preview "$work/page.html" 2>/dev/null)
  echo "$line" | sed 's/.*first_preview_ms=\([0-9]*\).*/\1/' >> "$work/first"
  echo "$line" | sed 's/.*again_preview_ms=\([0-9]*\).*/\1/' >> "$work/again"
done
echo "first Preview (IE), engine start included: $(median < "$work/first") ms"
echo "next Preview (IE):                         $(median < "$work/again") ms"

# Printing from "Preview (IE)": size of the PDF and peak memory of the whole
# program (engine start included), by route.
echo "print page: $(wc -c < "$work/print.html") bytes"
echo "Preview (IE) print            wall ms   peak MB   PDF KB  pages"
for route in view file printer; do
  /usr/bin/time -f "%M" -o "$work/mem" "$driver" webprint "$work/print.html" "$work/$route.pdf" "$route" \
    > "$work/webprint.log" 2>/dev/null || { echo "$route: failed" >&2; continue; }
  line=$(cat "$work/webprint.log")
  printf "%-28s %8s %9d %8d %6s\n" "$route" \
    "$(echo "$line" | sed 's/.*webprint_ms=\([0-9]*\).*/\1/')" "$(( $(tail -1 "$work/mem") / 1024 ))" \
    "$(( $(echo "$line" | sed 's/.*bytes=\([0-9]*\).*/\1/') / 1024 ))" "$(echo "$line" | sed 's/.*pages=\([0-9]*\).*/\1/')"
  echo "$route $(tail -1 "$work/mem") $(echo "$line" | sed 's/.*bytes=\([0-9]*\).*/\1/')" >> "$work/routes"
done
awk '{ mem[$1] = $2; size[$1] = $3 } END {
  if (mem["view"] && mem["file"])
    printf "view/file: PDF size %.1fx, peak memory %.1fx;  view/printer: peak memory %.1fx\n",
      size["view"] / size["file"], mem["view"] / mem["file"], mem["view"] / mem["printer"] }' "$work/routes"
