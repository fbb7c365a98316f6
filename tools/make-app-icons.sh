#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the programs' icons from desktop/icons/*.svg into the hicolor sizes
# the desktop looks for. Needs rsvg-convert (Debian: librsvg2-bin). The PNGs
# are committed, so building needs no SVG tools.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
for svg in "$root"/desktop/icons/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "$root/desktop/icons/${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$root/desktop/icons/${size}x${size}/$name.png"
    done
done
