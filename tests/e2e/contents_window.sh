#!/usr/bin/env bash
# The contents window used by keyboard, as a new user would: ^OC on a
# document with two chapter headings opens the tree with the focus in it;
# Down and Enter send the cursor to a heading, where a typed X lands, and
# ^KS saves it there. Then a second window (^QW) jumps from the tree and
# closes (^KQ); the first Enter in the tree after that moves the first
# window's cursor, where a typed Y lands.
# Usage: contents_window.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/chapters.ws"
e2e_write "$doc" '.1\r\nIntro\r\nsome text\r\n.1\r\nMiddle\r\nmore text\r\n'
cp "$doc" "$E2E_DIR/before"
e2e_start_editor "$doc"

e2e_keys ctrl+o c
contents=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name '^Contents of chapters.ws' | tail -n 1) ||
    e2e_fail "the contents window did not appear"
e2e_wait_for_focus "$contents" "the contents window"
e2e_keys Down Return
# The editor has the keys again once the jump is done.
e2e_wait_for_focus "$E2E_WINDOW" "the document window"
e2e_type X
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$E2E_DIR/before"
e2e_expect_bytes "$doc" '.1\r\nIntro\r\nsome text\r\n.1\r\nXMiddle\r\nmore text\r\n' "the X is not at the second heading"

# The cursor stands after the X; ^QW opens the second window there.
cp "$doc" "$E2E_DIR/before"
e2e_keys ctrl+q w
second=""
second_waited=0
while [ -z "$second" ]; do
    for window in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null || true); do
        [ "$window" != "$E2E_WINDOW" ] && [ "$window" != "$contents" ] && second=$window
    done
    [ -n "$second" ] && break
    e2e_expect_running
    sleep 0.25
    second_waited=$((second_waited + 1))
    [ "$second_waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "the second window did not appear"
done
e2e_wait_for_focus "$second" "the second window"
e2e_keys ctrl+o c
e2e_wait_for_focus "$contents" "the contents window from the second window"
e2e_keys Up Return
e2e_wait_for_focus "$second" "the second window after its jump"
e2e_keys ctrl+k q
e2e_poll "the second window did not close" \
    bash -c "! xdotool search --onlyvisible --pid $E2E_APP_PID 2>/dev/null | grep -qx $second"
# The user comes back to the tree, where Intro is still chosen.
e2e_give_focus "$contents" "the contents window (back from the second window)"
e2e_keys Return
e2e_wait_for_focus "$E2E_WINDOW" "the first window after the jump"
e2e_type Y
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$E2E_DIR/before"
e2e_expect_bytes "$doc" '.1\r\nYIntro\r\nsome text\r\n.1\r\nXMiddle\r\nmore text\r\n' \
    "the first jump after the second window closed did not move the first window's cursor"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
