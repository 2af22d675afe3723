#!/usr/bin/env bash
# The web stage: the browser build (scripts/build-web.sh) served on the loopback address and
# played in Debian's headless Chromium (tests/web/page_test.js): the splash and the main menu,
# PLAY, the strip, mission 1, the advert and dialog 1 by touch events, the stick and the look drag
# in the house, the tab hidden and back (the pause panel), the stored progress across a reload, a
# browser that refuses storage, a high-density screen, and level 1's walkthrough inside the page
# with the desktop's state hash. The pictures it takes are in build/web/pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
# The desktop's headless run of the same walkthrough, to compare the state hash with.
scripts/build.sh ci nextdoor
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
rm -rf build/web/pictures
node tests/web/page_test.js build/web/site build/ci/app/nextdoor . build/web/pictures
# The benchmark table's browser page, once, so that it keeps working; its figures are printed,
# and held to their targets only by the table (scripts/bench.sh).
node bench/web/page_bench.js build/web/site build/web/bench-site build/web/page_bench.json 1
