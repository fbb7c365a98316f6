#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Find In Files fuzzers with clang's libFuzzer and
# AddressSanitizer, outside the CMake build. Needs: clang libclang-rt-14-dev.
#   fuzz/build-folders.sh     builds build-fuzz/folder_find_fuzzer and build-fuzz/file_mask_fuzzer
#   build-fuzz/folder_find_fuzzer -max_total_time=600 build-fuzz/corpus-find
#   build-fuzz/file_mask_fuzzer -max_total_time=600 build-fuzz/corpus-mask
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${OUT:-$root/build-fuzz}
mkdir -p "$out" "$out/corpus-find" "$out/corpus-mask"
qt=$(pkg-config --cflags --libs Qt6Core)
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root"
clang++ $flags "$root/fuzz/folder_find_fuzzer.cpp" \
  "$root/common/FolderText.cpp" "$root/common/TextLines.cpp" "$root/common/uESStrUtils.cpp" \
  "$root/common/uFileUtils.cpp" "$root/common/RegularFile.cpp" "$root/common/Errors.cpp" \
  $qt -o "$out/folder_find_fuzzer"
# TreeScan.h declares a QObject: moc it for the scanner's meta object.
moc=$(pkg-config --variable=libexecdir Qt6Core)/moc
"$moc" "$root/common/TreeScan.h" -o "$out/moc_TreeScan.cpp"
clang++ $flags "$root/fuzz/file_mask_fuzzer.cpp" "$root/common/TreeScan.cpp" "$out/moc_TreeScan.cpp" \
  "$root/common/RegularFile.cpp" "$root/common/Errors.cpp" \
  $qt -o "$out/file_mask_fuzzer"
# Seeds: line ends of every kind, a NUL, letters in both cases; masks.
printf '\001\003AbC\r\nxabc\ny' > "$out/corpus-find/case"
printf '\000\002b\nx\000ab' > "$out/corpus-find/nul"
printf '\006\003a\r\nab\ra\r\n' > "$out/corpus-find/lines"
printf '*.htm\377Index.HTM' > "$out/corpus-mask/ext"
printf 'a?c*\377abcdef' > "$out/corpus-mask/mixed"
printf '\303\251*\377\303\211t\303\251' > "$out/corpus-mask/accent"
echo "built $out/folder_find_fuzzer $out/file_mask_fuzzer"
