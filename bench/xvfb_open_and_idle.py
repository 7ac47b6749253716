#!/usr/bin/env python3
"""The real program under Xvfb: how long opening a large file takes until its
window with the text is on the screen (against `wc -l` of the same file, run in the same
loop), and how much CPU an idle window uses (empty, and with the file loaded),
read from /proc over an interval, and the program's peak memory (VmHWM) with
and without the file.

    bench/xvfb_open_and_idle.py build-release/app/morvel [FILE] [--runs N] [--idle-seconds S]
                                [--settle-seconds S]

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
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 800, 600
USER_ENV = dict(os.environ)
DARK = bytes(1 if b < 128 else 0 for b in range(256))


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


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


def dark_pixels(display):
    """Dark pixels on the screen (the text), from an xwd dump of the root."""
    dump = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if dump.returncode != 0:
        return -1
    data = dump.stdout
    header = [int.from_bytes(data[i:i + 4], "big") for i in range(0, 100, 4)]
    header_size, ncolors = header[0], header[19]
    # Bytes per pixel from the line length: xwd may say 24 bits for 4 bytes.
    stride = header[12] // max(header[4], 1)
    if stride not in (3, 4):
        return -1
    pixels = data[header_size + ncolors * 12:]
    green = pixels[1::stride]
    return green.translate(DARK).count(1)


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


def start_program(program, display, args):
    env = dict(USER_ENV, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen([program] + args, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def wait_for_window(display, proc, bare, timeout=60.0):
    """Seconds from now until the screen differs from the bare screen: the
    program shows its window only after the file is loaded, so its first
    paint is the text."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if proc.poll() is not None:
            fail("the program ended before it showed its window")
        if abs(dark_pixels(display) - bare) > 2000:
            return time.monotonic() - start
        time.sleep(0.005)
    fail("no text on the screen after %.0f s" % timeout)


# Qt's thread pool (used at start-up for images) lets its idle threads end 30 s
# after their last task: a one-time exit, not idle use, so the interval starts
# after it (counted from the window's first paint, the pool's last task).
POOL_EXPIRY_SECONDS = 35.0


def idle_cpu(proc, seconds, settle, shown):
    hz = os.sysconf("SC_CLK_TCK")
    # The window may show before its text is in: wait until the work is done
    # (a second with at most one clock tick), then for the caret's ten
    # blinking seconds.
    last = cpu_ticks(proc.pid)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        time.sleep(1.0)
        now = cpu_ticks(proc.pid)
        if now - last <= 1:
            break
        last = now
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
    print("%-28s min %9.4f  median %9.4f  max %9.4f %s  (%d runs)" %
          (name, min(values), statistics.median(values), max(values), unit, len(values)))


def main():
    args = sys.argv[1:]
    runs, idle_seconds, settle = 5, 10.0, 12.0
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
    if not args:
        fail(__doc__)
    program = os.path.abspath(args[0])
    for tool in ("Xvfb", "xwd", "wc"):
        if not shutil.which(tool):
            fail(tool + " is not installed")
    folder = tempfile.mkdtemp(prefix="morvel-xvfb-")
    try:
        global USER_ENV
        USER_ENV = user_env(folder)
        first_run(program, USER_ENV, folder)
        path = args[1] if len(args) > 1 else os.path.join(folder, "big.txt")
        if len(args) < 2:
            make_file(path)
        display = ":%d" % (90 + os.getpid() % 9)
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT), "-wr",
                                 "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(200):
                if dark_pixels(display) >= 0:
                    break
                time.sleep(0.05)
            else:
                fail("Xvfb did not start")
            bare = dark_pixels(display)
            # The empty window and its idle CPU.
            empty_cpu, empty_peak, empty_open = [], [], []
            for _ in range(runs):
                start = time.monotonic()
                proc = start_program(program, display, [os.path.join(folder, "new.txt")])
                wait_for_window(display, proc, bare)
                empty_open.append(time.monotonic() - start)
                empty_cpu.append(idle_cpu(proc, idle_seconds, settle, time.monotonic()))
                empty_peak.append(peak_kb(proc.pid))
                stop(proc)
                time.sleep(0.5)
            wc, opened, loaded_cpu, loaded_peak = [], [], [], []
            for _ in range(runs):
                start = time.monotonic()
                done = subprocess.run(["wc", "-l", path], stdout=subprocess.PIPE)
                wc.append(time.monotonic() - start)
                if done.returncode != 0:
                    fail("wc -l failed")
                start = time.monotonic()
                proc = start_program(program, display, [path])
                wait_for_window(display, proc, bare)
                opened.append(time.monotonic() - start)
                loaded_cpu.append(idle_cpu(proc, idle_seconds, settle, time.monotonic()))
                loaded_peak.append(peak_kb(proc.pid))
                stop(proc)
                time.sleep(0.5)
        finally:
            stop(xvfb)
        print("file: %s (%d bytes)" % (path, os.path.getsize(path)))
        summary("wc -l", wc, "s")
        summary("start, empty window shown", empty_open, "s")
        summary("open until text painted", opened, "s")
        ratios = [o / w for o, w in zip(opened, wc)]
        summary("open / wc -l", ratios, "x")
        size = os.path.getsize(path)
        summary("peak memory, empty window", [k / 1024 for k in empty_peak], "MB")
        summary("peak memory, file loaded", [k / 1024 for k in loaded_peak], "MB")
        base = min(empty_peak)
        summary("peak over empty / file size", [(k - base) * 1024 / size for k in loaded_peak], "x")
        summary("idle CPU, empty window", empty_cpu, "%")
        summary("idle CPU, file loaded", loaded_cpu, "%")
        print("load average: %.2f %.2f %.2f" % os.getloadavg())
        if max(empty_cpu + loaded_cpu) >= 0.05:
            print("idle CPU at or above 0.05% in a run")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
