#!/usr/bin/env python3
"""The four batch conversions (/UTF8TEXT, /OEMTEXT, /ANSITEXT, /HTML) of a
large plain ASCII text, of the same text behind a code-page marker line and
of a large WordStar document, each against `iconv -f CP850 -t UTF-8` of the
same input, run alternately in one loop.

    bench/batch_convert.py build-release/app/morvel [--runs N] [--megabytes M]
                           [--only plain|marker|ws] [--switches /UTF8TEXT,/HTML]
                           [--print-checksums]

Three inputs of M MB (default 100) are made in a temporary folder from a
fixed seed: "plain.txt" (CR LF lines of ASCII prose), "marker.txt" (the line
".IBM" and then the bytes of plain.txt: a Tarn&Vale document, whose soft
space follows its .SC lines) and "doc.ws" (WordStar paragraphs: soft
returns, soft spaces, words with the top bit set on their last letter,
escaped umlauts, bold and underline controls, a dot line now and then). The
program runs headless with a settings folder of its own (seeded by one
untimed run).

Every run's output is checked. For the plain text the three text switches
must give iconv's bytes (ASCII is the same in every code page); for the
marker document they must give iconv's bytes without the marker line (a dot
line, which the conversion leaves out), and its HTML must be the plain
text's. The other outputs must give the SHA-256 they gave before the batch
was made faster (the table below, for 1, 10 and 100 MB); for another size
they are only compared with each other. A failing program or a wrong output
fails the benchmark (exit status 1). Prints, per input and switch, min and
median of the program and of iconv, the ratio of the minima and of the
medians, and the load average. Targets: the text switches within 2x iconv,
/HTML within 3x.
"""
import hashlib
import os
import random
import statistics
import tempfile

from bench_support import batch_options, fail, headless_env, timed, write_lines

SWITCHES = ["/UTF8TEXT", "/OEMTEXT", "/ANSITEXT", "/HTML"]
TARGET = {"/UTF8TEXT": 2.0, "/OEMTEXT": 2.0, "/ANSITEXT": 2.0, "/HTML": 3.0}

# SHA-256 of the outputs (input, switch, megabytes), taken before the
# conversion was reworked.
CHECKSUMS = {
    ('plain', '/UTF8TEXT', 1): '635fafd22796436cb43a7805335ee4d12588a5842df6c7f3c74861097bd9c6d0',
    ('plain', '/OEMTEXT', 1): '635fafd22796436cb43a7805335ee4d12588a5842df6c7f3c74861097bd9c6d0',
    ('plain', '/ANSITEXT', 1): '635fafd22796436cb43a7805335ee4d12588a5842df6c7f3c74861097bd9c6d0',
    ('plain', '/HTML', 1): '7cd3e643cd3e50a8f4b8eb998571f9631fc3a523b2245a2ab323b8304de58c2f',
    ('ws', '/UTF8TEXT', 1): '61993e466b60ab33a250294b779a7ab4f9425dcd2188078a7caf1f40faea179d',
    ('ws', '/OEMTEXT', 1): '0599f9ffdfccfd6054933868a55e1163215e728f9ff39228bd734c0f379c6841',
    ('ws', '/ANSITEXT', 1): 'b98cb293c512d02da844668a69356a00b162a7f212d493dbc6355ebe641130ab',
    ('ws', '/HTML', 1): '2954f3032a3da3d6ea09e07db829b1e3bfe92154c96b7f82ec1fb5e8cda13409',
    ('plain', '/UTF8TEXT', 10): '1e592123446d777126cde43c052f7a94cc4c5faff30f069d360bcd0cb819b21b',
    ('plain', '/OEMTEXT', 10): '1e592123446d777126cde43c052f7a94cc4c5faff30f069d360bcd0cb819b21b',
    ('plain', '/ANSITEXT', 10): '1e592123446d777126cde43c052f7a94cc4c5faff30f069d360bcd0cb819b21b',
    ('plain', '/HTML', 10): '9a245cccf9d19c8099ac9f989a8f9911a97f301cb2726c9ae6c4f60b3eab6653',
    ('ws', '/UTF8TEXT', 10): '5677ae83f0f220d3d6fd429c72eb38a8817a01fcc3604a2e987449cc8f2fa177',
    ('ws', '/OEMTEXT', 10): '150f3dbd2811718938a811252da70ba082cb59bf4bb6fcb2434c763272956b08',
    ('ws', '/ANSITEXT', 10): 'ca57fef405fc9fc29fdfb9d5fff0f8284bdb64ace5ee0d57831a2af66c36d54a',
    ('ws', '/HTML', 10): 'd466f97d12ef0ad78fab51adc30baf29f9df5c6cf525e7282c89d0c00edf7e9d',
    ('plain', '/UTF8TEXT', 100): '388a12ebd8de3037876ff4d1b951d7f94a0b0bce0f8b2ee73c840464d8d5dca5',
    ('plain', '/OEMTEXT', 100): '388a12ebd8de3037876ff4d1b951d7f94a0b0bce0f8b2ee73c840464d8d5dca5',
    ('plain', '/ANSITEXT', 100): '388a12ebd8de3037876ff4d1b951d7f94a0b0bce0f8b2ee73c840464d8d5dca5',
    ('plain', '/HTML', 100): 'fd4830465af71aa44a73d0e897ce88485112307ec8481316c2442f0e2c57ee05',
    ('ws', '/UTF8TEXT', 100): '73457fd2e5f022fcfd0b22edc5ad156df0f447085308892f8886a80a4bdbc061',
    ('ws', '/OEMTEXT', 100): '7ba22f9b13adc6c76b006b8afba1980d9176d1d46cb338b87baa3bb31c50381e',
    ('ws', '/ANSITEXT', 100): '85456842be193d40fdf9f1afc6cd25c026dce40418f16967fa2371321831ff71',
    ('ws', '/HTML', 100): '2146fb490d8fdfe99a9cb6fde1996c5f280ea9101ed1f23ed14e96667b000cab',
}

