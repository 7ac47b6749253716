#!/usr/bin/env bash
# A block dragged with the right mouse button from a window of one run of the
# program into a window of a second run: a WordStar line with a soft space,
# an umlaut and a degree sign, marked with Shift+End in a.ws and dropped at
# the end of b.ws, which is saved with ^KS. The line must arrive as it stands
# in a.ws, not as a WordStar reading of the raw bytes of a clipping file.
# Then the same block into a third run's Windows text c.txt (code page 1252):
# the letters in that code page, the soft space as a blank.
# Usage: drag_between_runs.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

source_doc="$E2E_DIR/work/a.ws"
target_doc="$E2E_DIR/work/b.ws"
text_doc="$E2E_DIR/work/c.txt"
old="$E2E_DIR/old.ws"
line='\xa0Gr\x1b\x81\x1cn 25\x1b\xf8\x1c'
e2e_write "$source_doc" "${line}\r\n"
e2e_write "$target_doc" 'x\r\n'
e2e_write "$text_doc" 'x\r\n'
cp "$target_doc" "$old"

# The earlier runs are ended with the check, as e2e_cleanup ends the last.
first_pid=""
second_pid=""
trap 'status=$?; for pid in $first_pid $second_pid; do kill "$pid" 2>/dev/null || true; done; (exit "$status"); e2e_cleanup' EXIT

# drag_to NAME X Y: the right button goes down in the source and the pointer
# travels in steps to about X, Y (below the last line of the target NAME).
drag_to() {
    local x=$2 y=$3 step
    xdotool mousemove --sync 200 200 mousedown 3
    for step in 1 2 4 8 16 24 32 40; do
        xdotool mousemove --sync $((200 + (x - 200) * step / 40)) $((200 + (y - 200) * step / 40))
        sleep 0.2
    done
    xdotool mousemove --sync $((x + 10)) $((y + 10))
    sleep 0.2
    xdotool mouseup 3
    sleep 0.5
    e2e_screenshot "dropped-$1"
}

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

drag_to b.ws 710 600

e2e_give_focus "$second_window" "the target window"
e2e_keys ctrl+k s
e2e_wait_for_change "$target_doc" "$old"

e2e_expect_bytes "$target_doc" "x\r\n${line}" "b.ws after the drop and ^KS"

# The third run below the source; the second moves out of the way.
second_pid=$E2E_APP_PID
xdotool windowmove "$second_window" 510 0
E2E_PROGRAM_LOG="$E2E_DIR/third.log"
cp "$text_doc" "$old"
e2e_start_editor "$text_doc"
third_window=$E2E_WINDOW
xdotool windowmove "$third_window" 0 390 windowsize "$third_window" 500 370
third_placed() { [[ $(xdotool getwindowgeometry "$third_window" 2>/dev/null) == *"Position: 0,390"* ]]; }
e2e_poll "the third window did not move" third_placed
sleep 0.5
drag_to c.txt 200 600
e2e_give_focus "$third_window" "the third window"
e2e_keys ctrl+k s
e2e_wait_for_change "$text_doc" "$old"
e2e_expect_bytes "$text_doc" 'x\r\n Gr\xfcn 25\xb0' "c.txt after the drop and ^KS"

e2e_expect_bytes "$source_doc" "${line}\r\n" "a.ws, which the drag only copied from"
for log in "$E2E_DIR/first.log" "$E2E_DIR/second.log" "$E2E_DIR/third.log"; do
    E2E_PROGRAM_LOG=$log
    e2e_expect_no_modal
done
for pid in "$first_pid" "$second_pid"; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "an earlier run ended unexpectedly"
done
e2e_expect_running
echo "PASS"
