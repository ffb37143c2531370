#!/usr/bin/env bash
# Renders every screen of the game at phone and tablet sizes upright and turned into build/gallery/SCREEN-WxH.png, for a
# look at the layout as a player sees it.   tests/gallery.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
out=$build/gallery
scripts=tests/gallery
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 1080x1920 1920x1080 720x1280 960x540 768x1024 1024x768; do
  for script in "$scripts"/*.script; do
    screen=$(basename "$script" .script)
    rm -rf "$data"/*
    "$build/bin/elvenguard" shot "$out/$screen-$size.png" "$script" --data-dir "$data" --size "$size" >/dev/null
  done
done
echo "Pictures in $out"
