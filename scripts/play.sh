#!/usr/bin/env bash
# Set-up, build, and start the game at its splash screen. Extra arguments go to the game
# (e.g. --level 3, or --scene TestHouseWalk for the test house).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/app/nextdoor "$@"
