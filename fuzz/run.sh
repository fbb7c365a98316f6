#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang++ (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/, then runs each for a while on
# its seeds and a working corpus of its own. Fails on the first crash, leak
# or timeout, leaving the input that caused it in build-fuzz/.
# Needs clang and libclang-rt-14-dev (tools/install-deps --test).
#   fuzz/run.sh [seconds] [target...]     default: 20 seconds, every target
# CI runs it with the defaults as a smoke test; a real hunt runs for hours.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=${*:-text_to_html folder_find folder_search file_mask prefix_match text_encoding toolbar_ini rtf css_scan site_links}

cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_FUZZ=ON -DBUILD_TESTING=OFF -DCORVANE_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$out" --target fuzzers

for target in $targets; do
  extra=
  case $target in
    rtf) extra="-max_len=65536 -dict=$root/fuzz/rtf.dict" ;;
    *) extra="-max_len=4096" ;;
  esac
  mkdir -p "$out/corpus/$target"
  echo "== $target: $seconds s"
  # shellcheck disable=SC2086
  if ! "$out/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 $extra -artifact_prefix="$out/$target-" "$out/corpus/$target" \
    "$root/fuzz/seeds/$target" > "$out/$target.log" 2>&1; then
    tail -n 60 "$out/$target.log"
    echo "fuzz/run.sh: $target failed; the input is in $out/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$out/$target.log" || tail -n 3 "$out/$target.log"
done
