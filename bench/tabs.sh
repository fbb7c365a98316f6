#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Documents in tabs: ten HTML files of 1 MiB each (unless told).
#  - switching with Ctrl+Tab in the real window, from the key to the new
#    editor's first paint (tabs_bench);
#  - the memory the ten files add, Corvane (tabs on, files on the command
#    line) beside Geany, each started under one X server with no file and
#    with the ten, until its title names the last one.
# Usage: bench/tabs.sh [build-dir] [files] [MiB each]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-10}
size=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target tabs_bench corvane >/dev/null
files=""
i=1
while [ "$i" -le "$count" ]; do
  /usr/bin/python3 "$here/make_html.py" "$work/page$i.html" "$size"
  files="$files $work/page$i.html"
  i=$((i + 1))
done
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# shellcheck disable=SC2086
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/tabs_bench" $files
# shellcheck disable=SC2086
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 "$here/tabs_memory.py" \
  --corvane "$build/bin/corvane" --runs 3 $files
