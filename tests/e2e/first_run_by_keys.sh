#!/usr/bin/env bash
# A new user's first start on a WordStar file, the language question and the
# notice of the new settings file answered by keys in the real boxes, each
# left waiting a moment as a person would: the file opens only then, as a
# WordStar document in the window of its profile, and ^KS writes it back as
# one.
# Usage: first_run_by_keys.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# An installation without a language marker file, and no answers given in
# the environment: the boxes are real and wait for keys.
rm -f "$E2E_DIR/config/morvel/English.txt"
file="$E2E_DIR/work/first.ws"
old="$E2E_DIR/old.ws"
# A umlaut escaped as WordStar writes it, a print control and a comment line.
e2e_write "$file" 'Gr\x1b\x81\x1cn \x02bold\x02\r\n.. a note\r\n'
cp "$file" "$old"

asan="${ASAN_OPTIONS:-}"
(
    cd "$E2E_DIR/work"
    exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u MORVEL_MODAL_SCRIPT \
        ASAN_OPTIONS="${asan:+$asan:}strict_string_checks=0" \
        HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime" \
        "$E2E_PROGRAM" "$file"
) >"$E2E_PROGRAM_LOG" 2>&1 &
E2E_APP_PID=$!

box=""
find_box() { box=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "^$1\$" 2>/dev/null | tail -n 1) && [ -n "$box" ]; }
# answer TITLE KEY: the box of that title waits (the editor's timer ticks
# behind it) until the key answers it.
answer() {
    box_title=$1
    e2e_poll "no box \"$1\" came up" find_box "$1"
    e2e_poll "the box \"$1\" did not get the focus" focus_box
    sleep 1.5
    e2e_keys "$2"
    e2e_poll "the box \"$1\" did not close on $2" box_gone
}
focus_box() {
    xdotool windowfocus "$box" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$box" ]
}
box_gone() { [ -z "$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "^$box_title\$" 2>/dev/null)" ]; }

answer Confirmation Escape          # "German language?" No: English
answer Information Return           # "A new file Morvel.dta is created."

# The first profile's window on the 1024x768 screen: 600 wide, half the
# screen high, a quarter of it from the top, centred.
E2E_WINDOW="" geometry=""
main_window() {
    E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | tail -n 1) || true
    [ -n "$E2E_WINDOW" ] || return 1
    geometry=$(xdotool getwindowgeometry "$E2E_WINDOW" 2>/dev/null || true)
    [[ $geometry == *"Position: 212,192"* && $geometry == *"Geometry: 600x384"* ]]
}
e2e_poll "the window did not take the WordStar profile's place (600x384 at 212,192)" main_window
window_focused() {
    xdotool windowfocus "$E2E_WINDOW" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$E2E_WINDOW" ]
}
e2e_poll "the window never got the keyboard focus" window_focused
xdotool mousemove --window "$E2E_WINDOW" 200 200

e2e_keys ctrl+q r
e2e_type "X"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"
e2e_expect_bytes "$file" 'XGr\x1b\x81\x1cn \x02bold\x02\r\n.. a note\r\n' "first.ws after an edit and ^KS"
e2e_expect_running
echo "PASS"
