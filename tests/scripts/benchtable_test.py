#!/usr/bin/env python3
"""The benchmark table matches each target to its run whatever suffixes the
run's name carries, and tells a missing run from a met or missed one."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "benchtable.py")


def run(name, real_time=1.0, unit="ms", **counters):
    b = {"name": name, "run_name": name, "run_type": "iteration", "real_time": real_time, "time_unit": unit}
    b.update(counters)
    return b


class BenchTableTest(unittest.TestCase):
    def table(self, targets, benchmarks):
        with tempfile.TemporaryDirectory() as tmp:
            tpath = os.path.join(tmp, "targets.tsv")
            rpath = os.path.join(tmp, "result.json")
            with open(tpath, "w", encoding="utf-8") as f:
                f.write("\n".join(targets) + "\n")
            with open(rpath, "w", encoding="utf-8") as f:
                json.dump({"benchmarks": benchmarks}, f)
            p = subprocess.run([sys.executable, SCRIPT, "--all", tpath, rpath], capture_output=True, text=True)
        rows = {}
        for line in p.stdout.splitlines()[1:]:
            # Columns are padded with at least two blanks; a cell holds one.
            cells = re.split(r"\s{2,}", line.strip())
            rows.setdefault(cells[0], []).append(cells[-1])
        return p.returncode, rows

    def test_runs_with_how_they_ran_in_their_names_meet_their_targets(self):
        cases = [
            # (target line, run name as the library writes it, counters)
            ("BM_AlarmPipeline/256 ratio_to_decode >= 0.25", "BM_AlarmPipeline/256/iterations:3/manual_time",
             {"ratio_to_decode": 0.5}),
            ("BM_NewChannelAlarms/10000 ratio_to_10_active >= 0.5", "BM_NewChannelAlarms/10000/iterations:1",
             {"ratio_to_10_active": 0.9}),
            ("BM_OneRecorderLogsIn/256 ratio_to_1024 <= 2", "BM_OneRecorderLogsIn/256/real_time",
             {"ratio_to_1024": 1.2}),
            ("BM_LiveGrid/64 MiB/window <= 6", "BM_LiveGrid/64/min_time:2.000/real_time", {"MiB/window": 4.1}),
            ("BM_Startup ratio <= 2", "BM_Startup/repeats:3/threads:1/process_time", {"ratio": 1.5}),
        ]
        code, rows = self.table([c[0] for c in cases], [run(c[1], **c[2]) for c in cases])
        self.assertEqual(code, 0, rows)
        for target, _, _ in cases:
            name = target.split()[0]
            self.assertEqual(rows.get(name), ["met"], (target, rows))

    def test_a_missing_run_is_not_run_and_a_missed_bound_fails(self):
        code, rows = self.table(
            ["BM_Gone ratio <= 2", "BM_Slow/8 ratio <= 2"],
            [run("BM_Slow/8/iterations:5/manual_time", ratio=3.0)])
        self.assertEqual(code, 1)
        self.assertEqual(rows.get("BM_Gone"), ["not run"])
        self.assertEqual(rows.get("BM_Slow/8"), ["MISSED"])

    def test_a_time_ratio_finds_its_reference_run_under_its_suffixes(self):
        code, rows = self.table(
            ["BM_Import time:BM_ImportBaseline <= 2"],
            [run("BM_Import/iterations:10/real_time", 3.0), run("BM_ImportBaseline/iterations:10/real_time", 2.0)])
        self.assertEqual(code, 0, rows)
        self.assertEqual(rows.get("BM_Import"), ["met"])


if __name__ == "__main__":
    unittest.main()
