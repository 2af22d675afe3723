#!/usr/bin/env bash
# The game for a browser: installs what the web build needs (scripts/setup-web.sh), builds the
# preset web with Debian's emscripten and puts the page together in build/web/site: our own
# index.html, the script nextdoor.js, the module nextdoor.wasm and the packed scene files
# nextdoor.data. Serve that folder (scripts/serve-web.sh) and open it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
# Debian's emscripten runs its own tools on the system's Node, which needs its module folder.
export NODE_PATH=/usr/share/nodejs
scripts/build.sh web nextdoor web_bench
site=build/web/site
mkdir -p "$site"
cp web/index.html build/web/app/nextdoor.js build/web/app/nextdoor.wasm build/web/app/nextdoor.data "$site/"
# The benchmark table's page of the busy level frame (bench/web), beside the game's, not in it.
bench=build/web/bench-site
mkdir -p "$bench"
cp bench/web/web_bench.html build/web/bench/web/web_bench.js build/web/bench/web/web_bench.wasm \
  build/web/bench/web/web_bench.data "$bench/"
echo "build-web: the page is in $site ($(du -sh "$site" | cut -f1); $(cat "$site"/* | gzip -9 | wc -c | awk '{printf "%.1f MB", $1/1e6}') compressed)"
