#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Local panel filling a folder of 20,000 files beside `ls -l` of the same
# folder, and the time a click on a 200 MB file in the File Browser holds the
# window (the source view takes only the file's start).
#   bench/filepanel.sh [build-dir] [runs]
set -eu
build=${1:-build}
runs=${2:-3}
driver=$build/bin/filepanel_bench
[ -x "$driver" ] || { echo "build $driver first: cmake --build $build --target filepanel_bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

mkdir "$work/many"
python3 - "$work/many" <<'PY'
import os, sys
exts = [".html", ".css", ".js", ".txt", ".php", ".xyz", ""]
for i in range(20000):
    with open(os.path.join(sys.argv[1], "file%05d%s" % (i, exts[i % len(exts)])), "wb") as f:
        f.write(b"x" * (i % 500))
PY
now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: > "$work/ls"; : > "$work/panel"
for _ in $(seq "$runs"); do
  t0=$(now); ls -l "$work/many" > /dev/null; t1=$(now)
  echo $(( (t1 - t0) / 1000000 )) >> "$work/ls"
  "$driver" panel "$work/many" | awk '{print $1}' >> "$work/panel"
done
ls_ms=$(median < "$work/ls"); panel_ms=$(median < "$work/panel")
rows=$("$driver" panel "$work/many" | awk '{print $2}')
echo "20,000 files: ls -l ${ls_ms} ms, panel fill ${panel_ms} ms (${rows} rows), ratio $(awk "BEGIN{printf \"%.1f\", $panel_ms / ($ls_ms > 0 ? $ls_ms : 1)}")"

mkdir "$work/big"
head -c 150000000 /dev/urandom | base64 | head -c 200000000 > "$work/big/large.txt"
: > "$work/click"
for _ in $(seq "$runs"); do "$driver" browser "$work/big" large.txt >> "$work/click"; done
echo "click on a $(du -m "$work/big/large.txt" | cut -f1) MB file in the browser: $(median < "$work/click") ms"
