#!/usr/bin/env bash
# Runs one automation walkthrough as the tests do: headless, seed 1, in a data folder of its own
# made empty for it and removed afterwards, from the source root (so its `screenshot build/...`
# pictures land in build/). A script whose first line is "# options: ARGS" gets those options too.
# Usage: scripts/walkthrough.sh GAME SCRIPT   (e.g. build/release/app/nextdoor
#        tests/scripts/level01_win.nds). Exit status: the game's.
# ctest runs every tests/scripts/*.nds this way as the test walkthrough.NAME, side by side.
set -euo pipefail
game=$(realpath "$1")
script=$(realpath "$2")
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
extra=()
read -r -a extra < <(sed -n '1s/^# options: *//p' "$script") || true
"$game" --headless --script "$script" --data-dir "$data" --seed 1 "${extra[@]}"
