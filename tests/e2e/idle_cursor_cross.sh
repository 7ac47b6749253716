#!/usr/bin/env bash
# The cursor cross after the cursor rests: with the text profile's rest time
# shortened to one second in the settings file, a picture of the window
# taken after the rest shows the cross's colour around the cursor; a key
# takes it away and the next rest brings it back.
# Usage: idle_cursor_cross.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

settings="$E2E_DIR/config/morvel/morvel.dta"
file="$E2E_DIR/work/rest.txt"
e2e_write "$file" 'first line of text\r\nsecond line of text\r\nthird line of text\r\n'

settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }
e2e_start_editor "$file"
waited=0
until settings_written; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "morvel.dta was not written on the first run"
done
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""

# The text profile (the first, at byte 4368): IdleCross on (byte 445),
# IdleCrossSeconds 1 (a little-endian LongInt at 448).
python3 - "$settings" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
profile = 4368
data[profile + 445] = 1
data[profile + 448:profile + 452] = struct.pack('<i', 1)
open(path, 'wb').write(bytes(data))
PY

# Pixels of the cross's colour (palette entry 13, a light cyan that no other
# mark of a plain text uses) in the window.
shot="$E2E_DIR/window.xwd"
cross_pixels() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || { echo 0; return; }
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
print(sum(1 for rgb in Shot(sys.argv[1]).pixels() if rgb == (0xBF, 0xFF, 0xFF)))
PY
}

# The rest is one second; the profile's default is a minute, so a cross
# that comes within 30 s came from the shortened rest.
wait_for_cross() {
    local started=$SECONDS pixels=0
    while :; do
        e2e_expect_running
        pixels=$(cross_pixels)
        [ "$pixels" -gt 0 ] && break
        [ $((SECONDS - started)) -lt 30 ] || e2e_fail "$1 (no pixel of the cross's colour)"
        sleep 0.5
    done
    echo "cross pixels after $((SECONDS - started)) s: $pixels" >&2
}

e2e_start_editor "$file"
e2e_keys Down Right Right Right
wait_for_cross "the cursor cross did not show after the cursor rested"
e2e_screenshot rested
# A key takes the cross away; it comes back after the next rest.
e2e_keys Right
wait_for_cross "the cursor cross did not come back after the next rest"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
