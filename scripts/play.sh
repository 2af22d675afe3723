#!/usr/bin/env bash
# Set-up, build, and start the game. Extra arguments go to the game (e.g. --level 3).
# Without any, it opens the test house to walk in: the front-end screens are still
# placeholders without a picture (plain `nextdoor` starts at the splash screen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
[ $# -eq 0 ] && set -- --scene TestHouseWalk
exec build/release/app/nextdoor "$@"
