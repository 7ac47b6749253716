#!/usr/bin/env python3
"""The batch conversion /UTF8TEXT of a large code page 850 text file, against
`iconv -f CP850 -t UTF-8` of the same file, run alternately in the same loop.

    bench/batch_utf8text.py build-release/app/morvel [--runs N] [--megabytes M]

A file of M MB (default 50) of CR LF prose lines with umlauts is made in a
temporary folder; its first line ".IBM" says that it is held in code page 850.
The program runs headless with a settings folder of its own (seeded by one
untimed run). Every run's output is checked: it must equal iconv's output
without the ".IBM" line, which the conversion drops as a dot line. A failing
program or reference fails the benchmark (exit status 1). Prints min and
median of each and the ratio of the medians, and the load average.
"""
import os
import random
import statistics
import tempfile

from bench_support import batch_options, fail, headless_env, timed, write_lines

# Code page 850 letters that code page 1252 has too (so the conversion's
# route through it keeps them): ü é ä à å ç ê ë è ï î Ä Å É æ Æ ô ö ò û ù Ö Ü ß.
LETTERS = bytes([0x81, 0x82, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8E, 0x8F, 0x90,
                 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x99, 0x9A, 0xE1])
WORDS = [b"Morvel", b"schreibt", b"Texte", b"die", b"Zeile", b"und", b"der", b"Absatz", b"editor",
         b"wraps", b"paragraphs", b"at", b"the", b"margin"]


def make_file(path, size):
    rnd = random.Random(850)

    def line():
        words = []
        for _ in range(rnd.randrange(4, 14)):
            w = WORDS[rnd.randrange(len(WORDS))]
            if rnd.randrange(3) == 0:
                w = w + bytes([LETTERS[rnd.randrange(len(LETTERS))]])
            words.append(w)
        return b" ".join(words) + b"\r\n"

    write_lines(path, size, line, head=b".IBM\r\n")


def main():
    options = batch_options(__doc__, megabytes=50).parse_args()
    program = os.path.abspath(options.program)
    runs, megabytes = options.runs, options.megabytes

    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "big.txt")
        make_file(source, megabytes * 1_000_000)
        env = headless_env(folder, unset=("MORVEL_MODAL_SCRIPT",))
        ours = os.path.join(folder, "ours.txt")
        reference = os.path.join(folder, "iconv.txt")

        # The first run writes the settings; it is not timed.
        timed([program, "/UTF8TEXT", source, ours], env=env)
        morvel_times, iconv_times = [], []
        for _ in range(runs):
            with open(reference, "wb") as out:
                iconv_times.append(timed(["iconv", "-f", "CP850", "-t", "UTF-8", source], stdout=out))
            os.remove(ours)
            morvel_times.append(timed([program, "/UTF8TEXT", source, ours], env=env))
            with open(reference, "rb") as r, open(ours, "rb") as o:
                expected = r.read()[len(b".IBM\r\n"):]
                if o.read() != expected:
                    fail("the program's output differs from iconv's")

        size = os.path.getsize(source) / 1e6
        print("file: %.1f MB, %d runs each" % (size, runs))
        for name, times in (("morvel /UTF8TEXT", morvel_times), ("iconv CP850->UTF-8", iconv_times)):
            print("%-20s min %.3f s  median %.3f s" % (name, min(times), statistics.median(times)))
        print("ratio of medians: %.2f" % (statistics.median(morvel_times) / statistics.median(iconv_times)))
        print("load average: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
