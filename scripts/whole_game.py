#!/usr/bin/env python3
"""The whole game in one run: the levels' win walkthroughs (tests/scripts/levelNN_win.nds) played
in a row, from level 1, on one data folder, as a player who never leaves the game would. Each
walkthrough after the first goes in without its opening line ("level N"): the level before it is
left by its win panel's Next control, and the next one starts where the loading ends. The runner
takes level 1, 2, 3, ... for as long as their win walkthroughs exist, so the run grows as levels
are added. Screenshots are left out (the walkthroughs' own runs take those pictures).

At the end the store (settings.txt in the data folder) must hold the last level played and the
next one unlocked, and as many coins as the awards the game logged during the run add up to.

Usage: scripts/whole_game.py GAME   (e.g. build/release/app/nextdoor). Exit status 0 when every
line passed and the store is right.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests" / "scripts"
LEVEL_COUNT = 25
AWARD = re.compile(r"^info: coins awarded: (\d+)$")


def win_walkthroughs():
    found = []
    while (SCRIPTS / f"level{len(found) + 1:02d}_win.nds").is_file():
        found.append(SCRIPTS / f"level{len(found) + 1:02d}_win.nds")
    return found


def lines_of(path):
    """A walkthrough's lines with its includes written out in place and its screenshots left
    out."""
    out = []
    for line in path.read_text().splitlines():
        words = line.split()
        if words[:1] == ["screenshot"]:
            continue
        if words[:1] == ["include"]:
            out += lines_of(path.parent / words[1])
            continue
        out.append(line)
    return out


def body(path, level, opening):
    """The walkthrough's lines, unless `opening` without its opening line."""
    out = lines_of(path)
    if opening:
        return out
    opening_line = next((i for i, l in enumerate(out) if l.split()[:2] == ["level", str(level)]),
                        None)
    if opening_line is None:
        raise SystemExit(f"{path.name}: no opening line 'level {level}'")
    return out[:opening_line] + out[opening_line + 1:]


def onward(level, closes_its_advert):
    """From the win panel of `level` to the first frame of the next level."""
    lines = [f"# ---- level {level} won: on to level {level + 1}"]
    if not closes_its_advert:
        lines += ["ad expect interstitial", "ad close"]
    lines += [
        "until 3 expect active /Canvas/pnLevelComplete true",
        "tap /Canvas/pnLevelComplete/NextBtn",
        f"until 3 expect active /Levels/Level{level + 1:02d} true",
    ]
    return lines


def store(data):
    values = {}
    for line in (data / "settings.txt").read_text().splitlines():
        key, sep, value = line.partition("=")
        if sep:
            values[key] = value
    return values


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    game = pathlib.Path(sys.argv[1]).resolve()
    walkthroughs = win_walkthroughs()
    if not walkthroughs:
        raise SystemExit("no level01_win.nds")
    last = len(walkthroughs)
    lines = []
    for level, path in enumerate(walkthroughs, start=1):
        part = body(path, level, opening=level == 1)
        lines += [f"# ==== {path.name}"] + part
        if level < last:
            closes = any(l.strip() == "ad close" for l in part)
            lines += onward(level, closes)
    with tempfile.TemporaryDirectory() as tmp:
        data = pathlib.Path(tmp) / "data"
        data.mkdir()
        script = pathlib.Path(tmp) / "whole_game.nds"
        script.write_text("\n".join(lines) + "\n")
        print(f"levels 1 to {last} in one run")
        run = subprocess.run([str(game), "--headless", "--script", str(script), "--data-dir",
                              str(data), "--seed", "1"], cwd=ROOT)
        awards = [int(m.group(1)) for m in map(AWARD.match,
                  (data / "nextdoor.log").read_text().splitlines()) if m]
        held = store(data)
    failures = []
    if run.returncode != 0:
        failures.append(f"the run failed (exit status {run.returncode})")
    if len(awards) != last:
        failures.append(f"{len(awards)} coin awards logged for {last} wins")
    want = {"level": last, "levelUnlock": min(last + 1, LEVEL_COUNT), "score": sum(awards)}
    for key, value in want.items():
        if held.get(key) != str(value):
            failures.append(f"the store holds {key}={held.get(key)}, not {value}")
    print(f"coins awarded: {' + '.join(map(str, awards))} = {sum(awards)}")
    for f in failures:
        print("whole game:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
