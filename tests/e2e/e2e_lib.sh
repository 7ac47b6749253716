# Shared steps of the end-to-end checks: a private X server, the real program
# on a file in a temporary folder, keys typed through XTEST, and polling for
# the file on disk. Sourced by the check scripts; every wait is a poll with a
# generous limit, so a slow, loaded machine only makes a check slower.
#
# Exit 77 means "skipped" (the X tools are missing) to CTest.

set -euo pipefail

E2E_SKIP=77
E2E_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"   # also where xwd_shot.py lies
export PYTHONDONTWRITEBYTECODE=1   # nothing written into the source tree
E2E_LIMIT=${MORVEL_E2E_TIMEOUT:-90}   # seconds for any one wait

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_screenshot failure || true
    if [ -n "${E2E_PROGRAM_LOG:-}" ] && [ -s "$E2E_PROGRAM_LOG" ]; then
        echo "--- program output ---" >&2
        cat "$E2E_PROGRAM_LOG" >&2
    fi
    exit 1
}

# e2e_require_tools [TOOL...]: skips the check unless the X server, xdotool,
# python3 and the tools named are installed.
e2e_require_tools() {
    local tool
    for tool in Xvfb xdotool python3 "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (scripts/ensure-deps.sh installs it)" >&2
            exit "$E2E_SKIP"
        fi
    done
}

# e2e_setup PROGRAM: a temporary home, a private X server and a clean
# environment for the program under test.
e2e_setup() {
    E2E_PROGRAM=$1
    [ -x "$E2E_PROGRAM" ] || { echo "FAIL: no program at $E2E_PROGRAM" >&2; exit 1; }
    e2e_require_tools
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/morvel-e2e.XXXXXX")
    E2E_XVFB_PID=""
    E2E_APP_PID=""
    E2E_PROGRAM_LOG="$E2E_DIR/program.log"
    trap e2e_cleanup EXIT
    mkdir -p "$E2E_DIR/home" "$E2E_DIR/config/morvel" "$E2E_DIR/runtime" "$E2E_DIR/work"
    # The language marker of an English installation, so that the first run
    # does not ask for the language.
    : >"$E2E_DIR/config/morvel/English.txt"
    chmod 700 "$E2E_DIR/runtime"
    e2e_start_x
}

