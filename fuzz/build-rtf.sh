#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the RTF reader fuzzer (libFuzzer with address and undefined-behaviour
# sanitizers) and, given a number of seconds, runs it on fuzz/corpus-rtf.
#   fuzz/build-rtf.sh            build only: fuzz/build-rtf/rtf_fuzzer
#   fuzz/build-rtf.sh 300        build, then fuzz for 300 seconds
# Needs clang and libclang-rt-14-dev (apt-get install -y clang libclang-rt-14-dev).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="$here/build-rtf"
mkdir -p "$out"
echo "*" > "$out/.gitignore" # build products and fuzzing finds stay out of git

sources=(
  "$root/editor/convert/RtfReader.cpp"
  "$root/editor/convert/RtfCodePage.cpp"
  "$root/editor/convert/RtfKeywords.cpp"
  "$root/editor/convert/RichEditToHtml.cpp"
  "$root/common/Errors.cpp"
  "$root/common/Windows1252.cpp"
  "$root/common/uESStrUtils.cpp"
  "$root/common/uFileUtils.cpp"
  "$root/common/RegularFile.cpp"
  "$root/common/TextLines.cpp"
)
# The writer is a QObject: run moc on its header.
moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" -I"$root" "$root/editor/convert/RichEditToHtml.h" -o "$out/moc_RichEditToHtml.cpp"

clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $(pkg-config --cflags Qt6Core) \
  "$here/rtf_fuzzer.cpp" "${sources[@]}" "$out/moc_RichEditToHtml.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/rtf_fuzzer"
echo "built $out/rtf_fuzzer"

if [ $# -ge 1 ]; then
  mkdir -p "$out/corpus"
  # New finds go to a working corpus; the seed corpus in git stays small.
  "$out/rtf_fuzzer" -max_total_time="$1" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/rtf.dict" -artifact_prefix="$out/" "$out/corpus" "$here/corpus-rtf"
fi
