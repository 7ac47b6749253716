#!/usr/bin/env python3
"""The real program under Xvfb: how long opening a large file takes until its
text is on the screen (against `wc -l` and vim of the same file, run in the same
loop) and the program's CPU time until then (start-up included), and how much
CPU an idle window uses (empty, and with the file loaded), read from /proc over
an interval, and the program's peak memory (VmHWM) with
and without the file, and after the window was made narrower (the paragraphs
wrap at the window's edge, so every line is wrapped again); then a key is
pressed (the document has an undo history) and the window is resized back and
forth ten times, then ten times more with a cursor key (Left, Right in turn)
before each resize, then ten times more with a letter typed before each: the
run fails when the peak after the last of any ten
lies more than 5 % of the file above the peak after the second resize after
the first key (the window has had both widths then; for the letters, the
second of their ten), or when the last of
any ten costs more than 1.5 times the CPU of its second, or the last to
the wider width more than 1.5 times its first (the program's CPU from each
resize until it is quiet again, printed beside the peaks; every figure is
printed before such a failure ends the run).

    bench/xvfb_open_and_idle.py build-release/app/morvel [FILE] [--runs N] [--idle-seconds S]
                                [--settle-seconds S] [--shots DIR] [--no-vim] [--resizes N]

The text counts as painted when a screenshot holds at least TEXT_ROWS pixel
rows that each cross at least TEXT_ROW_STROKES more dark strokes (runs of dark
pixels) than the same row of the bare screen: lines of text, not the caret,
the menu bar, a frame or a dark area (the settled empty window must stay well
below it, or the run fails). At the end of each run the screenshot of that moment is compared with
the settled window of the same run: the rows must hold the same dark pixels
(the caret and the status line aside), so the whole first screen of text was
there. --shots DIR keeps both as PNG files. vim runs in a terminal of its own
(a pseudo-terminal of 100x30) until the file's first lines are on it; without
vim (or with --no-vim) that column is left out. Pass --idle-seconds 0 to skip
the idle figures. --resizes N (at least 4) makes each series N resizes
instead of ten, with the same checks, to see whether a resize costs more
the more came before it.

The program runs as a new user in a temporary folder (its settings made by a
batch conversion first), so the default file-type settings apply. The empty
window is a new document (the program started on a name that does
not exist), so that no dialog of the start-up settings is measured instead.
The idle interval starts --settle-seconds (default 12) after the program's
work is done (a second with at most one clock tick of CPU): the caret blinks
until ten seconds after the last input, then rests. It starts no earlier than
35 s after the window showed: Qt's thread pool ends its idle threads 30 s
after their last task, once.

Without FILE a 100 MB file of 1.7 million CR LF prose lines is made in a
temporary folder. A reference command that fails, or a window that never
shows text, fails the run (exit status 1). Prints min and median of each
figure and the load average.
"""
import fcntl
import os
import pty
import random
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import termios
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_support import fail, start_xvfb  # noqa: E402

WIDTH, HEIGHT = 800, 600
USER_ENV = dict(os.environ)
DARK = bytes(1 if b < 128 else 0 for b in range(256))


def make_file(path):
    words = ["the", "editor", "wraps", "paragraphs", "at", "margin", "and", "keeps",
             "soft", "hard", "line", "ends", "Morvel", "writes", "text", "files"]
    rnd = random.Random(12345)
    per_line = 100_000_000 // 1_700_000 - 2
    with open(path, "wb") as out:
        chunk = []
        for i in range(1_700_000):
            want = per_line // 2 + rnd.randrange(per_line)
            line = []
            size = 0
            while size < want:
                w = words[rnd.randrange(16)]
                line.append(w)
                size += len(w) + 1
            chunk.append(" ".join(line) + "\r\n")
            if len(chunk) == 10000:
                out.write("".join(chunk).encode())
                chunk = []
        out.write("".join(chunk).encode())


