#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Page check: the check's own process (corvane-pagecheck, as the window runs
# it) beside `tidy -q -e` on the same generated pages: 1 MiB with faults, on
# many lines and on one; 52 MiB with a fault on every line; 100,000 nested
# div and 30,000 nested table, tr, td. Then Check Page in the main window
# (offscreen), from the menu entry to the filled list; and on hostile pages
# (100,000 nested b, 52 MiB of unclosed span on one line and in lines) how
# soon Stop ends the check,
# how long the window's loop ever waited, and the check's peak memory.
# tidy is told to show every error, as ours does, rather than its first six.
#   bench/pagecheck.sh [build-dir]      (default: build; RUNS=5, BIG_RUNS=1)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
runs="${RUNS:-5}"
big_runs="${BIG_RUNS:-1}"
command -v tidy > /dev/null || { echo "pagecheck.sh: tidy is not installed (apt-get install tidy)" >&2; exit 2; }

cmake --build "$build" --target pagecheck_bench pagecheck_window_bench corvane-pagecheck > /dev/null
counts="$build/bin/pagecheck_bench"
helper="$build/bin/corvane-pagecheck"
window="$build/bin/pagecheck_window_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Table rows with UTF-8 text and tabs; every 50th row has a <blink>, every 60th
# an unknown tag, every 70th an unescaped "&", every 90th a stray </span>.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
rows = []
size, i = 0, 0
while size < 2**20:
    cell = f"Caf\u00e9 {i} \u2013 \u00fcber"
    if i % 50 == 0: cell += " <blink>old</blink>"
    if i % 70 == 0: cell += " fish & chips"
    if i % 90 == 0: cell += " </span>"
    if i % 60 == 0: cell += " <note>x</note>"
    row = f'\t<tr><td class="n">{i}</td><td>{cell}</td><td><a href="p{i}.html">more</a></td></tr>'
    rows.append(row)
    size += len(row.encode()) + 2
    i += 1
head = '<!DOCTYPE html>\r\n<html>\r\n<head><title>Big</title></head>\r\n<body>\r\n<table>\r\n'
tail = '</table>\r\n</body>\r\n</html>\r\n'
with open(f"{work}/lines.html", "wb") as f:
    f.write((head + "\r\n".join(rows) + "\r\n" + tail).encode())
with open(f"{work}/oneline.html", "wb") as f:
    f.write((head.replace("\r\n", "") + "".join(rows) + tail.replace("\r\n", "")).encode())
# 52 MiB, one unknown entity on every 64-byte line.
start = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n"
line = "<p>fish &bogus; chips"
line += " " * (64 - len(line) - 5) + "</p>\n"
with open(f"{work}/perline.html", "w") as f:
    f.write(start + line * (52 * 2**20 // 64 - 1) + "</body></html>\n")
def nested(name, open_, depth, close=""):
    with open(f"{work}/{name}.html", "w") as f:
        f.write(start + open_ * depth + "x" + close * depth + "\n</body></html>\n")
nested("div", "<div>", 100000, "</div>")
nested("table", "<table><tr><td>", 30000)
nested("bold", "<b>", 100000)
with open(f"{work}/unclosed.html", "w") as f:
    f.write(start + "<span>" * (52 * 2**20 // 6) + "\n</body></html>\n")
with open(f"{work}/unclosed_lines.html", "w") as f:
    f.write(start + ("<span>" * 100 + "\n") * (52 * 2**20 // 601) + "</body></html>\n")
PY

# Medians of a command's wall and CPU (user + system) time, in milliseconds
# to a tenth (/usr/bin/time counts in steps of 10 ms).
medians() {
  python3 - "${2:-$runs}" "$1" <<'PY'
import resource, statistics, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2]
walls, cpus = [], []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(["bash", "-c", command + " > /dev/null 2>&1"])
    walls.append((time.perf_counter() - start) * 1000)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpus.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000)
print(f"{statistics.median(walls):.1f} {statistics.median(cpus):.1f}")
PY
}

for name in lines oneline perline div table; do
  page="$work/$name.html"
  n=$runs
  [[ $name == lines || $name == oneline ]] || n=$big_runs
  tidy_lines=$(tidy -q -e --show-errors 1000000 "$page" 2>&1 | grep -c '^line' || true)
  echo "$name.html: $(stat -c %s "$page") bytes; ours: $(ulimit -s 262144; "$counts" "$page"); tidy: $tidy_lines findings with a line"
  # Both with the stack the window gives its check: with the usual 8 MiB,
  # both crash on the nested tables.
  read -r ours_wall ours_cpu <<< "$(medians "ulimit -s 262144; '$helper' < '$page'" "$n")"
  read -r tidy_wall tidy_cpu <<< "$(medians "ulimit -s 262144; tidy -q -e --show-errors 1000000 '$page'" "$n")"
  echo "  median of $n runs, ms (wall / cpu): ours $ours_wall / $ours_cpu, tidy -q -e $tidy_wall / $tidy_cpu"
  awk -v ow="$ours_wall" -v oc="$ours_cpu" -v tw="$tidy_wall" -v tc="$tidy_cpu" '
    function r(x, y) { return x / (y > 0 ? y : 1) }
    BEGIN { printf "  ours / tidy: %.2f wall, %.2f cpu\n", r(ow, tw), r(oc, tc) }'
  [[ $name == div || $name == table ]] || echo "  Check Page in the window: $("$window" "$page" 2> /dev/null)"
done

echo "bold.html (100,000 nested b), Stop after 2 s: $("$window" --stop 2 "$work/bold.html" 2> /dev/null)"
echo "unclosed.html (52 MiB of <span>), Stop after 60 s unless it ended: $("$window" --stop 60 "$work/unclosed.html" 2> /dev/null)"
echo "unclosed_lines.html (the same in lines of 100), Stop after 60 s: $("$window" --stop 60 "$work/unclosed_lines.html" 2> /dev/null)"
