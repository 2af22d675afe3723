#!/usr/bin/env bash
# Set-up, build, and run every test: unit tests, the content check of every scene file and
# the automation walkthroughs under tests/scripts/. Usage: scripts/test.sh [preset] (default ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
scripts/setup.sh
scripts/build.sh "$preset"
build="build/$preset"

# Every stage runs; the exit status is 1 when any of them failed.
status=0
ctest --preset "$preset" -j "$(nproc)" || status=1

echo "== content check"
"$build/app/nextdoor" --check-scenes || status=1

echo "== walkthroughs"
# A script's first line may be "# options: ARGS": extra command-line options for its run.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in tests/scripts/*.nds; do
  [ -e "$script" ] || continue
  echo "-- $script"
  rm -rf "${data:?}"/*
  read -r -a extra < <(sed -n '1s/^# options: *//p' "$script") || true
  if ! "$build/app/nextdoor" --headless --script "$script" --data-dir "$data" --seed 1 \
      "${extra[@]}"; then
    status=1
  fi
done
exit $status
