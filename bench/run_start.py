#!/usr/bin/env python3
"""What ./run.sh adds to a start when the build is up to date: the program
started by run.sh against the same program started directly, run alternately
in the same loop.

    bench/run_start.py [--runs N]

The start measured is a batch conversion (/ANSITEXT) of a small file, which
needs no display and ends by itself, so that both columns time the same work
of the program. The program runs with a settings folder of its own (seeded by
one untimed run). The first call of run.sh builds (or finds current) the
release build and is not timed. A run that fails, or an output that differs
between the two, fails the benchmark (exit status 1). Prints min and median
of each, the median difference, and the load average; the difference should
stay within 0.3 s.
"""
import argparse
import os
import statistics
import subprocess
import tempfile

from bench_support import fail, headless_env, timed

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUN_SH = os.path.join(PROJECT, "run.sh")
PROGRAM = os.path.join(PROJECT, "build-release", "app", "morvel")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        env = headless_env(work, unset=("MORVEL_PROGRAM",), home=work)
        with open(os.path.join(work, "in.txt"), "wb") as f:
            f.write(b"Gr\xfc\xdfe aus K\xf6ln\r\n" * 200)
        # Builds if needed, and seeds the settings.
        seed = subprocess.run([RUN_SH, "/ANSITEXT", "in.txt", "seed.txt"], env=env, cwd=work,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if seed.returncode != 0:
            fail("the first run.sh ended with %d: %s" % (seed.returncode, seed.stderr.decode(errors="replace")))
        direct, through = [], []
        for _ in range(options.runs):
            direct.append(timed([PROGRAM, "/ANSITEXT", "in.txt", "direct.txt"], env=env, cwd=work))
            through.append(timed([RUN_SH, "/ANSITEXT", "in.txt", "run.txt"], env=env, cwd=work))
        with open(os.path.join(work, "direct.txt"), "rb") as a, open(os.path.join(work, "run.txt"), "rb") as b:
            if a.read() != b.read():
                fail("the two starts wrote different outputs")
    print("%-22s %8s %8s" % ("", "min s", "median s"))
    print("%-22s %8.3f %8.3f" % ("program directly", min(direct), statistics.median(direct)))
    print("%-22s %8.3f %8.3f" % ("through ./run.sh", min(through), statistics.median(through)))
    print("run.sh adds (median)   %8.3f s" % (statistics.median(through) - statistics.median(direct)))
    print("load average: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
