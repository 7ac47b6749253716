#!/usr/bin/env bash
# The contents window used by keyboard, as a new user would: ^OC on a
# document with two chapter headings opens the tree with the focus in it;
# Down and Enter send the cursor to a heading, where a typed X lands, and
# ^KS saves it there.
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
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
