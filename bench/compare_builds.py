#!/usr/bin/env python3
"""Two builds side by side: the load, save, rewrap and typed-key benchmarks of
bench_wrap_files_bench from BEFORE and AFTER (two -DMORVEL_BENCH=ON release
builds, e.g. of two commits), run in turns so that a change in the machine's
load falls on both alike. Prints each benchmark's time in both builds and the
ratio AFTER/BEFORE (min and median of the rounds); exits 1 when a benchmark
fails in either build (each checks what it made).

  bench/compare_builds.py build-before build-after [--rounds 21] [--limit 1.05]

With --limit, a median ratio above it ends the run with exit status 2."""
import argparse
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_support import fail  # noqa: E402

# Load, save, rewrap both ways, a typed key in the large document and in ten lines.
FILTER = "BM_Load/|BM_Save/|BM_RewrapAll/|BM_TypeCharLargeDocument/|BM_TypeCharTenLines/"


def run_once(build):
    program = os.path.join(build, "bench", "bench_wrap_files_bench")
    if not os.access(program, os.X_OK):
        fail("no benchmark program at " + program)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([program, "--benchmark_filter=" + FILTER, "--benchmark_format=json"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    if done.returncode != 0:
        fail("%s ended with %d: %s" % (program, done.returncode, done.stderr.decode(errors="replace")[-2000:]))
    report = json.loads(done.stdout)
    times = {}
    for b in report["benchmarks"]:
        if b.get("error_occurred"):
            fail("%s in %s: %s" % (b["name"], build, b.get("error_message", "")))
        times[b["name"]] = b["real_time"], b["time_unit"]
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--limit", type=float, default=None)
    args = parser.parse_args()

    samples = {}  # name -> ([before...], [after...], unit)
    for r in range(args.rounds):
        # Alternate which build goes first, so that neither always meets a
        # warm or a cold page cache.
        order = [(0, args.before), (1, args.after)]
        if r % 2:
            order.reverse()
        for side, build in order:
            for name, (value, unit) in run_once(build).items():
                entry = samples.setdefault(name, ([], [], unit))
                entry[side].append(value)
    print("load average %s" % " ".join("%.1f" % x for x in os.getloadavg()))
    worst = 0.0
    for name, (before, after, unit) in samples.items():
        if len(before) != len(after) or not before:
            fail("%s ran %d times before and %d after" % (name, len(before), len(after)))
        ratios = [a / b for a, b in zip(after, before) if b > 0]
        if not ratios:
            fail(name + " took no time")
        med = statistics.median(ratios)
        worst = max(worst, med)
        print("  %-32s before %10.3f %s  after %10.3f %s (medians)  ratio min %5.3fx median %5.3fx"
              % (name, statistics.median(before), unit, statistics.median(after), unit, min(ratios), med))
    if args.limit is not None and worst > args.limit:
        print("a median ratio is above %.3fx" % args.limit)
        sys.exit(2)


if __name__ == "__main__":
    main()
