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

file="$E2E_DIR/work/hold.txt"
e2e_write "$file" 'first line of text\r\nsecond line of text\r\nthird line of text\r\n'

e2e_first_run_with_idle_cross "$file" 1000000
has_cross() { [ "$(e2e_cross_pixels)" -gt 0 ]; }

e2e_start_editor "$file"
e2e_keys Down Right Right Right
sleep 2
[ "$(e2e_cross_pixels)" = 0 ] || e2e_fail "the cross showed before Ctrl was held"

# Held down (the X server of the check repeats no key): the cross comes
# after four ticks of the editor's timer.
xdotool keydown ctrl
started=$SECONDS
e2e_poll "the cursor cross did not show while Ctrl was held alone" has_cross
echo "cross after holding Ctrl for about $((SECONDS - started)) s: $(e2e_cross_pixels) pixels" >&2
e2e_screenshot ctrl-held
xdotool keyup ctrl

# A key takes the cross away; with nothing held it does not come back.
e2e_keys Right
e2e_poll "the cursor cross stayed after a key" eval '[ "$(e2e_cross_pixels)" = 0 ]'
sleep 3
[ "$(e2e_cross_pixels)" = 0 ] || e2e_fail "the cross came back without Ctrl held"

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