# A pixel row through a line of text crosses a dark stroke or two per
# character; the caret, a scroll bar or a dark area add one or two, and the
# menu bar is a dozen rows.
TEXT_ROW_STROKES = 25
TEXT_ROWS = 80


def screenshot(display):
    """The screen's green channel, one byte per pixel, row by row (None when
    the screen cannot be read), from an xwd dump of the root."""
    dump = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if dump.returncode != 0:
        return None
    data = dump.stdout
    header = [int.from_bytes(data[i:i + 4], "big") for i in range(0, 100, 4)]
    header_size, ncolors = header[0], header[19]
    # Bytes per pixel from the line length: xwd may say 24 bits for 4 bytes.
    stride = header[12] // max(header[4], 1)
    if stride not in (3, 4) or header[4] != WIDTH:
        return None
    pixels = data[header_size + ncolors * 12:]
    green = pixels[1::stride]
    return green if len(green) >= WIDTH * HEIGHT else None


def dark_pixels(display):
    """Dark pixels on the whole screen, -1 when it cannot be read."""
    shot = screenshot(display)
    return -1 if shot is None else shot.translate(DARK).count(1)


def dark_rows(shot):
    """The dark strokes each row crosses."""
    dark = shot.translate(DARK)
    return [dark.count(b"\0\1", y * WIDTH, (y + 1) * WIDTH) + dark[y * WIDTH] for y in range(HEIGHT)]


def text_rows(rows, bare_rows):
    """The rows that hold text: far more dark strokes than the bare screen's."""
    return [y for y in range(HEIGHT) if rows[y] - bare_rows[y] >= TEXT_ROW_STROKES]


def write_png(path, shot):
    """A grey PNG of a screenshot, for looking at it."""
    raw = b"".join(b"\0" + shot[y * WIDTH:(y + 1) * WIDTH] for y in range(HEIGHT))

    def chunk(kind, body):
        return (len(body).to_bytes(4, "big") + kind + body +
                (zlib.crc32(kind + body) & 0xFFFFFFFF).to_bytes(4, "big"))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 0, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_kb(pid):
    """The process's peak resident memory so far (VmHWM), in KB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    fail("no VmHWM for the program")


def user_env(folder):
    """A new user of its own in FOLDER, so that the default settings are
    measured, not whatever the caller's settings make of a .txt file."""
    env = dict(os.environ)
    for name in ("HOME", "config", "runtime"):
        os.makedirs(os.path.join(folder, name), exist_ok=True)
    os.chmod(os.path.join(folder, "runtime"), 0o700)
    env.update(HOME=os.path.join(folder, "HOME"), XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_RUNTIME_DIR=os.path.join(folder, "runtime"))
    return env


