#!/usr/bin/env bash
# Set-up, then every stage of the tests. Usage: scripts/test.sh [stage...] (default: all stages)
#   ci     release build with warnings as errors: unit tests, the content check of every scene
#          file and the automation walkthroughs under tests/scripts/, all through ctest
#   asan   the same tests built with the address and undefined-behaviour sanitizers, leaks checked
#          (clang; the same build holds the fuzzers)
#   fuzz   every fuzzer under fuzz/ for a short while on its seeds (scripts/fuzz.sh)
#   soak   two minutes of the random player over every level and screen (scripts/soak.sh)
#   window the game in a real window on a virtual X display, played by the display's own pointer
#          and key events, at a desktop's and a phone's shape (scripts/window_play.py)
#   web    the browser build played in headless Chromium by touch, and level 1's walkthrough
#          inside the page with the desktop's state hash (scripts/web-test.sh)
# Any other build preset (debug, release) runs like ci on that preset.
# Every stage runs, each within its time budget; the exit status is 1 if any stage failed, and
# the summary at the end names which.
set -euo pipefail
cd "$(dirname "$0")/.."

# Minutes a stage may take before it counts as hung and is stopped. A fresh clone on two cores
# (taskset -c 0,1, no compiler cache) used at most 45 % of each, and is reckoned to stay under
# 70 % with 25 levels' walkthroughs; all six budgets together are 65 minutes (the web stage builds the game a second time, for the browser).
# docs/ARCHITECTURE.md ("Test stages") has the figures and the reckoning.
declare -A budget=([ci]=10 [asan]=14 [fuzz]=5 [soak]=6 [window]=5 [web]=25)
fuzz_seconds=20
default_budget=25

# One stage, already set up: run by the loop at the end under its budget.
run_stage() {
  local preset=$1
  if [ "$preset" = fuzz ]; then
    scripts/fuzz.sh "$fuzz_seconds"
    return
  fi
  if [ "$preset" = soak ]; then
    scripts/soak.sh 2
    return
  fi
  if [ "$preset" = window ]; then
    # The game of the ci stage's build (built here only when that stage has not run).
    scripts/build.sh ci nextdoor || return 1
    python3 scripts/window_play.py build/ci/app/nextdoor
    return
  fi
  if [ "$preset" = web ]; then
    scripts/web-test.sh
    return
  fi
  if [ "$preset" = asan ]; then
    # Leaks are checked at every exit; the first undefined behaviour ends the program.
    # The leak checker's own record of dynamically loaded libraries' thread-local blocks can come
    # out garbled ("DTLS ... at 0x...c64-0x18...", then "Tracer caught signal 11" at exit, in a test
    # that passed), depending on how the program's heap happens to be laid out; without following
    # __tls_get_addr it scans the threads' static blocks and the heap as before.
    export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
    # Mesa's software rasteriser starts threads of its own; while they run, the leak checker's
    # thread-stopping tracer can crash at exit ("Tracer caught signal 11"), even with two of
    # them, now and then. With none (0: it draws on the calling thread) the check is sound
    # every time, and the pictures are the same.
    export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
  fi
  scripts/build.sh "$preset" || return 1
  # The unit tests, the content check (content_check.scenes) and every walkthrough under
  # tests/scripts/ (walkthrough.NAME, each in a data folder of its own: scripts/walkthrough.sh),
  # side by side.
  ctest --preset "$preset" -j "${ND_BUILD_JOBS:-$(nproc)}"
}

if [ "${1:-}" = --stage ]; then
  run_stage "$2"
  exit $?
fi

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(ci asan fuzz soak window web)
scripts/setup.sh

status=0
summary=()
for stage in "${stages[@]}"; do
  minutes=${budget[$stage]:-$default_budget}
  echo "==== stage $stage (budget $minutes min)"
  start=$SECONDS
  rc=0
  timeout -k 30 "$((minutes * 60))" "$0" --stage "$stage" || rc=$?
  took="$(( (SECONDS - start) / 60 ))m$(( (SECONDS - start) % 60 ))s"
  case $rc in
    0) summary+=("stage $stage: passed in $took") ;;
    124|137) summary+=("stage $stage: FAILED, stopped over its budget of $minutes min"); status=1 ;;
    *) summary+=("stage $stage: FAILED in $took"); status=1 ;;
  esac
done
echo "===="
printf '%s\n' "${summary[@]}"
exit $status
