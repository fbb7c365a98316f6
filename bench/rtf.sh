#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# RTF to HTML: the editor's converter (rtf2html-bench) against `unrtf --html`
# on generated word-processor RTF of 2.5, 5 and 10 MB. Prints the mean times,
# the ratio unrtf/ours, and our time per MB to show the cost grows linearly.
#   bench/rtf.sh [build-dir]      (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
runs="${RUNS:-5}"

cmake --build "$build" --target rtf2html-bench >/dev/null
ours="$build/bin/rtf2html-bench"
command -v unrtf >/dev/null || { echo "unrtf is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sizes=(2.5 5 10)
for mb in "${sizes[@]}"; do
  python3 "$here/rtf_gen.py" "$mb" "$work/doc-$mb.rtf"
done

for mb in "${sizes[@]}"; do
  hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/time-$mb.json" \
    -n ours "$ours $work/doc-$mb.rtf $work/out-$mb.html" \
    -n unrtf "unrtf --html $work/doc-$mb.rtf > $work/unrtf-$mb.html" >/dev/null
done

python3 - "$work" "${sizes[@]}" <<'PY'
import json, os, sys
work, sizes = sys.argv[1], sys.argv[2:]
print(f"{'RTF size':>10} {'ours (s)':>10} {'unrtf (s)':>10} {'unrtf/ours':>11} {'ours s/MB':>10}")
for mb in sizes:
    with open(os.path.join(work, f"time-{mb}.json")) as f:
        r = {x["command"]: x for x in json.load(f)["results"]}
    ours, unrtf = r["ours"]["mean"], r["unrtf"]["mean"]
    real = os.path.getsize(os.path.join(work, f"doc-{mb}.rtf")) / 2**20
    print(f"{real:>8.1f}MB {ours:>10.3f} {unrtf:>10.3f} {unrtf / ours:>10.1f}x {ours / real:>10.4f}")
PY
