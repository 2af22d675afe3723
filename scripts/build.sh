#!/usr/bin/env bash
# Configures and builds one preset (default: release). Usage: scripts/build.sh [preset]
# ND_BUILD_JOBS caps the parallel compiles (default: one per core). Ninja also starts no new
# compile while the machine's load is above the core count, so several builds sharing one
# machine (a sanitizer build beside a release one, or a team on one host) do not run it out of
# memory.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cores=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${ND_BUILD_JOBS:-$cores}" -- -l "$cores"
