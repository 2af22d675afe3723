#!/usr/bin/env bash
# Set-up, build, and run every test: unit tests, the content check of every scene file and
# the automation walkthroughs under tests/scripts/. Usage: scripts/test.sh [preset] (default ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
scripts/setup.sh
scripts/build.sh "$preset"
build="build/$preset"

ctest --preset "$preset" -j "$(nproc)"

echo "== content check"
"$build/app/nextdoor" --check-scenes

echo "== walkthroughs"
status=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in tests/scripts/*.nds; do
  [ -e "$script" ] || continue
  echo "-- $script"
  rm -rf "${data:?}"/*
  if ! "$build/app/nextdoor" --headless --script "$script" --data-dir "$data" --seed 1; then
    status=1
  fi
done
exit $status
