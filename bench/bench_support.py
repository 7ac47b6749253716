"""What the Python benchmarks share: failing the run, timing a command that
must succeed, and the environment of a headless program with settings of its
own."""
import argparse
import os
import subprocess
import sys
import time


def batch_options(description, megabytes):
    """The options of a benchmark of the program's batch conversions:
    PROGRAM [--runs N] [--megabytes M]; the caller may add its own."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the program, e.g. build-release/app/morvel")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--megabytes", type=int, default=megabytes)
    return parser


def fail(message):
    """Ends the benchmark with exit status 1."""
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def timed(args, stdout=subprocess.DEVNULL, env=None, cwd=None):
    """The wall-clock seconds the command took; a command that fails fails
    the benchmark, so that it never passes for a fast one."""
    start = time.perf_counter()
    done = subprocess.run(args, stdout=stdout, stderr=subprocess.PIPE, env=env, cwd=cwd)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        fail("%s ended with %d: %s" % (" ".join(args), done.returncode, done.stderr.decode(errors="replace")))
    return elapsed


def write_lines(path, size, next_line, head=b""):
    """HEAD, then the lines next_line() gives until SIZE bytes of them are
    written; written in large chunks, so that making the file costs little."""
    written = 0
    with open(path, "wb") as out:
        out.write(head)
        chunk = []
        while written < size:
            line = next_line()
            chunk.append(line)
            written += len(line)
            if len(chunk) == 10000:
                out.write(b"".join(chunk))
                chunk = []
        out.write(b"".join(chunk))


def headless_env(folder, unset=(), home=None):
    """The caller's environment without a display, with the settings in
    FOLDER/config and a runtime folder of its own; the names in UNSET are
    dropped too, and HOME set when given."""
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM") + tuple(unset):
        env.pop(name, None)
    env["XDG_CONFIG_HOME"] = os.path.join(folder, "config")
    if home:
        env["HOME"] = home
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    return env


def start_xvfb(screen, *options):
    """An X server of its own (Xvfb SCREEN, e.g. 1024x768x24): the server picks
    a display number that no other holds and tells it when it is ready, so
    that runs sharing the machine never take each other's display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                               *options], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb gave no display number")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()
