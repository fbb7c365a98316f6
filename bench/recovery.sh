#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Typing lost to a kill: bench/recovery_kill.py types at 10 keys a second into
# the real window under its own Xvfb server and kills it with SIGKILL at
# random moments, then reads the recovery copy it left.
#
# Usage: bench/recovery.sh [build-dir] [runs] [display] [MiB]   (defaults: build, 20, :51, 0)
# With MiB, the keys go in at the top of a page of that size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
runs=${2:-20}
screen=${3:-:51}
mib=${4:-0}

cmake --build "$build" --target corvane >/dev/null
Xvfb "$screen" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$screen xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$screen python3 "$here/recovery_kill.py" --corvane "$build/bin/corvane" --runs "$runs" --mib "$mib"