def first_run(program, env, folder):
    """The first run writes the default settings; a batch conversion makes it
    without a display and without questions."""
    source = os.path.join(folder, "first.ws")
    with open(source, "wb") as out:
        out.write(b"first\r\n")
    batch = dict(env)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        batch.pop(name, None)
    done = subprocess.run([program, "/UTF8TEXT", source, os.path.join(folder, "first.txt")], env=batch,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if done.returncode != 0 or not os.path.exists(os.path.join(folder, "config", "morvel", "morvel.dta")):
        fail("the first run wrote no settings")
    shutil.copytree(os.path.join(folder, "config", "morvel"), os.path.join(folder, "config", "morvel.first"))


def start_program(program, display, args):
    # Every run starts from the first run's settings: a run that ends keeps
    # its window's place and size, which would move the next one.
    config = os.path.join(USER_ENV["XDG_CONFIG_HOME"], "morvel")
    shutil.rmtree(config, ignore_errors=True)
    shutil.copytree(config + ".first", config)
    env = dict(USER_ENV, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    log = open(os.path.join(USER_ENV["HOME"], "..", "program.log"), "wb")
    return subprocess.Popen([program] + args, env=env, stdout=log, stderr=log)


def ended(proc):
    """Why the program is gone: its exit status and the end of its output."""
    with open(os.path.join(USER_ENV["HOME"], "..", "program.log"), "rb") as f:
        output = f.read()[-600:].decode(errors="replace")
    return "exit status %s: %s" % (proc.returncode, output.strip())


def wait_for_window(display, proc, bare, timeout=60.0):
    """Seconds from now until the screen differs from the bare screen (the
    window is up, with or without its text)."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if proc.poll() is not None:
            fail("the program ended before it showed its window (" + ended(proc) + ")")
        if abs(dark_pixels(display) - bare) > 2000:
            return time.monotonic() - start
        time.sleep(0.005)
    fail("no window on the screen after %.0f s" % timeout)


def wait_for_text(display, proc, bare_rows, shots, timeout=60.0):
    """Seconds from now until the screen shows lines of text, and that screenshot."""
    start = time.monotonic()
    shot = None
    while time.monotonic() - start < timeout:
        if proc.poll() is not None:
            fail("the program ended before it showed the text (" + ended(proc) + ")")
        shot = screenshot(display)
        if shot is not None and len(text_rows(dark_rows(shot), bare_rows)) >= TEXT_ROWS:
            return time.monotonic() - start, shot
        time.sleep(0.005)
    if shots and shot is not None:
        write_png(os.path.join(shots, "no-text.png"), shot)
    fail("no text on the screen after %.0f s" % timeout)


def check_painted(first, settled, bare_rows, where):
    """The screenshot taken when the text counted as painted holds the same
    text as the settled window: each text row of the settled window has the
    same dark pixels then, up to a few (the caret)."""
    rows = text_rows(dark_rows(settled), bare_rows)
    if len(rows) < TEXT_ROWS:
        fail("the settled window shows no text (%d text rows), see %s" % (len(rows), where))
    dark_first, dark_settled = first.translate(DARK), settled.translate(DARK)
    differing = 0
    for y in rows:
        a = dark_first[y * WIDTH:(y + 1) * WIDTH]
        b = dark_settled[y * WIDTH:(y + 1) * WIDTH]
        if sum(1 for i in range(WIDTH) if a[i] != b[i]) > 4:
            differing += 1
    # Up to a text line's rows (the caret's line, a status field) may differ.
    if differing > 20:
        fail("%d of %d text rows differ between the first and the settled screenshot, see %s"
             % (differing, len(rows), where))


def wait_quiet(proc, timeout=120):
    """Until a second passes with at most one clock tick of CPU."""
    last = cpu_ticks(proc.pid)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(1.0)
        now = cpu_ticks(proc.pid)
        if now - last <= 1:
            return
        last = now


def program_window(display, proc):
    """The program's document window: its id, width and height."""
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for window in found.stdout.split():
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        width, height = int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))
        if width > 200 and height > 200:
            return window, width, height
    fail("no window of the program to resize")


def resize_window(display, proc, width=None):
    """Makes the program's window narrower (by a third, or to WIDTH) and
    waits until it has wrapped its lines again. Answers the width it had."""
    env = dict(os.environ, DISPLAY=display)
    window, old_width, height = program_window(display, proc)
    new_width = width if width else old_width * 2 // 3
    subprocess.run(["xdotool", "windowsize", window, str(new_width), str(height)], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)  # the rewrap waits for the resize to end
    wait_quiet(proc)
    return old_width


