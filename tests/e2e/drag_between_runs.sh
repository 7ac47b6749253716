#!/usr/bin/env bash
# A block dragged with the right mouse button from a window of one run of the
# program into a window of a second run: a WordStar line with a soft space,
# an umlaut and a degree sign, marked with Shift+End in a.ws and dropped at
# the end of b.ws, which is saved with ^KS. The line must arrive as it stands
# in a.ws, not as a WordStar reading of the raw bytes of a clipping file.
# Usage: drag_between_runs.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

source_doc="$E2E_DIR/work/a.ws"
target_doc="$E2E_DIR/work/b.ws"
old="$E2E_DIR/old.ws"
line='\xa0Gr\x1b\x81\x1cn 25\x1b\xf8\x1c'
e2e_write "$source_doc" "${line}\r\n"
e2e_write "$target_doc" 'x\r\n'
cp "$target_doc" "$old"

# The first run is ended with the check, as e2e_cleanup ends the second.
first_pid=""
trap 'status=$?; [ -z "$first_pid" ] || kill "$first_pid" 2>/dev/null || true; (exit "$status"); e2e_cleanup' EXIT

E2E_PROGRAM_LOG="$E2E_DIR/first.log"
e2e_start_editor "$source_doc"
first_pid=$E2E_APP_PID
first_window=$E2E_WINDOW
e2e_keys shift+End                       # "Grün 25°" with its soft space marked

E2E_PROGRAM_LOG="$E2E_DIR/second.log"
e2e_start_editor "$target_doc"
second_window=$E2E_WINDOW

# Side by side without overlap: the source above left, the target below right.
xdotool windowmove "$first_window" 0 0 windowsize "$first_window" 500 380
xdotool windowmove "$second_window" 510 390 windowsize "$second_window" 500 370
placed() {
    [[ $(xdotool getwindowgeometry "$first_window" 2>/dev/null) == *"Position: 0,0"* ]] &&
        [[ $(xdotool getwindowgeometry "$second_window" 2>/dev/null) == *"Position: 510,390"* ]]
}
e2e_poll "the windows did not move apart" placed
sleep 0.5

# The right button goes down in the source and the pointer travels in steps
# to the lower part of the target's text, below its last line.
xdotool mousemove --sync 200 200 mousedown 3
for point in "210 205" "230 215" "300 260" "450 380" "600 480" "700 600" "720 610"; do
    # shellcheck disable=SC2086
    xdotool mousemove --sync $point
    sleep 0.2
done
xdotool mouseup 3
sleep 0.5
e2e_screenshot dropped

e2e_give_focus "$second_window" "the target window"
e2e_keys ctrl+k s
e2e_wait_for_change "$target_doc" "$old"

e2e_expect_bytes "$target_doc" "x\r\n${line}" "b.ws after the drop and ^KS"
e2e_expect_bytes "$source_doc" "${line}\r\n" "a.ws, which the drag only copied from"
for log in "$E2E_DIR/first.log" "$E2E_DIR/second.log"; do
    E2E_PROGRAM_LOG=$log
    e2e_expect_no_modal
done
kill -0 "$first_pid" 2>/dev/null || e2e_fail "the first run ended unexpectedly"
e2e_expect_running
echo "PASS"