# The server picks a free display itself and writes its number to a pipe
# (-displayfd), so parallel runs never fight over a display number.
# The server keeps its state when the last program leaves (-noreset), so that
# the keyboard map set up below lasts until the editor connects.
# Keys do not repeat (-r): xdotool presses and releases a key as two
# requests, and on a busy machine the gap between them can outlast the
# repeat delay, which would type the key again and again.
e2e_start_x() {
    local fifo="$E2E_DIR/displayfd" number="" waited=0
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -r 3>"$fifo" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    exec 4<"$fifo"
    while [ -z "$number" ]; do
        if read -r -t 1 number <&4; then
            break
        fi
        waited=$((waited + 1))
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || { cat "$E2E_DIR/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
        [ "$waited" -lt "$E2E_LIMIT" ] || e2e_fail "Xvfb gave no display number"
    done
    exec 4<&-
    export DISPLAY=":$number"
    e2e_bind_letters
}

# The umlauts get keys of their own for the whole run. xdotool would
# otherwise bind a spare key for each such character and take it back right
# after the key press; on a busy machine the program may read the keyboard
# map only after that, and the character is lost.
# The step holds on a busy machine too: the connection is tried again, what
# was bound is read back from the server itself, and a fresh connection (as
# the program's will be) must see the keys; a key that did not take is bound
# again, until E2E_LIMIT seconds have passed. Unloaded, every check passes at
# once and nothing waits.
e2e_bind_letters() {
    E2E_LIMIT="$E2E_LIMIT" python3 - <<'PYTHON' || e2e_fail "the keyboard map could not be extended"
import ctypes, os, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XFree.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

PAIRS = [(0xfc, 0xdc), (0xe4, 0xc4), (0xf6, 0xd6), (0xdf, 0xdf)]
DEADLINE = time.monotonic() + float(os.environ.get("E2E_LIMIT", "90"))
PAUSE = 0.2

def waiting():
    if time.monotonic() > DEADLINE:
        return False
    time.sleep(PAUSE)
    return True

def connect():
    told = False
    while True:
        display = x.XOpenDisplay(None)
        if display:
            return display
        if not told:
            print("waiting for the X server at %s" % os.environ.get("DISPLAY", ""), file=sys.stderr, flush=True)
            told = True
        if not waiting():
            return None

def table(display):
    """The server's keyboard map: {keycode: [keysyms]}."""
    low, high = ctypes.c_int(), ctypes.c_int()
    x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per = ctypes.c_int()
    raw = x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
    if not raw:
        return {}
    keys = {low.value + i: [raw[i * per.value + j] for j in range(per.value)] for i in range(count)}
    x.XFree(raw)
    return keys

def bound(keys, lower):
    return any(lower in syms for syms in keys.values())

def seen_by_a_new_connection():
    check = connect()
    if not check:
        return False
    try:
        return all(x.XKeysymToKeycode(check, lower) for lower, upper in PAIRS)
    finally:
        x.XCloseDisplay(check)

display = connect()
if not display:
    sys.exit(1)
while True:
    keys = table(display)
    if not keys:
        if not waiting():
            break
        continue
    missing = [(lower, upper) for lower, upper in PAIRS if not bound(keys, lower)]
    free = sorted(code for code, syms in keys.items() if all(s == 0 for s in syms))
    if len(free) < len(missing):
        sys.exit(1)
    for lower, upper in missing:
        # Lower and upper case on one key each, as a keyboard has them.
        syms = (ctypes.c_ulong * 2)(lower, upper)
        x.XChangeKeyboardMapping(display, free.pop(), 2, syms, 1)
    x.XSync(display, 0)
    # Read back from the server, not from this connection's copy of the map.
    keys = table(display)
    if all(bound(keys, lower) for lower, upper in PAIRS) and seen_by_a_new_connection():
        x.XCloseDisplay(display)
        sys.exit(0)
    if not waiting():
        break
x.XCloseDisplay(display)
sys.exit(1)
PYTHON
}

e2e_cleanup() {
    local status=$?
    if [ -n "${E2E_APP_PID:-}" ]; then
        kill "$E2E_APP_PID" 2>/dev/null || true
        wait "$E2E_APP_PID" 2>/dev/null || true
    fi
    if [ -n "${E2E_XVFB_PID:-}" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"
    exit "$status"
}

# e2e_screenshot NAME: a picture of the whole screen, kept in
# $MORVEL_E2E_SHOTS (or next to the test when a check fails).
e2e_screenshot() {
    local dir=${MORVEL_E2E_SHOTS:-$PWD/e2e-shots}
    mkdir -p "$dir"
    local base="$dir/$(basename "$0" .sh)-$1"
    # A picture is only a help: one that cannot be taken never ends a check.
    if command -v import >/dev/null 2>&1; then
        import -window root "$base.png" 2>/dev/null && echo "screenshot: $base.png" >&2
    elif command -v xwd >/dev/null 2>&1; then
        xwd -root -silent >"$base.xwd" && echo "screenshot: $base.xwd" >&2
    fi
    return 0
}

# e2e_write FILE PRINTF-FORMAT: a fixture file with exact bytes.
e2e_write() {
    # shellcheck disable=SC2059
    printf "$2" >"$1"
}

# e2e_start_editor [SWITCH...] FILE: starts the program on FILE (after any
# start-up switches) and waits until its
# window is on the screen and holds the keyboard focus. E2E_MODAL_SCRIPT,
# when set, answers its dialogs (see frame/environment_modal.h).
e2e_start_editor() {
    # libxkbcommon-x11 hands strndup a bounded name without a closing NUL,
    # which is proper use but trips AddressSanitizer's strict string checks;
    # the rest of the sanitizer settings stay as the caller set them.
    local asan="${ASAN_OPTIONS:-}"
    asan="${asan:+$asan:}strict_string_checks=0"
    (
        cd "$E2E_DIR/work"
        exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ASAN_OPTIONS="$asan" \
            HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime" \
            MORVEL_MODAL_SCRIPT="${E2E_MODAL_SCRIPT:-}" "$E2E_PROGRAM" "$@"
    ) >"$E2E_PROGRAM_LOG" 2>&1 &
    E2E_APP_PID=$!
    # xdotool gives up at the first X error, such as a window of the program
    # that went away while it looked (more likely on a busy machine): it
    # looks again while the program runs and the time limit lasts.
    local started=$SECONDS
    E2E_WINDOW=""
    while [ -z "$E2E_WINDOW" ]; do
        E2E_WINDOW=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null |
                     tail -n 1) || true
        [ -n "$E2E_WINDOW" ] && break
        kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended before its window appeared"
        [ $((SECONDS - started)) -lt "$E2E_LIMIT" ] || e2e_fail "the program's window did not appear"
        sleep 0.25
    done
    e2e_give_focus "$E2E_WINDOW" "the window"
    # The pointer rests inside the window so that no focus rule of the X
    # server can move the keys elsewhere.
    xdotool mousemove --window "$E2E_WINDOW" 200 200
    e2e_expect_running
}

e2e_expect_running() {
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended unexpectedly"
}

# e2e_poll WHAT COMMAND...: waits until the command succeeds; WHAT names
# the failure.
e2e_poll() {
    local what=$1 waited=0
    shift
    until "$@"; do
        e2e_expect_running
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$what"
    done
}

# e2e_wait_until WHAT COMMAND...: as e2e_poll, for checks that run no
# window of the program (batch runs and the copies they leave behind).
e2e_wait_until() {
    local what=$1 waited=0
    shift
    until "$@"; do
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$what"
    done
}

# e2e_keys KEY...: key chords in xdotool's names (ctrl+k, Return, ...).
e2e_keys() {
    xdotool key --delay 40 "$@"
}

# e2e_type TEXT: plain characters as typed.
e2e_type() {
    xdotool type --delay 40 -- "$1"
}

# e2e_give_focus WINDOW WHAT: asks for the keyboard focus for WINDOW until
# it has it (a window manager-less X server may not give it at once); WHAT
# names it in the failure.
e2e_give_focus() {
    local waited=0
    until [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; do
        xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 5)) ] || e2e_fail "$2 never got the keyboard focus"
    done
}

