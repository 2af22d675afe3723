#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark JSON files and bench/targets.txt.

Usage: bench_table.py TARGETS RESULT.json...  Exit status 1 when a target is missed."""
import json
import re
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_targets(path):
    targets = {}
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        entry = {"bound": None, "bare": None, "ratio": None, "text": words[1], "counter": None}
        m = re.fullmatch(r"(<=|>=)([0-9.]+)(ns|us|ms|s|fps)", words[1])
        c = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)(<=|>=)([0-9.]+)", words[1])
        if m:
            entry["bound"] = (m.group(1), float(m.group(2)), m.group(3))
        elif c:
            entry["counter"] = (c.group(1), c.group(2), float(c.group(3)))
        elif words[1] != "-":
            sys.exit(f"{path}: cannot read the target '{words[1]}' of {words[0]}")
        for w in words[2:]:
            if w.startswith("bare="):
                entry["bare"] = w[5:]
            elif w.startswith("ratio<="):
                entry["ratio"] = float(w[7:])
            else:
                sys.exit(f"{path}: cannot read '{w}' on the line of {words[0]}")
        targets[words[0]] = entry
    return targets


def read_medians(files, counters):
    """Median real time per benchmark, in nanoseconds, in the order the programs printed them
    (a benchmark run once: its one run); into `counters`, the same rows with their counters."""
    medians = {}
    for f in files:
        text = open(f, encoding="utf-8").read()
        if not text.strip():
            continue  # a program none of whose benchmarks the filter named writes nothing
        data = json.loads(text)
        # A program run again on two pinned cores (bench.sh) writes NAME.twocores.json.
        prefix = "TwoCores/" if f.endswith(".twocores.json") else ""
        for b in data.get("benchmarks", []):
            single = b.get("run_type") == "iteration" and b.get("repetitions", 1) <= 1
            if (b.get("aggregate_name") != "median" and not single) or "error_occurred" in b:
                continue
            name = prefix + b["run_name"]
            medians[name] = b["real_time"] * UNITS[b.get("time_unit", "ns")]
            counters[name] = b
    return medians


def show(ns, unit=None):
    if unit == "fps":
        return f"{1e9 / ns:.1f} fps"
    if unit is None:
        unit = "ns" if ns < 1e3 else "us" if ns < 1e6 else "ms" if ns < 1e9 else "s"
    return f"{ns / UNITS[unit]:.3g} {unit}"


def main():
    targets = read_targets(sys.argv[1])
    counters = {}
    medians = read_medians(sys.argv[2:], counters)
    rows, missed = [], False
    for name, ns in medians.items():
        t = targets.get(name, {"bound": None, "bare": None, "ratio": None, "text": "-",
                               "counter": None})
        if t["counter"]:
            # A bound on one of the benchmark's counters (memory: "peak_MB<=100").
            key, op, value = t["counter"]
            got = counters[name].get(key)
            ok = got is not None and (got <= value if op == "<=" else got >= value)
            shown = f"{key}={got:.4g}" if got is not None else f"no counter {key}"
            rows.append((name, t["text"], shown, "pass" if ok else "MISS", "", ""))
            missed |= not ok
            continue
        verdict = "-"
        unit = t["bound"][2] if t["bound"] else None
        if t["bound"]:
            op, value, u = t["bound"]
            got = 1e9 / ns if u == "fps" else ns / UNITS[u]
            ok = got <= value if op == "<=" else got >= value
            verdict = "pass" if ok else "MISS"
        bare, ratio = "", ""
        if t["bare"]:
            if t["bare"] in medians:
                b = medians[t["bare"]]
                bare = show(b, unit)
                r = ns / b
                ratio = f"{r:.2f}x"
                if t["ratio"] is not None:
                    ratio += f" (<= {t['ratio']:g}x)"
                    if r > t["ratio"]:
                        verdict = "MISS" if verdict in ("-", "MISS") else verdict + ", ratio MISS"
                    elif verdict == "-":
                        verdict = "pass"
            else:
                bare, ratio = "not measured", ""
        missed |= "MISS" in verdict
        rows.append((name, t["text"], show(ns, unit), verdict, bare, ratio))
    for name in targets:
        if name not in medians:
            rows.append((name, targets[name]["text"], "not measured", "MISS", "", ""))
            missed = True
    head = ("measure", "target", "median", "result", "bare library", "ratio")
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
    for r in [head, tuple("-" * w for w in widths)] + rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