def press_key(display, proc, key):
    """A key typed into the program's window (it then has an undo history)."""
    env = dict(os.environ, DISPLAY=display)
    window, _, _ = program_window(display, proc)
    deadline = time.monotonic() + 30
    while subprocess.run(["xdotool", "getwindowfocus"], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True).stdout.strip() != window:
        if time.monotonic() > deadline:
            fail("the program's window never got the keyboard focus")
        subprocess.run(["xdotool", "windowfocus", window], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.2)
    # The pointer rests inside the window, so that the key goes there.
    subprocess.run(["xdotool", "mousemove", "--window", window, "200", "200"], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    done = subprocess.run(["xdotool", "key", key], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        fail("xdotool could not type " + key)
    time.sleep(0.5)
    wait_quiet(proc)


def vim_open(path, timeout=60.0):
    """Seconds until vim in a terminal of its own shows the file's first lines."""
    with open(path, "rb") as f:
        head = f.read(4096).split(b"\r\n")
    wanted = [line[:24] for line in head[:8] if len(line) >= 24]
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 100, 0, 0))
    env = dict(USER_ENV, TERM="xterm")
    start = time.monotonic()
    proc = subprocess.Popen(["vim", "--clean", "-n", path], stdin=slave, stdout=slave, stderr=slave,
                            env=env, start_new_session=True)
    os.close(slave)
    seen = b""
    elapsed = None
    try:
        while time.monotonic() - start < timeout:
            ready, _, _ = select.select([master], [], [], 0.5)
            if ready:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    break
                if not data:
                    break
                seen += data
                if all(w in seen for w in wanted):
                    elapsed = time.monotonic() - start
                    break
    finally:
        proc.kill()
        proc.wait()
        os.close(master)
    if elapsed is None:
        fail("vim showed no text of the file")
    return elapsed


# After a key the window is resized this many times, back and forth. Once it
# has had both widths (after the second), the peak may grow by at most this
# share of the file until the last: the rewraps keep no copy of the text,
# and what one frees the next takes again.
KEYED_RESIZES = 10
KEYED_GROWTH_LIMIT = 0.05
# Nor may the last of them cost more CPU than this times the second (the
# same width), nor the last to the other width more than the first to it: a
# rewrap costs in proportion to the text, however many came before. A few
# clock ticks more are allowed, for a file so small that a resize costs only
# ticks.
KEYED_CPU_LIMIT = 1.5
KEYED_CPU_SLACK_TICKS = 3
# What the resizes after a key failed: the run goes on, so that every figure
# is printed, and fails at its end.
RESIZE_FAILURES = []


def resize_back_and_forth(display, proc, wide, narrow, keys, what=None):
    """KEYED_RESIZES resizes, to the wider width first; with KEYS (two key
    names) the first or the second is pressed before each resize in turn.
    Answers the peak after each and the CPU ticks of each, printed, and fails
    when the last resize to either width costs more than KEYED_CPU_LIMIT
    times the first to it (the second resize, the first)."""
    peaks, ticks = [], []
    for i in range(KEYED_RESIZES):
        if keys:
            press_key(display, proc, keys[i % 2])
        before = cpu_ticks(proc.pid)
        resize_window(display, proc, wide if i % 2 == 0 else narrow)
        ticks.append(cpu_ticks(proc.pid) - before)
        peaks.append(peak_kb(proc.pid))
    hz = os.sysconf("SC_CLK_TCK")
    if what is None:
        what = "with a cursor key between them" if keys else "after a key"
    print("peak after each resize %s (MB): %s" % (what, ", ".join("%.0f" % (k / 1024) for k in peaks)))
    print("CPU of each resize %s (s):      %s" % (what, ", ".join("%.2f" % (t / hz) for t in ticks)))
    for last, first in ((KEYED_RESIZES - 1, 1), (KEYED_RESIZES - 2, 0)):
        if ticks[last] > KEYED_CPU_LIMIT * ticks[first] + KEYED_CPU_SLACK_TICKS:
            RESIZE_FAILURES.append("resize %d of %d %s cost %.2f s of CPU, resize %d to the same width %.2f s (%s)"
                                   % (last + 1, KEYED_RESIZES, what, ticks[last] / hz, first + 1, ticks[first] / hz,
                                      ", ".join("%.2f" % (t / hz) for t in ticks)))
    return peaks, ticks


