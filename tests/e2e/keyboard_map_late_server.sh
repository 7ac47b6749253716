#!/usr/bin/env bash
# The step that gives the umlauts keys of their own holds when the X server
# answers late, as on a machine busy on every core: started before the
# server takes connections, it waits for the server, binds the keys, and a
# fresh connection (as the program's will be) finds every one of them.
# Usage: keyboard_map_late_server.sh PROGRAM (the program is not started)
. "$(dirname "$0")/e2e_lib.sh"
e2e_require_tools
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/morvel-e2e.XXXXXX")
E2E_XVFB_PID=""
E2E_APP_PID=""
trap e2e_cleanup EXIT

# A display number far above the ones the other checks' servers take.
number=""
for n in $(seq 731 799); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        number=$n
        break
    fi
done
[ -n "$number" ] || { echo "SKIP: no free display number" >&2; exit "$E2E_SKIP"; }
export DISPLAY=":$number"

log="$E2E_DIR/binding.log"
(e2e_bind_letters) 2>"$log" &
binding=$!
# The server starts once the step has found none there.
waited=0
until grep -q "waiting for the X server" "$log"; do
    if ! kill -0 "$binding" 2>/dev/null; then
        cat "$log" >&2
        e2e_fail "the key step gave up before the server came"
    fi
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "the key step neither waits nor ends"
    sleep 0.25
    waited=$((waited + 1))
done
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp -noreset -r >"$E2E_DIR/xvfb.log" 2>&1 &
E2E_XVFB_PID=$!
sleep 1
if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    # Another server took the number meanwhile: nothing was checked.
    kill "$binding" 2>/dev/null || true
    echo "SKIP: the display number was taken" >&2
    exit "$E2E_SKIP"
fi
wait "$binding" || { cat "$log" >&2; e2e_fail "the keys were not bound once the server came"; }

python3 - <<'PYTHON' || e2e_fail "a new connection does not find the umlauts' keys"
import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x.XOpenDisplay(None)
raise SystemExit(0 if display and all(x.XKeysymToKeycode(display, s) for s in (0xfc, 0xe4, 0xf6, 0xdf)) else 1)
PYTHON
echo "PASS"
