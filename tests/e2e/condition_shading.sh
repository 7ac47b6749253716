#!/usr/bin/env bash
# A document with nested .IF sections and a .DF name, opened as a user
# would: while the text type's highlighting and its class "If cond. level
# background" are on, the lines of each conditional section are shaded,
# deeper sections darker, and the lines outside stay on the plain
# background; with either of them off, nothing is shaded. Read from a
# screenshot of the window, row by row down one column of pixels.
# Usage: condition_shading.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

file="$E2E_DIR/work/conditions.txt"
e2e_write "$file" '.DF SHOWN\r\nplain text\r\n.IF SHOWN\r\nshown, depth one\r\n.IF HIDDEN\r\nhidden, depth two\r\n.EN\r\nafter the inner section\r\n.EN\r\nplain again\r\n'
settings="$E2E_DIR/config/morvel/morvel.dta"
settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }

shot="$E2E_DIR/window.xwd"

# Runs of one colour down the middle column of the window (read from the X
# server's own picture format), at least 4 pixels high, in order from the top.
colour_runs() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
shot = Shot(sys.argv[1])
x = shot.width // 2
runs, last, count = [], None, 0
for c in ['%02X%02X%02X' % shot.pixel(x, y) for y in range(shot.height)] + [None]:
    if c == last:
        count += 1
        continue
    if last is not None and count >= 4 and (not runs or runs[-1] != last):
        runs.append(last)
    last, count = c, 1
print(' '.join(runs))
PY
}

# Black pixels in the window: the text has been painted.
text_painted() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
sys.exit(0 if any(rgb == (0, 0, 0) for rgb in Shot(sys.argv[1]).pixels()) else 1)
PY
}

# set_options HIGHLIGHTING CLASS: the text profile (the first, at byte 4368)
# with its highlighting (byte 204) and its class "If cond. level background"
# (bit 6 of the LongWord HighlightSetA at 196) on (1) or off (0).
set_options() {
    python3 - "$settings" "$1" "$2" <<'PY'
import struct, sys
path, highlighting, shading = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytearray(open(path, 'rb').read())
profile = 4368
data[profile + 204] = highlighting
(classes,) = struct.unpack('<I', data[profile + 196:profile + 200])
classes = classes | 64 if shading else classes & ~64
data[profile + 196:profile + 200] = struct.pack('<I', classes)
open(path, 'wb').write(bytes(data))
PY
}

stop_editor() {
    kill "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
}

# expect_plain WHAT: once the text is painted, no row of the window has the
# shade of one or two levels.
expect_plain() {
    e2e_poll "the text was not painted ($1)" text_painted
    sleep 1
    local runs
    runs=$(colour_runs) || e2e_fail "no picture of the window ($1)"
    echo "colour runs ($1): $runs" >&2
    case " $runs " in *" FFFFE5 "* | *" FFFFCC "*) e2e_fail "conditional text is shaded $1: $runs" ;; esac
}

# As the first run leaves the text type: no highlighting, class off.
e2e_start_editor "$file"
e2e_poll "morvel.dta was not written on the first run" settings_written
expect_plain "as the first run leaves the settings"
stop_editor

# Highlighting and the class on: plain, then depth one (a fifth of the way
# to the light scheme's shading target, a pale yellow), depth two, depth one
# again and plain. Polled: the first paint may come a moment after mapping.
set_options 1 1
e2e_start_editor "$file"
expected=" FFFFFF FFFFE5 FFFFCC FFFFE5 FFFFFF "
waited=0
runs=""
until case " $runs " in *"$expected"*) true ;; *) false ;; esac; do
    e2e_expect_running
    [ "$waited" -lt $((E2E_LIMIT * 2)) ] || e2e_fail "the conditional sections are not shaded as expected: $runs"
    sleep 0.5
    waited=$((waited + 1))
    runs=$(colour_runs) || runs=""
done
echo "colour runs: $runs" >&2
e2e_screenshot shading
stop_editor

set_options 1 0
e2e_start_editor "$file"
expect_plain "with the class off"
stop_editor

set_options 0 1
e2e_start_editor "$file"
expect_plain "with the highlighting off"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
