#!/usr/bin/env bash
# Builds the fuzzers in the sanitizer build (preset asan: clang, libFuzzer's coverage and the
# address and undefined-behaviour sanitizers on every part) and runs every one of them at the
# same time for SECONDS (default 60) on its seeds: those checked in under fuzz/corpus/NAME and
# the game's own files of that kind, read afresh each run so new scenes and scripts become seeds
# by themselves. Inputs that reach new code collect in build/fuzz/corpus/NAME; an input that
# makes one fail is kept in build/fuzz/artifacts/ and its log in build/fuzz/logs/. Prints runs
# and executions per second of each.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]   (names: scene_file settings_file script command_line)
# Exit status 1 when any of them failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
scripts/setup.sh
scripts/build.sh asan nd_fuzzers

# name | more seed folders | longest input | seconds one input may take
#   scene_file: 8 KiB keeps a case fast (our larger scene files are seeds cut short); nesting
#   deeper than that reaches is the loader's own limit to enforce, with tests of its own.
#   script: a case runs at most 600 frames and 200 lines, about a second under the sanitizers.
#   The seconds are generous: a case takes milliseconds, but the machine may be shared.
fuzzers=(
  "scene_file|scenes|8192|30"
  "settings_file||4096|20"
  "script|tests/scripts|8192|90"
  "command_line||1024|20"
)

out=build/fuzz
mkdir -p "$out/artifacts" "$out/logs"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

chosen=()
for entry in "${fuzzers[@]}"; do
  name=${entry%%|*}
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then chosen+=("$entry"); fi
done

pids=()
for entry in "${chosen[@]}"; do
  IFS='|' read -r name seeds maxlen timeout <<<"$entry"
  mkdir -p "$out/corpus/$name"
  extra=()
  for s in $seeds; do extra+=("$s"); done
  build/asan/fuzz/fuzz_$name -max_total_time="$seconds" -print_final_stats=1 -max_len="$maxlen" \
    -timeout="$timeout" -rss_limit_mb=3072 -dict="fuzz/$name.dict" \
    -artifact_prefix="$out/artifacts/$name-" \
    "$out/corpus/$name" "fuzz/corpus/$name" "${extra[@]}" >"$out/logs/$name.log" 2>&1 &
  pids+=($!)
done

status=0
printf '%-14s %12s %10s  %s\n' fuzzer runs "exec/s" result
for i in "${!chosen[@]}"; do
  name=${chosen[$i]%%|*}
  rc=0
  wait "${pids[$i]}" || rc=$?
  log="$out/logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  result=ok
  if [ $rc -ne 0 ]; then
    result="FAILED (see $log)"
    status=1
  fi
  printf '%-14s %12s %10s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$result"
done
exit $status
