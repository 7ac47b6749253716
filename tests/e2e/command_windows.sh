#!/usr/bin/env bash
# The Ctrl command overview and the function-key macro windows, used by
# keyboard as a new user would. ^Q and a pause open the overview on the ^Q
# commands, "c" goes to the end of the document (an X typed there and ^KS
# show it). Esc opens the macro list; Down to F5 and Enter open its
# recorder; a title, Record, "hi" typed in the document, back to the
# recorder, Stop and OK write "F5.txt" into the settings folder's
# "f-macros"; F5 then types "hi" again.
# Usage: command_windows.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# wait_for_window NAME: the id of the visible window of that exact title.
wait_for_window() {
    timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1
}

# wait_for_focus WINDOW WHAT: polls until the window holds the keyboard.
wait_for_focus() {
    local waited=0
    until [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 5)) ] || e2e_fail "$2 did not get the focus"
    done
}

doc="$E2E_DIR/work/notes.txt"
e2e_write "$doc" 'one\r\ntwo'
cp "$doc" "$E2E_DIR/before"
e2e_start_editor "$doc"

e2e_keys ctrl+q
overview=$(wait_for_window 'Ctrl Command overview') || e2e_fail "the overview did not open after ^Q and a pause"
wait_for_focus "$overview" "the overview"
e2e_screenshot overview
e2e_type c
wait_for_focus "$E2E_WINDOW" "the document window"
e2e_type X
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$E2E_DIR/before"
e2e_expect_bytes "$doc" 'one\r\ntwoX' "^QC from the overview did not go to the end"
cp "$doc" "$E2E_DIR/before"

e2e_keys Escape
list=$(wait_for_window 'Function key macros') || e2e_fail "Esc did not open the macro list"
wait_for_focus "$list" "the macro list"
e2e_keys Down Down Down Return
recorder=$(wait_for_window 'F5') || e2e_fail "Enter on F5 did not open its recorder"
wait_for_focus "$recorder" "the recorder"
e2e_type Greeting
e2e_screenshot recorder
e2e_keys alt+r
wait_for_focus "$E2E_WINDOW" "the document window while recording"
e2e_type hi
xdotool windowfocus "$recorder"
wait_for_focus "$recorder" "the recorder after typing"
e2e_keys alt+t Return

macro="$E2E_DIR/config/morvel/f-macros/F5.txt"
waited=0
until [ -f "$macro" ]; do
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "OK wrote no F5.txt"
done
e2e_expect_bytes "$macro" 'Greeting\n104\n105\n' "F5.txt does not hold the recording"

wait_for_focus "$E2E_WINDOW" "the document window after OK"
e2e_keys F5
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$E2E_DIR/before"
e2e_expect_bytes "$doc" 'one\r\ntwoXhihi' "F5 did not type the recording again"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