# e2e_batch_env: the environment of a batch run started by the check itself:
# its own settings folders, the display of the check's X server only, and
# the sanitizer setting that Qt's X keyboard library needs (see
# e2e_start_editor).
e2e_batch_env() {
    export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM MORVEL_MODAL_SCRIPT
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
    export ASAN_OPTIONS
}

# e2e_wait_for_focus WINDOW WHAT: polls until WINDOW has the keyboard focus;
# WHAT names it in the failure.
e2e_wait_for_focus() {
    local waited=0
    until [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 5)) ] || e2e_fail "$2 did not get the focus"
    done
}

# e2e_wait_for_change FILE OLD-COPY: polls until FILE differs from OLD-COPY.
e2e_wait_for_change() {
    local waited=0
    while cmp -s "$1" "$2"; do
        kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended before $1 changed"
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$1 did not change within ${E2E_LIMIT}s"
    done
}

# e2e_expect_bytes FILE PRINTF-FORMAT WHAT: FILE holds exactly these bytes.
e2e_expect_bytes() {
    local expected="$E2E_DIR/expected"
    # shellcheck disable=SC2059
    printf "$2" >"$expected"
    if ! cmp -s "$1" "$expected"; then
        echo "expected:" >&2; od -c "$expected" >&2
        echo "found:" >&2; od -c "$1" >&2
        e2e_fail "$3"
    fi
}

# No question or dialog may have come up: the program logs every modal
# request it is given by MORVEL_MODAL_SCRIPT.
# The notice of a first run, that the settings file is new, is no question.
e2e_expect_no_modal() {
    local asked
    asked=$(grep '^modal:' "$E2E_PROGRAM_LOG" | grep -v 'A new file Morvel.dta is created' || true)
    if [ -n "$asked" ]; then
        e2e_fail "the program asked something: $(echo "$asked" | head -n 3)"
    fi
}

# e2e_first_run_with_idle_cross FILE SECONDS: a first run of the program on
# FILE writes the settings file and ends; then the text profile (the first,
# at byte 4368) gets the idle cursor cross on (byte 445) with a rest time of
# SECONDS (a little-endian LongInt at 448), for the next start.
e2e_first_run_with_idle_cross() {
    local settings="$E2E_DIR/config/morvel/morvel.dta"
    settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }
    e2e_start_editor "$1"
    e2e_poll "morvel.dta was not written on the first run" settings_written
    kill "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
    python3 - "$settings" "$2" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
profile = 4368
data[profile + 445] = 1
data[profile + 448:profile + 452] = struct.pack('<i', int(sys.argv[2]))
open(path, 'wb').write(bytes(data))
PY
}

# e2e_cross_pixels: the number of pixels of the cursor cross's colour
# (palette entry 13, a light cyan that no other mark of a plain text uses)
# in a picture of the program's window.
e2e_cross_pixels() {
    local shot="$E2E_DIR/window.xwd"
    xwd -id "$E2E_WINDOW" -silent >"$shot" || { echo 0; return; }
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
print(sum(1 for rgb in Shot(sys.argv[1]).pixels() if rgb == (0xBF, 0xFF, 0xFF)))
PY
}
