#!/usr/bin/env bash
# Paints the game's pictures (the front end and the level screen's panels) into scenes/sprites/
# with the repository's own tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh "${1:-release}" >/dev/null
build/"${1:-release}"/tools/sprite_art/sprite_art scenes/sprites
