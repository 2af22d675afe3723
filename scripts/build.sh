#!/usr/bin/env bash
# Configures and builds one preset (default: release), all of it or the targets named.
# Usage: scripts/build.sh [preset [target...]]   (e.g. scripts/build.sh asan nd_fuzzers)
# ND_BUILD_JOBS caps the parallel compiles (default: one per core this process may use). Ninja
# also starts no new compile while the machine's load is above ND_BUILD_LOAD (default: that core
# count), so several builds sharing one machine (a sanitizer build beside a release one, or a team
# on one host) do not run it out of memory; ND_BUILD_LOAD=0 drops the limit (a machine of its own
# whose load is only this build's).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
shift || true
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cores=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${ND_BUILD_JOBS:-$cores}" "${targets[@]}" -- \
  -l "${ND_BUILD_LOAD:-$cores}"
