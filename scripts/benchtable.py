#!/usr/bin/env python3
"""Prints one table of benchmark figures against their targets.

    benchtable.py [--all] <targets.tsv> <result.json>...

Each result file is Google Benchmark's JSON output of one process. A run that
reported an error is listed as failed; a target whose run or reference is
missing is listed as not measured; with --all, a target of a benchmark that
did not run is listed as not run. Exits 1 when a target was missed or a run
failed, so that a script can tell.
"""
import json
import sys


def load_runs(paths):
    runs = {}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{path}: unreadable result ({e})", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            # Repetitions report their aggregates; the median stands for them.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            name = canonical(b.get("run_name", b["name"]))
            if b.get("run_type") == "iteration" and name in runs and runs[name].get("run_type") == "aggregate":
                continue
            runs[name] = b
    return runs


# Segments Google Benchmark appends to a run's name for how it was run
# (UseRealTime, UseManualTime, Iterations, Repetitions, Threads, MinTime);
# targets name the run without them.
_RUN_SUFFIXES = ("real_time", "manual_time", "process_time")
_RUN_SUFFIX_PREFIXES = ("iterations:", "repeats:", "threads:", "min_time:", "min_warmup_time:")


def canonical(name):
    """The run's name without the suffixes that say how it was run."""
    return "/".join(
        p for p in name.split("/") if p not in _RUN_SUFFIXES and not p.startswith(_RUN_SUFFIX_PREFIXES))


def family(name):
    return name.split("/", 1)[0]


def args_of(name):
    return name.split("/", 1)[1] if "/" in name else ""


def load_targets(path):
    targets = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if len(fields) != 4 or fields[2] not in ("<=", ">="):
                print(f"{path}: bad line: {line}", file=sys.stderr)
                continue
            targets.append((fields[0], fields[1], fields[2], float(fields[3])))
    return targets


def matches(pattern, name):
    pattern = canonical(pattern)
    return name == pattern or (("/" not in pattern) and family(name) == pattern)


def measure(runs, name, what):
    run = runs[name]
    if what.startswith("time:"):
        ref = what[5:]
        ref = canonical(ref)
        ref_name = ref if "/" in ref else (ref + ("/" + args_of(name) if args_of(name) else ""))
        other = runs.get(ref_name)
        if other is None or other.get("error_occurred") or not other.get("real_time"):
            return None
        # Both in the same unit, as Google Benchmark reports each run's own.
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
        mine = run["real_time"] * scale.get(run.get("time_unit", "ns"), 1e-9)
        theirs = other["real_time"] * scale.get(other.get("time_unit", "ns"), 1e-9)
        return mine / theirs if theirs > 0 else None
    value = run.get(what)
    return float(value) if isinstance(value, (int, float)) else None


def main(argv):
    every = "--all" in argv
    argv = [a for a in argv if a != "--all"]
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    targets = load_targets(argv[1])
    runs = load_runs(argv[2:])
    rows = []
    failed = False
    covered = set()
    for name in sorted(runs):
        run = runs[name]
        if run.get("error_occurred"):
            rows.append((name, "-", "-", "-", "FAILED: " + run.get("error_message", "")))
            failed = True
            covered.add(name)
            continue
        for pattern, what, op, bound in targets:
            if not matches(pattern, name):
                continue
            covered.add(name)
            value = measure(runs, name, what)
            if value is None:
                rows.append((name, what, "-", f"{op} {bound:g}", "not measured"))
                failed = True
                continue
            ok = value <= bound if op == "<=" else value >= bound
            failed |= not ok
            rows.append((name, what, f"{value:.3g}", f"{op} {bound:g}", "met" if ok else "MISSED"))
    for name in sorted(set(runs) - covered):
        rows.append((name, "-", "-", "-", "no target"))
    if every:
        for pattern, what, op, bound in targets:
            if not any(matches(pattern, n) for n in runs):
                rows.append((pattern, what, "-", f"{op} {bound:g}", "not run"))
    heads = ("benchmark", "measure", "value", "target", "result")
    widths = [max(len(str(r[i])) for r in rows + [heads]) for i in range(5)]
    print("  ".join(h.ljust(w) for h, w in zip(heads, widths)))
    for r in rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
