#!/usr/bin/env bash
# The cursor cross while the Ctrl key is held alone: with the rest time of
# the text profile set to a million seconds, so that resting never brings
# the cross within the check, holding Ctrl down shows the cross's colour around
# the cursor about a second later; a key takes it away, and it stays away
# while nothing is held.
# Usage: ctrl_alone_cross.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

settings="$E2E_DIR/config/morvel/morvel.dta"
file="$E2E_DIR/work/hold.txt"
e2e_write "$file" 'first line of text\r\nsecond line of text\r\nthird line of text\r\n'

settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }
e2e_start_editor "$file"
e2e_poll "morvel.dta was not written on the first run" settings_written
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""

# The text profile (the first, at byte 4368): IdleCross on (byte 445),
# IdleCrossSeconds 1000000 (a little-endian LongInt at 448).
python3 - "$settings" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
profile = 4368
data[profile + 445] = 1
data[profile + 448:profile + 452] = struct.pack('<i', 1000000)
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
has_cross() { [ "$(cross_pixels)" -gt 0 ]; }

e2e_start_editor "$file"
e2e_keys Down Right Right Right
sleep 2
[ "$(cross_pixels)" = 0 ] || e2e_fail "the cross showed before Ctrl was held"

# Held down (the X server of the check repeats no key): the cross comes
# after four ticks of the editor's timer.
xdotool keydown ctrl
started=$SECONDS
e2e_poll "the cursor cross did not show while Ctrl was held alone" has_cross
echo "cross after holding Ctrl for about $((SECONDS - started)) s: $(cross_pixels) pixels" >&2
e2e_screenshot ctrl-held
xdotool keyup ctrl

# A key takes the cross away; with nothing held it does not come back.
e2e_keys Right
e2e_poll "the cursor cross stayed after a key" eval '[ "$(cross_pixels)" = 0 ]'
sleep 3
[ "$(cross_pixels)" = 0 ] || e2e_fail "the cross came back without Ctrl held"

# Ctrl alone between a prefix key and its letter leaves the prefix waiting.
caption_is() {
    case "$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null || true)" in $1) true ;; *) false ;; esac
}
e2e_keys ctrl+k
e2e_poll "the caption did not show ^K" caption_is "*-K...*"
xdotool keydown ctrl
sleep 0.5
xdotool keyup ctrl
sleep 0.5
caption_is "*-K...*" || e2e_fail "Ctrl alone ended the ^K prefix: $(xdotool getwindowname "$E2E_WINDOW")"
e2e_keys h                               # ^KH: nothing marked, nothing changes
e2e_poll "^K and H did not end the prefix" eval '! caption_is "*-K...*"'
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
