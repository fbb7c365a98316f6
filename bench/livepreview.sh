#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Live preview: on a 100 KB page the time from the last keystroke to the
# updated render, less the 300 ms typing pause; and keystroke handling while
# typing in bursts into a 1 MB page with the live preview on and off.
#   bench/livepreview.sh [build-dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(dirname "$here")/build}
cmake --build "$build" --target livepreview_bench >/dev/null
driver=$build/bin/livepreview_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

python3 "$here/make_html.py" "$work/page100k.html" 0.0977
python3 "$here/make_html.py" "$work/page1m.html" 1
echo "pages: $(stat -c %s "$work/page100k.html") and $(stat -c %s "$work/page1m.html") bytes"
rm -rf "$XDG_CONFIG_HOME"; "$driver" latency "$work/page100k.html" 2>/dev/null
rm -rf "$XDG_CONFIG_HOME"; "$driver" typing "$work/page1m.html" off 2>/dev/null
rm -rf "$XDG_CONFIG_HOME"; "$driver" typing "$work/page1m.html" on 2>/dev/null
