#!/usr/bin/env bash
# The soak: a seeded random player (the script command `monkey`) over every level root the level
# screen lists and every scene file, round after round on one data folder, for MINUTES of wall
# time, in the sanitizer build. Each round is one run of the game; between visits it returns to
# the first screen and takes a census there (see app/Monkey.h). Fails on a crash, a hang (a round over its time),
# an error line from the exception boundary, a sanitizer report, growth of the object count or
# of memory in use between visits, or a stored-settings file that does not read afterwards.
# Usage: scripts/soak.sh [MINUTES] [PRESET]   (default 2 minutes, preset asan)
# SOAK_PASSES=N makes a round N passes (default 2: the first notes, the others check);
# SOAK_LOGS=DIR keeps every round's log there (the census lines give the figures per visit).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-2}"
preset="${2:-asan}"
scripts/setup.sh
scripts/build.sh "$preset" >/dev/null
game="build/$preset/app/nextdoor"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

# What exists: the level roots the level screen's LevelManager lists, and every scene file.
mapfile -t levels < <(python3 - <<'PY'
import json
scene = json.load(open("scenes/GamePlay.json"))
def walk(objects):
    for o in objects:
        for c in o.get("components", []):
            if c.get("class") == "LevelManager":
                for i, _ in enumerate(c.get("fields", {}).get("Levels", [])):
                    print(i + 1)
        walk(o.get("children", []))
walk(scene.get("objects", []))
PY
)
# Every scene file but the level screen (reached through the levels) and the scenes kept for
# tests, tours and trying things by hand (the proving ground, the pose gallery), which are not
# screens of the game; some of them bring their own progress object, as a first screen does.
screens=()
for f in scenes/*.json; do
  name=$(basename "$f" .json)
  [[ "$name" =~ ^(GamePlay|Test.*|.*Test|Sample.*|.*Tour|.*Poses|ProvingGround)$ ]] || screens+=("$name")
done
visits=$(( ${#levels[@]} + ${#screens[@]} ))
echo "soak: ${#levels[@]} levels and ${#screens[@]} screens, $minutes min"

visit_seconds=20
passes="${SOAK_PASSES:-2}"
[ -n "${SOAK_LOGS:-}" ] && mkdir -p "$SOAK_LOGS"
round=0
deadline=$(( SECONDS + minutes * 60 ))
status=0
while [ $SECONDS -lt $deadline ] && [ $status -eq 0 ]; do
  round=$((round + 1))
  script="$work/round$round.nds"
  {
    echo "scene Splash"
    # The first pass notes what the first screen holds after each visit, the later ones check
    # that nothing grew past it.
    for pass in $(seq 1 "$passes"); do
      census=check
      [ "$pass" -eq 1 ] && census=note
      for n in "${levels[@]}"; do
        echo "level $n"
        echo "monkey $visit_seconds $((round * 1000 + n))"
        echo "scene Splash"
        echo "frames 2"
        echo "census $census"
      done
      i=0
      for s in "${screens[@]}"; do
        i=$((i + 1))
        echo "scene \"$s\""
        echo "monkey $visit_seconds $((round * 1000 + 500 + i))"
        echo "scene Splash"
        echo "frames 2"
        echo "census $census"
      done
    done
  } >"$script"
  log="$work/round$round.log"
  start=$SECONDS
  rc=0
  # A round that takes ten times what the first one took (or 10 minutes) counts as hung.
  limit=${hang_limit:-600}
  timeout -k 10 "$limit" "$game" --headless --script "$script" --data-dir "$data" --seed "$round" \
    >"$log" 2>&1 || rc=$?
  took=$((SECONDS - start))
  [ -n "${SOAK_LOGS:-}" ] && cp "$log" "$SOAK_LOGS/"
  [ -z "${hang_limit:-}" ] && hang_limit=$(( took * 10 > 60 ? took * 10 : 60 ))
  if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
    echo "round $round: HUNG (over $limit s)"; status=1
  elif grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
    echo "round $round: SANITIZER REPORT"; status=1
  elif [ $rc -ne 0 ]; then
    echo "round $round: FAILED (exit $rc)"; status=1
  else
    echo "round $round: $((visits * passes)) visits of $visit_seconds s game time in $took s"
  fi
  if [ $status -ne 0 ]; then
    grep -E "failed|malformed|ERROR|runtime error|SUMMARY" "$log" | head -20
    cp "$log" "build/soak-failure.log" && echo "whole log: build/soak-failure.log"
  fi
done

# The store must read as a whole after all of it.
if ! python3 - "$data/settings.txt" <<'PY'
import re, sys
lines = open(sys.argv[1], "rb").read().decode("utf-8", "strict").split("\n")
assert lines[0] == "nextdoor-settings 1" and lines[-2:] == ["end", ""], "header or end line"
for line in lines[1:-2]:
    key, value = line.split("=", 1)
    assert re.fullmatch(r"-?[0-9]+", value) and -2**31 <= int(value) < 2**31, line
PY
then
  echo "soak: the stored settings do not read afterwards"; status=1
fi
if ls "$data"/*.corrupt* >/dev/null 2>&1; then
  echo "soak: a stored file was found unreadable during the soak and moved aside"; status=1
fi
echo "soak: $round rounds in $((SECONDS / 60)) min $((SECONDS % 60)) s: $([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status
