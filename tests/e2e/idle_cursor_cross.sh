#!/usr/bin/env bash
# The cursor cross after the cursor rests: with the text profile's rest time
# shortened to one second in the settings file, a picture of the window
# taken after the rest shows the cross's colour around the cursor; a key
# takes it away and the next rest brings it back.
# Usage: idle_cursor_cross.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

file="$E2E_DIR/work/rest.txt"
e2e_write "$file" 'first line of text\r\nsecond line of text\r\nthird line of text\r\n'

e2e_first_run_with_idle_cross "$file" 1

# The rest is one second; the profile's default is a minute, so a cross
# that comes within 30 s came from the shortened rest.
wait_for_cross() {
    local started=$SECONDS pixels=0
    while :; do
        e2e_expect_running
        pixels=$(e2e_cross_pixels)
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