def check_growth(peaks, second_kb, size, what, since="the second resize after a key"):
    """Fails when the peak after the last resize lies more than
    KEYED_GROWTH_LIMIT of the file above SECOND_KB (the peak after SINCE)."""
    if (peaks[-1] - second_kb) * 1024 > KEYED_GROWTH_LIMIT * size:
        RESIZE_FAILURES.append("%d resizes %s raised the peak from %.0f MB after %s "
                               "to %.0f MB (%s)" % (KEYED_RESIZES, what, second_kb / 1024, since, peaks[-1] / 1024,
                                                    ", ".join("%.0f" % (k / 1024) for k in peaks)))


# Qt's thread pool (used at start-up for images) lets its idle threads end 30 s
# after their last task: a one-time exit, not idle use, so the interval starts
# after it (counted from the window's first paint, the pool's last task).
POOL_EXPIRY_SECONDS = 35.0


def idle_cpu(proc, seconds, settle, shown):
    hz = os.sysconf("SC_CLK_TCK")
    # The window may show before its text is in: wait until the work is done,
    # then for the caret's ten blinking seconds.
    wait_quiet(proc)
    time.sleep(max(settle, shown + POOL_EXPIRY_SECONDS - time.monotonic()))
    before = cpu_ticks(proc.pid)
    time.sleep(seconds)
    after = cpu_ticks(proc.pid)
    return 100.0 * (after - before) / hz / seconds


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def summary(name, values, unit):
    if values:
        print("%-34s min %9.4f  median %9.4f  max %9.4f %s  (%d runs)" %
              (name, min(values), statistics.median(values), max(values), unit, len(values)))


