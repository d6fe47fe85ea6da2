#!/usr/bin/env bash
# Renders the icon's PNGs from its SVG drawings with rsvg-convert (Debian's
# librsvg2-bin): each size from the drawing made for its pixel grid, never one
# size scaled from another. Run it after changing an SVG and commit the PNGs:
# the build takes them as they are, so it needs no SVG renderer.
# The window's XPM is the 32 px picture again, for tools that want one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source_for_size() {
    case "$1" in
        16) echo vorlind-16.svg ;;
        24 | 48) echo vorlind-24.svg ;;
        *) echo vorlind.svg ;;
    esac
}

for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$(source_for_size "$size")" \
        --output "vorlind-$size.png"
done
convert vorlind-32.png -colors 16 ../vorlind.xpm
