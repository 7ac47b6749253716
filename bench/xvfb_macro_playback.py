#!/usr/bin/env python3
"""The real program under Xvfb: a function-key macro of typed keys (words, an
Enter after about sixty characters) played into an empty plain text with
Shift+F3, against the same text read in with ^KR, each followed by ^KS. Both
must leave the same bytes on disk, which the benchmark checks.

    bench/xvfb_macro_playback.py build-release/app/morvel [--keys N] [--runs N]

Each run starts the program as a new user in a temporary folder (the first
start's message box is answered, as is the ^KR file dialog); macro and ^KR
runs alternate. Printed per kind: the wall time from the key to the saved file
and the CPU time the program spent on it (from /proc), min and median, the
ratio macro / ^KR of both, and the load average. A run that leaves other bytes
fails the benchmark (exit status 1).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_support import fail, start_xvfb  # noqa: E402

WORDS = ["alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"]
ENTER = 100013


def make_text(count):
    keys, text, column, w = [], b"", 0, 0
    while len(keys) < count:
        word = WORDS[w % 8] + " "
        w += 1
        keys += [ord(c) for c in word]
        text += word.encode()
        column += len(word)
        if column > 60:
            keys.append(ENTER)
            text += b"\r\n"
            column = 0
    return keys, text


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_once(program, display, keys, text, mode):
    folder = tempfile.mkdtemp(prefix="morvel-macro-bench.")
    app = None
    try:
        for sub in ["home", "config/morvel/f-macros", "runtime", "work"]:
            os.makedirs(os.path.join(folder, sub))
        os.chmod(os.path.join(folder, "runtime"), 0o700)
        open(os.path.join(folder, "config/morvel/English.txt"), "w").close()
        with open(os.path.join(folder, "config/morvel/f-macros/Shift-F3.txt"), "wb") as f:
            f.write(b"bench\r\n" + b"".join(b"%d\r\n" % k for k in keys))
        block = os.path.join(folder, "block.txt")
        with open(block, "wb") as f:
            f.write(text)
        doc = os.path.join(folder, "work", "note.txt")
        open(doc, "wb").close()
        env = dict(os.environ, DISPLAY=display, HOME=folder + "/home", XDG_CONFIG_HOME=folder + "/config",
                   XDG_RUNTIME_DIR=folder + "/runtime", MORVEL_MODAL_SCRIPT="1;file:" + block)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        log = open(os.path.join(folder, "program.log"), "w")
        app = subprocess.Popen([program, doc], env=env, cwd=folder + "/work", stdout=log, stderr=log)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app.pid)], env=env,
                               capture_output=True, text=True, timeout=120).stdout.split()
        if not found:
            fail("the program's window did not appear")
        window = found[-1]
        for _ in range(100):
            subprocess.run(["xdotool", "windowfocus", window], env=env, stderr=subprocess.DEVNULL)
            if subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True,
                              text=True).stdout.strip() == window:
                break
            time.sleep(0.1)
        # The program settles (first paint, the start-up timer) before the keys.
        last = cpu_seconds(app.pid)
        for _ in range(100):
            time.sleep(0.3)
            now = cpu_seconds(app.pid)
            if now - last < 0.02:
                break
            last = now
        cpu0, t0 = cpu_seconds(app.pid), time.monotonic()
        if mode == "macro":
            subprocess.run(["xdotool", "key", "shift+F3"], env=env)
        else:
            subprocess.run(["xdotool", "key", "--delay", "40", "ctrl+k", "r"], env=env)
        subprocess.run(["xdotool", "key", "--delay", "40", "ctrl+k", "s"], env=env)
        while os.path.getsize(doc) < len(text):
            if app.poll() is not None:
                fail("the program ended")
            if time.monotonic() - t0 > 900:
                fail(f"{mode}: the text was not saved within 900 s")
            time.sleep(0.005)
        wall, cpu = time.monotonic() - t0, cpu_seconds(app.pid) - cpu0
        time.sleep(0.1)
        with open(doc, "rb") as f:
            saved = f.read()
        if saved != text:
            fail(f"{mode}: the saved text ({len(saved)} bytes) is not the macro's ({len(text)} bytes)")
        return wall, cpu
    finally:
        if app:
            app.kill()
            app.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keys", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    for tool in ["Xvfb", "xdotool"]:
        if not shutil.which(tool):
            fail(tool + " is not installed")
    keys, text = make_text(args.keys)
    server, display = start_xvfb("1024x768x24", "-noreset", "-r")
    try:
        times = {"macro": [], "kr": []}
        for _ in range(args.runs):
            for mode in ("macro", "kr"):
                times[mode].append(run_once(os.path.abspath(args.program), display, keys, text, mode))
    finally:
        server.kill()
        server.wait()
    load = open("/proc/loadavg").read().split()[:3]
    for i, what in ((0, "wall"), (1, "CPU")):
        m = [t[i] for t in times["macro"]]
        k = [t[i] for t in times["kr"]]
        ratios = [a / b for a, b in zip(m, k) if b > 0]
        print(f"{len(keys)} keys, {what}: macro min {min(m):.3f} s median {statistics.median(m):.3f} s; "
              f"^KR min {min(k):.3f} s median {statistics.median(k):.3f} s; ratio min "
              f"{min(ratios) if ratios else 0:.1f}x median {statistics.median(ratios) if ratios else 0:.1f}x")
    print("load average " + " ".join(load))


if __name__ == "__main__":
    main()
