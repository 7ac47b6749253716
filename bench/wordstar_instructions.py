#!/usr/bin/env python3
"""The instructions the WordStar reader and writer take on a generated .ws
document (20 MB by default), in this tree against another commit, in one run:
both trees' document/wordstar_reader.cpp and wordstar_writer.cpp are compiled
with the same flags (those of a release build, -O3 -DNDEBUG) into the driver
of bench/wordstar_instructions/, and each reads the same file and writes it
back under callgrind, which counts the instructions of ReadWordStar, of
WriteWordStar and of WsStreamWriter (fed 1 MB at a time, as a save feeds it)
alone (not swayed by the machine's load, unlike a time). Each write must give
the file back byte for byte. Prints both counts and the ratio
this/other.

  bench/wordstar_instructions.py [--commit 26952a3] [--megabytes 20] [--limit 1.05]

With --limit, a ratio above it ends the run with exit status 2. Needs g++,
git and valgrind."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from bench_support import fail  # noqa: E402

SOURCES = ["document/wordstar_reader.cpp", "document/wordstar_writer.cpp", "document/dot_command_switch.cpp"]
FLAGS = ["-std=c++20", "-O3", "-DNDEBUG", "-Wall", "-Wextra"]


def run(args, **kwargs):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    if done.returncode != 0:
        fail("%s ended with %d: %s" % (" ".join(args), done.returncode, done.stderr.decode(errors="replace")[-3000:]))
    return done.stdout.decode(errors="replace")


def build(tree, out):
    """The driver with the reader and writer of TREE (its bench helpers are this tree's)."""
    run(["g++"] + FLAGS + ["-I" + tree, "-I" + HERE, os.path.join(HERE, "wordstar_instructions", "driver.cpp")]
        + [os.path.join(tree, s) for s in SOURCES] + ["-o", out])
    return out


def instructions(driver, mode, path, functions, workdir):
    """The instructions callgrind counts inside FUNCTIONS while DRIVER runs MODE on PATH."""
    out = os.path.join(workdir, "callgrind.%s.%s" % (mode, os.path.basename(driver)))
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
        + ["--toggle-collect=" + f + "*" for f in functions] + [driver, mode, path])
    with open(out) as f:
        for line in f:
            m = re.match(r"summary:\s+(\d+)", line) or re.match(r"totals:\s+(\d+)", line)
            if m:
                return int(m.group(1))
    fail("no count in " + out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--commit", default="26952a3")
    parser.add_argument("--megabytes", type=int, default=20)
    parser.add_argument("--limit", type=float, default=None)
    args = parser.parse_args()
    for tool in ("g++", "git", "valgrind"):
        if not shutil.which(tool):
            fail(tool + " is missing")
    with tempfile.TemporaryDirectory() as work:
        other = os.path.join(work, "other")
        os.mkdir(other)
        archive = subprocess.run(["git", "-C", TREE, "archive", args.commit] + SOURCES
                                 + [s.replace(".cpp", ".h") for s in SOURCES] + ["frame/ascii_case.h"],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if archive.returncode != 0:
            fail("git archive %s: %s" % (args.commit, archive.stderr.decode(errors="replace")))
        subprocess.run(["tar", "-x", "-C", other], input=archive.stdout, check=True)
        this = build(TREE, os.path.join(work, "this"))
        before = build(other, os.path.join(work, "other-" + args.commit))
        path = os.path.join(work, "big.ws")
        run([this, "make", path, str(args.megabytes)])
        print("%s: %d bytes" % (os.path.basename(path), os.path.getsize(path)))
        worst = 0.0
        for mode, functions in (("read", ["ReadWordStar"]), ("write", ["WriteWordStar"]),
                                ("save", ["WsStreamWriter::Feed", "WsStreamWriter::Finish"])):
            counts = [instructions(d, mode, path, functions, work) for d in (before, this)]
            ratio = counts[1] / counts[0]
            worst = max(worst, ratio)
            print("  %-6s %-14s %s %14d   this tree %14d   ratio %5.3fx"
                  % (mode, functions[0].split("::")[0], args.commit, counts[0], counts[1], ratio))
    if args.limit is not None and worst > args.limit:
        print("a ratio is above %.3fx" % args.limit)
        sys.exit(2)


if __name__ == "__main__":
    main()
