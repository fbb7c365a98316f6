#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and opening a large HTML file (50 MB unless told): Corvane beside
# Geany, in one run.
# Usage: bench/startup.sh [build-dir] [runs] [MiB]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
size=${3:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/make_html.py" "$work/big.html" "$size"
export XDG_RUNTIME_DIR="$work/run"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 "$here/startup.py" \
  --corvane "$build/bin/corvane" --file "$work/big.html" --runs "$runs"