WORDS = ["Morvel", "writes", "texts", "the", "line", "and", "paragraph", "editor", "wraps", "paragraphs", "at",
         "margin", "WordStar", "dot", "commands", "keys", "for", "writers", "who", "use", "control", "soft",
         "hard", "return", "space", "A&B", "x<y", "z>w"]

UMLAUT_WORDS = [b"\x1b\x81\x1cber", b"Gr\x1b\x94\x1c\x1b\xe1\x1ce", b"T\x1b\x81\x1cr", b"\x1b\x8e\x1cnderung",
                b"Caf\x1b\x82\x1c!"]


def pool_of_lines(rnd, count, make):
    return [make(rnd) for _ in range(count)]


def plain_line(rnd):
    words = [WORDS[rnd.randrange(len(WORDS))] for _ in range(rnd.randrange(4, 16))]
    return (" ".join(words) + "\r\n").encode("ascii")


def ws_paragraph(rnd):
    """A WordStar paragraph: lines of at most 65 columns joined by soft
    returns, soft spaces that justify them, the top bit on each word's last
    letter (as WordStar 3 marks it), now and then a bold or underlined word."""
    if rnd.randrange(12) == 0:
        return b".PA\r\n"
    words = []
    for _ in range(rnd.randrange(8, 60)):
        if rnd.randrange(6) == 0:
            # Code page 850 umlauts escaped as WordStar writes them: ESC, the letter, FS.
            w = bytearray(UMLAUT_WORDS[rnd.randrange(len(UMLAUT_WORDS))])
        else:
            w = bytearray(WORDS[rnd.randrange(len(WORDS))].encode("ascii"))
        w[-1] |= 0x80
        kind = rnd.randrange(10)
        if kind == 0:
            w = b"\x02" + bytes(w) + b"\x02"
        elif kind == 1:
            w = b"\x13" + bytes(w) + b"\x13"
        words.append(bytes(w))
    lines, line = [], b""
    for w in words:
        if line and len(line) + 1 + len(w) > 65:
            lines.append(line)
            line = b""
        line = line + (b" " if line else b"") + w
    lines.append(line)
    out = []
    for line in lines[:-1]:
        pad = rnd.randrange(0, 3)
        if pad and b" " in line:
            at = line.index(b" ")
            line = line[:at] + b"\xA0" * pad + line[at:]
        out.append(line + b" \x8D\x0A")
    out.append(lines[-1] + b"\r\n")
    return b"".join(out)


MARKER_LINE = b".IBM\r\n"


def make_inputs(folder, size):
    plain = os.path.join(folder, "plain.txt")
    marker = os.path.join(folder, "marker.txt")
    ws = os.path.join(folder, "doc.ws")
    rnd = random.Random(34)
    # Each pool is drawn just before its file, from the one generator.
    for path, count, make in ((plain, 5000, plain_line), (ws, 3000, ws_paragraph)):
        pool = pool_of_lines(rnd, count, make)
        write_lines(path, size, lambda: pool[rnd.randrange(len(pool))])
    with open(plain, "rb") as source, open(marker, "wb") as out:
        out.write(MARKER_LINE)
        while True:
            block = source.read(1 << 22)
            if not block:
                break
            out.write(block)
    return {"plain": plain, "marker": marker, "ws": ws}


