#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers of the file compare (PrefixMatchPercent and the line
# comparison) and of the Toolbar.ini reader, with libFuzzer and the address,
# leak and undefined-behaviour sanitizers; given a number of seconds, runs
# both for that long, one after the other.
#   fuzz/build-compare.sh         build only: fuzz/build-compare/{prefix_match,toolbar_ini}_fuzzer
#   fuzz/build-compare.sh 600     build, then fuzz each for 600 seconds
# Needs clang and libclang-rt-14-dev (apt-get install -y clang libclang-rt-14-dev).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="$here/build-compare"
mkdir -p "$out"
echo "*" > "$out/.gitignore" # build products and fuzzing finds stay out of git

flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
  -I"$root" $(pkg-config --cflags Qt6Core))
libs=$(pkg-config --libs Qt6Core)

clang++ "${flags[@]}" "$here/prefix_match_fuzzer.cpp" \
  "$root/common/FileCompare.cpp" "$root/common/RegularFile.cpp" "$root/common/TextLines.cpp" \
  "$root/common/uFileUtils.cpp" "$root/common/Errors.cpp" \
  $libs -o "$out/prefix_match_fuzzer"
clang++ "${flags[@]}" "$here/toolbar_ini_fuzzer.cpp" \
  "$root/editor/aids/IniReader.cpp" "$root/common/Windows1252.cpp" "$root/common/TextLines.cpp" \
  "$root/common/uESStrUtils.cpp" "$root/common/uFileUtils.cpp" "$root/common/Errors.cpp" \
  "$root/common/RegularFile.cpp" \
  $libs -o "$out/toolbar_ini_fuzzer"
echo "built $out/prefix_match_fuzzer $out/toolbar_ini_fuzzer"

# Seeds: line ends of every kind, case, a NUL; a small Toolbar.ini.
mkdir -p "$out/seeds-compare" "$out/seeds-ini"
printf '\001\000\014abc\r\nDef\rx\nabcd\nDEF\r\nx' > "$out/seeds-compare/ends"
printf '\000\000\005a\000b\nca\000' > "$out/seeds-compare/nul"
cp "$root/data/Toolbar.ini" "$out/seeds-ini/shipped.ini"
printf '[Pages]\r\nCount=0x2\r\n1=Tags\r\n2= x \r\n[tags]\r\ncount=2\r\n0=B*b.bmp*<b>\254*</b>*\r\n1=-**\r\n\032\r\n' \
  > "$out/seeds-ini/small.ini"

if [ $# -ge 1 ]; then
  for target in prefix_match toolbar_ini; do
    seeds=seeds-compare
    [ "$target" = toolbar_ini ] && seeds=seeds-ini
    mkdir -p "$out/corpus-$target"
    "$out/${target}_fuzzer" -max_total_time="$1" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$out/$target-" "$out/corpus-$target" "$out/$seeds"
  done
fi
