#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the text-to-HTML fuzzer with clang's libFuzzer and AddressSanitizer,
# outside the CMake build (which uses g++). Needs: clang libclang-rt-14-dev.
#   fuzz/build.sh                 builds build-fuzz/text_to_html_fuzzer
#   build-fuzz/text_to_html_fuzzer -max_total_time=300 build-fuzz/corpus-text
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${OUT:-$root/build-fuzz}
mkdir -p "$out" "$out/corpus-text"
qt=$(pkg-config --cflags --libs Qt6Core)
# Qt is built with -reduce-relocations, so everything is position independent.
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/fuzz/text_to_html_fuzzer.cpp" \
  "$root/common/TextToHtml.cpp" "$root/common/TextLines.cpp" "$root/common/uESStrUtils.cpp" \
  "$root/common/uFileUtils.cpp" "$root/common/Errors.cpp" "$root/common/RegularFile.cpp" \
  $qt -o "$out/text_to_html_fuzzer"
# A few seeds: line ends of every kind, escapes, a NUL.
printf '\001\003a<b\r\n\r\n' > "$out/corpus-text/news"
printf '\026\001x"y"\n\r>\rz' > "$out/corpus-text/ends"
printf '\002\002a\000b\n' > "$out/corpus-text/nul"
echo "built $out/text_to_html_fuzzer"