def same_as_iconv(ours, reference, skip):
    """The output equals iconv's bytes from offset SKIP on."""
    with open(reference, "rb") as r, open(ours, "rb") as o:
        r.seek(skip)
        while True:
            a, b = r.read(1 << 22), o.read(1 << 22)
            if a != b:
                return False
            if not a:
                return True


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while True:
            block = f.read(1 << 22)
            if not block:
                break
            h.update(block)
    return h.hexdigest()


def output_of(folder, input_name, switch):
    if switch == "/HTML":
        return os.path.splitext(input_name)[0] + ".HTML"
    return os.path.join(folder, "out-" + switch[1:].lower() + ".txt")


def main():
    parser = batch_options(__doc__, megabytes=100)
    parser.add_argument("--only", choices=["plain", "marker", "ws"])
    parser.add_argument("--switches", type=lambda v: [s.upper() for s in v.split(",")], default=SWITCHES)
    parser.add_argument("--print-checksums", action="store_true")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    runs, megabytes, only = options.runs, options.megabytes, options.only
    switches, show = options.switches, options.print_checksums

    with tempfile.TemporaryDirectory() as folder:
        inputs = make_inputs(folder, megabytes * 1_000_000)
        env = headless_env(folder, unset=("MORVEL_MODAL_SCRIPT",))
        reference = os.path.join(folder, "iconv.txt")

        # The first run writes the settings; it is not timed.
        timed([program, "/ANSITEXT", inputs["plain"], output_of(folder, inputs["plain"], "/ANSITEXT")], env=env)
        print("inputs: %s; %d runs each; load average before: %.2f %.2f %.2f"
              % (", ".join("%s %.1f MB" % (k, os.path.getsize(v) / 1e6) for k, v in inputs.items()), runs,
                 *os.getloadavg()))
        print("%-6s %-10s %17s %17s %13s  %s" % ("input", "switch", "morvel min/med s", "iconv min/med s",
                                                 "ratio min/med", "target"))
        missed = []
        # The marker document's HTML is the plain text's, taken in this run
        # (or from the table when the plain text is not run).
        html_of_plain = CHECKSUMS.get(("plain", "/HTML", megabytes))
        for kind, source in inputs.items():
            if only and kind != only:
                continue
            for switch in switches:
                ours = output_of(folder, source, switch)
                args = [program, switch, source] + ([] if switch == "/HTML" else [ours])
                mine, theirs, seen = [], [], set()
                for _ in range(runs):
                    with open(reference, "wb") as out:
                        theirs.append(timed(["iconv", "-f", "CP850", "-t", "UTF-8", source], stdout=out))
                    if os.path.exists(ours):
                        os.remove(ours)
                    mine.append(timed(args, env=env))
                    if kind in ("plain", "marker") and switch != "/HTML":
                        if not same_as_iconv(ours, reference, len(MARKER_LINE) if kind == "marker" else 0):
                            fail("%s of %s differs from iconv's output" % (switch, kind))
                    seen.add(digest(ours))
                if len(seen) != 1:
                    fail("%s of %s gave different outputs in different runs" % (switch, kind))
                got = seen.pop()
                if kind == "plain" and switch == "/HTML":
                    html_of_plain = got
                expected = CHECKSUMS.get((kind, switch, megabytes))
                if kind == "marker" and switch == "/HTML":
                    expected = html_of_plain
                if show:
                    print("    (%r, %r, %d): %r," % (kind, switch, megabytes, got))
                if expected and got != expected:
                    fail("%s of %s differs from the output before (sha256 %s, was %s)" % (switch, kind, got,
                                                                                          expected))
                ratio_min = min(mine) / min(theirs)
                ratio_med = statistics.median(mine) / statistics.median(theirs)
                met = ratio_med <= TARGET[switch]
                if not met:
                    missed.append("%s %s" % (kind, switch))
                against_iconv = kind in ("plain", "marker") and switch != "/HTML"
                note = "" if expected or against_iconv else " (output unchecked: no checksum for this size)"
                print("%-6s %-10s %8.3f %8.3f %8.3f %8.3f %6.2f %6.2f  %.0fx %s%s"
                      % (kind, switch, min(mine), statistics.median(mine), min(theirs), statistics.median(theirs),
                         ratio_min, ratio_med, TARGET[switch], "met" if met else "MISSED", note))
        print("load average after: %.2f %.2f %.2f" % os.getloadavg())
        if missed:
            print("targets missed: " + ", ".join(missed))


if __name__ == "__main__":
    main()
