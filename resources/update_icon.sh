#!/usr/bin/env bash
# Makes the window icon's PNG (installed and built into the window) from its
# XPM source, as a 16-colour palette image.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
convert vorlind.xpm -type Palette -colors 16 -define png:bit-depth=4 PNG8:vorlind.png
