#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Find In Files' long result lists with the accessibility bus off and on:
# from the press of Find to the full list painted, under an X server of our
# own, (1) with no accessibility bus, (2) with a session bus, the AT-SPI bus
# and its registry, Qt's bridge on, (3) the same with a stand-in screen reader
# that asks for every event, (4) and one that also reads the window's objects
# every 200 ms, the window kept open 3 s after the list is full (printed: the
# longest its events waited meanwhile). Two trees: 1,200 files of 100 matching lines (matching lines
# listed, 121,200 rows) and 120,000 files of one match (120,000 rows).
# Usage: bench/folders_access.sh [build-dir] [runs] [display]   defaults: build, 3, :66
# Needs xvfb, dbus, at-spi2-core. CORES="taskset -c 0,1" runs it on two cores.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-3}
display=${3:-:66}
driver=$build/bin/folders_window_bench
listener=$build/bin/atspi_listener
for p in "$driver" "$listener"; do
  [ -x "$p" ] || { echo "no $p: build first (cmake --build build --target folders_window_bench atspi_listener)" >&2; exit 1; }
done
cores=${CORES:-}
work=$(mktemp -d /tmp/corvane-folders-access.XXXXXX)
Xvfb "$display" -screen 0 1280x1024x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
for i in range(1200):
    os.makedirs(f"{work}/lines", exist_ok=True)
    with open(f"{work}/lines/f{i:04d}.txt", "w") as f:
        f.write("".join(f"line {j} QuillHarbor here\n" for j in range(100)))
for d in range(120):
    os.makedirs(f"{work}/files/d{d:03d}")
    for i in range(1000):
        open(f"{work}/files/d{d:03d}/f{i:04d}.txt", "w").write("QuillHarbor\n")
PY
find "$work" -type f -print0 | xargs -0 cat > /dev/null

# One run inside a session bus: the AT-SPI bus and registry, and a listener
# when asked ($1: none, events, read); the rest is the driver's command.
cat > "$work/onbus.sh" <<'SH'
#!/bin/sh
mode=$1; listener=$2; shift 2
/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
sleep 0.5
/usr/libexec/at-spi2-registryd > /dev/null & reg=$!
sleep 0.5
case $mode in
  events) "$listener" & lis=$! ;;
  read) "$listener" --read & lis=$! ;;
esac
[ "$mode" = none ] || sleep 0.5
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
[ "$mode" = none ] || { sleep 0.5; kill "$lis"; wait "$lis"; }
kill "$reg" "$bus" 2> /dev/null
SH

# Best of $runs, in ms, from the driver's stderr; the listener's counts of the last run kept.
best() {
  how=$1; shift
  b=""
  extra=""
  [ "$how" = read ] && extra="--hold 3000"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    case $how in
      off) env -u DBUS_SESSION_BUS_ADDRESS QT_ACCESSIBILITY=0 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
             $cores "$driver" "$@" $extra > "$work/rows.txt" 2> "$work/err" ;;
      *) DISPLAY="$display" QT_QPA_PLATFORM=xcb dbus-run-session -- \
             $cores sh "$work/onbus.sh" "$how" "$listener" "$driver" "$@" $extra > "$work/rows.txt" 2> "$work/err" ;;
    esac
    t=$(sed -n 's/^find through the window: .* \([0-9]*\) ms$/\1/p' "$work/err")
    [ -n "$t" ] || { cat "$work/err" >&2; exit 1; }
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  grep -e '^atspi_listener: [A-Z]' -e 'while held' "$work/err" | tr '\n' ' ' | sed 's/^./    &/' >&2 || true
  grep -q -e '^atspi_listener: [A-Z]' -e 'while held' "$work/err" && echo >&2
  echo "$b"
}

printf '%-8s %-28s %8s %8s %8s\n' tree bus rows ms "× off"
for tree in lines files; do
  if [ $tree = lines ]; then args="find $work/lines QuillHarbor --lines"; else args="find $work/files QuillHarbor"; fi
  off=""
  for how in off none events read; do
    # shellcheck disable=SC2086
    t=$(best $how $args)
    rows=$(grep -c . "$work/rows.txt")
    [ -n "$off" ] || off=$t
    printf '%-8s %-28s %8s %8s %8s\n' $tree "$how" "$rows" "$t" "$(awk "BEGIN { printf \"%.2f\", $t / ($off > 0 ? $off : 1) }")"
  done
done
