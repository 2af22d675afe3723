#!/usr/bin/env bash
# The benchmark table: builds the release preset, runs every program under bench/ with
# repetitions and prints one table of measure, target, median, result, and for the measures
# that have one the same world in the library alone with the ratio. Targets: bench/targets.txt.
# Not part of CI: shared machines are noisy, so say how loaded the machine was with the figures.
# Usage: scripts/bench.sh [REPETITIONS] [FILTER]   (default 5, all benchmarks)
# Exit status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-5}"
filter="${2:-.}"
scripts/setup.sh
scripts/build.sh release
out=build/release/bench-results
rm -rf "$out"
mkdir -p "$out"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for program in build/release/bench/*/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "-- $name"
  # The system's benchmark library was itself built without optimisation and says so at every
  # start ("Library was built as DEBUG"); our programs are built Release all the same.
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_filter="$filter" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    >"$out/$name.txt" 2>&1 || echo "   $name failed: see $out/$name.txt"
done
# The phone-sized case: the neighbour's house at 1280x720 with two rasteriser threads pinned to
# two cores. Its results are read as "TwoCores/<name>" (bench_table.py).
if [ -x build/release/bench/render/render_bench ] && [ "$(nproc)" -ge 2 ]; then
  echo "-- render_bench, two rasteriser threads on cores 0 and 1"
  LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/render/render_bench \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_filter="NeighbourHouseFrame/1280/720" \
    --benchmark_out="$out/render_bench.twocores.json" --benchmark_out_format=json \
    >"$out/render_bench.twocores.txt" 2>&1 || echo "   two-core run failed: see $out/render_bench.twocores.txt"
fi
# The browser's lines: the busy level-1 frame and the game's page at 1280x720 in Debian's
# headless Chromium (bench/web), read as "Web/<name>".
echo "-- the browser page (scripts/build-web.sh, bench/web/page_bench.js)"
if scripts/build-web.sh >"$out/web_build.txt" 2>&1 && (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) >>"$out/web_build.txt" 2>&1; then
  node bench/web/page_bench.js build/web/site build/web/bench-site "$out/web_bench.json" "$repetitions" \
    >"$out/web_bench.txt" 2>&1 || echo "   the browser page failed: see $out/web_bench.txt"
else
  echo "   the browser build failed: see $out/web_build.txt"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
python3 scripts/bench_table.py bench/targets.txt "$out"/*.json