def main():
    args = sys.argv[1:]
    runs, idle_seconds, settle, shots, use_vim = 5, 10.0, 12.0, None, True
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    if "--idle-seconds" in args:
        i = args.index("--idle-seconds")
        idle_seconds = float(args[i + 1])
        del args[i:i + 2]
    if "--settle-seconds" in args:
        i = args.index("--settle-seconds")
        settle = float(args[i + 1])
        del args[i:i + 2]
    if "--shots" in args:
        i = args.index("--shots")
        shots = os.path.abspath(args[i + 1])
        os.makedirs(shots, exist_ok=True)
        del args[i:i + 2]
    if "--resizes" in args:
        i = args.index("--resizes")
        global KEYED_RESIZES
        KEYED_RESIZES = max(4, int(args[i + 1]))
        del args[i:i + 2]
    if "--no-vim" in args:
        args.remove("--no-vim")
        use_vim = False
    if not args:
        fail(__doc__)
    program = os.path.abspath(args[0])
    for tool in ("Xvfb", "xwd", "wc", "xdotool"):
        if not shutil.which(tool):
            fail(tool + " is not installed")
    if use_vim and not shutil.which("vim"):
        print("vim is not installed: no vim figures")
        use_vim = False
    folder = tempfile.mkdtemp(prefix="morvel-xvfb-")
    try:
        global USER_ENV
        USER_ENV = user_env(folder)
        first_run(program, USER_ENV, folder)
        path = args[1] if len(args) > 1 else os.path.join(folder, "big.txt")
        if len(args) < 2:
            make_file(path)
        size = os.path.getsize(path)
        xvfb, display = start_xvfb("%dx%dx24" % (WIDTH, HEIGHT), "-wr")
        try:
            bare_shot = screenshot(display)
            bare = bare_shot.translate(DARK).count(1)
            bare_rows = dark_rows(bare_shot)
            # The empty window: its idle CPU and its memory; its screenshot
            # shows that the caret and the menu bar do not count as text.
            empty_cpu, empty_peak, empty_open = [], [], []
            for run in range(runs):
                start = time.monotonic()
                proc = start_program(program, display, [os.path.join(folder, "new.txt")])
                wait_for_window(display, proc, bare)
                empty_open.append(time.monotonic() - start)
                if idle_seconds > 0:
                    empty_cpu.append(idle_cpu(proc, idle_seconds, settle, time.monotonic()))
                else:
                    time.sleep(1.0)
                    wait_quiet(proc)
                empty_peak.append(peak_kb(proc.pid))
                if run == 0:
                    shot = screenshot(display)
                    if shot is None:
                        fail("no screenshot of the empty window")
                    if shots:
                        write_png(os.path.join(shots, "empty.png"), shot)
                    empty_text = len(text_rows(dark_rows(shot), bare_rows))
                    if empty_text >= TEXT_ROWS // 3:
                        fail("the empty window has %d rows that would count as text" % empty_text)
                stop(proc)
                time.sleep(0.5)
            wc, vim, opened, open_cpu, loaded_cpu, loaded_peak, resized_peak = [], [], [], [], [], [], []
            keyed_first_peak, keyed_second_peak, keyed_last_peak = [], [], []
            keyed_second_cpu, keyed_last_cpu = [], []
            between_second_cpu, between_last_cpu, between_last_peak = [], [], []
            typed_second_cpu, typed_last_cpu, typed_second_peak, typed_last_peak = [], [], [], []
            hz = os.sysconf("SC_CLK_TCK")
            for run in range(runs):
                start = time.monotonic()
                done = subprocess.run(["wc", "-l", path], stdout=subprocess.PIPE)
                wc.append(time.monotonic() - start)
                if done.returncode != 0:
                    fail("wc -l failed")
                if use_vim:
                    vim.append(vim_open(path))
                start = time.monotonic()
                proc = start_program(program, display, [path])
                seconds, first = wait_for_text(display, proc, bare_rows, shots)
                opened.append(seconds)
                # Less swayed by the machine's load than the time: the
                # program's CPU from its start until the text was there.
                open_cpu.append(cpu_ticks(proc.pid) / os.sysconf("SC_CLK_TCK"))
                if idle_seconds > 0:
                    loaded_cpu.append(idle_cpu(proc, idle_seconds, settle, time.monotonic()))
                else:
                    time.sleep(1.0)
                    wait_quiet(proc)
                settled = screenshot(display)
                where = "the screenshots"
                if shots:
                    where = os.path.join(shots, "open-%d-*.png" % run)
                    write_png(os.path.join(shots, "open-%d-first.png" % run), first)
                    write_png(os.path.join(shots, "open-%d-settled.png" % run), settled)
                check_painted(first, settled, bare_rows, where)
                loaded_peak.append(peak_kb(proc.pid))
                wide = resize_window(display, proc)
                resized_peak.append(peak_kb(proc.pid))
                narrow = program_window(display, proc)[1]
                # A key first, then resizes back and forth: the rewraps keep
                # the undo history, and any number of them keeps the peak
                # where the first one left it.
                press_key(display, proc, "Right")
                peaks, ticks = resize_back_and_forth(display, proc, wide, narrow, None)
                keyed_second_cpu.append(ticks[1] / hz)
                keyed_last_cpu.append(ticks[-1] / hz)
                keyed_first_peak.append(peaks[0])
                keyed_second_peak.append(peaks[1])
                keyed_last_peak.append(peaks[-1])
                check_growth(peaks, peaks[1], size, "after a key")
                # Then a cursor key before each resize (the cursor goes back
                # and forth too): the undo history still holds one run of
                # moves and at most one step of where the lines broke, so
                # neither the peak nor the cost of a resize grows with them,
                # and the peak stays where the second resize after the first
                # key left it.
                peaks, ticks = resize_back_and_forth(display, proc, wide, narrow, ("Left", "Right"))
                between_second_cpu.append(ticks[1] / hz)
                between_last_cpu.append(ticks[-1] / hz)
                between_last_peak.append(peaks[-1])
                check_growth(peaks, keyed_second_peak[-1], size, "with a cursor key between them")
                # Then a letter typed before each resize (a writer who types
                # and now and then resizes the window): each resize keeps
                # where the lines broke otherwise than the resize before
                # broke them (the typed paragraph), not every line, so the
                # peak stays where the second of these resizes left it, and
                # no resize costs more than the first ones.
                peaks, ticks = resize_back_and_forth(display, proc, wide, narrow, ("q", "q"),
                                                     "with a letter typed before each")
                typed_second_cpu.append(ticks[1] / hz)
                typed_last_cpu.append(ticks[-1] / hz)
                typed_second_peak.append(peaks[1])
                typed_last_peak.append(peaks[-1])
                check_growth(peaks, peaks[1], size, "with a letter typed before each",
                             "the second of them")
                if shots:
                    write_png(os.path.join(shots, "open-%d-resized.png" % run), screenshot(display))
                stop(proc)
                time.sleep(0.5)
        finally:
            stop(xvfb)
        print("file: %s (%d bytes)" % (path, size))
        summary("wc -l", wc, "s")
        summary("vim until text shown", vim, "s")
        summary("start, empty window shown", empty_open, "s")
        summary("open until text painted", opened, "s")
        summary("CPU until text painted", open_cpu, "s")
        summary("open / wc -l", [o / w for o, w in zip(opened, wc)], "x")
        summary("open / vim", [o / v for o, v in zip(opened, vim)], "x")
        summary("peak memory, empty window", [k / 1024 for k in empty_peak], "MB")
        summary("peak memory, file loaded", [k / 1024 for k in loaded_peak], "MB")
        summary("peak memory, after a resize", [k / 1024 for k in resized_peak], "MB")
        base = statistics.median(empty_peak)
        summary("peak over empty / file size", [(k - base) * 1024 / size for k in loaded_peak], "x")
        summary("after resize over empty / file", [(k - base) * 1024 / size for k in resized_peak], "x")
        summary("resize adds / file size", [(r - k) * 1024 / size for r, k in zip(resized_peak, loaded_peak)], "x")
        summary("peak, 1st resize after a key", [k / 1024 for k in keyed_first_peak], "MB")
        summary("peak, %d resizes after a key" % KEYED_RESIZES, [k / 1024 for k in keyed_last_peak], "MB")
        summary("resize after a key adds / file", [(f - r) * 1024 / size for f, r in zip(keyed_first_peak, resized_peak)], "x")
        summary("2nd resize after a key adds / file",
                [(s - f) * 1024 / size for s, f in zip(keyed_second_peak, keyed_first_peak)], "x")
        summary("%d more resizes add / file" % (KEYED_RESIZES - 2),
                [(l - s) * 1024 / size for l, s in zip(keyed_last_peak, keyed_second_peak)], "x")
        summary("CPU, 2nd resize after a key", keyed_second_cpu, "s")
        summary("CPU, resize %d after a key" % KEYED_RESIZES, keyed_last_cpu, "s")
        summary("peak, %d more with keys between" % KEYED_RESIZES, [k / 1024 for k in between_last_peak], "MB")
        summary("keys between add / file",
                [(l - s) * 1024 / size for l, s in zip(between_last_peak, keyed_second_peak)], "x")
        summary("CPU, 2nd with a key between", between_second_cpu, "s")
        summary("CPU, resize %d with a key between" % KEYED_RESIZES, between_last_cpu, "s")
        summary("peak, %d more with letters typed" % KEYED_RESIZES, [k / 1024 for k in typed_last_peak], "MB")
        summary("letters typed add / file",
                [(l - s) * 1024 / size for l, s in zip(typed_last_peak, typed_second_peak)], "x")
        summary("since 2nd after a key / file",
                [(l - s) * 1024 / size for l, s in zip(typed_last_peak, keyed_second_peak)], "x")
        summary("CPU, 2nd with a letter typed", typed_second_cpu, "s")
        summary("CPU, resize %d with a letter typed" % KEYED_RESIZES, typed_last_cpu, "s")
        summary("idle CPU, empty window", empty_cpu, "%")
        summary("idle CPU, file loaded", loaded_cpu, "%")
        print("load average: %s" % open("/proc/loadavg").read().strip())
        if empty_cpu and max(empty_cpu + loaded_cpu) >= 0.05:
            print("idle CPU at or above 0.05% in a run")
        if RESIZE_FAILURES:
            fail("; ".join(RESIZE_FAILURES))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
