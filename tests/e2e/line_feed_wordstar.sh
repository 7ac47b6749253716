#!/usr/bin/env bash
# A WordStar document whose lines end in LF alone (as on Unix), one with a
# soft return: ^KS keeps every line break and writes them as CR LF, the soft
# return as WordStar's own.
# Usage: line_feed_wordstar.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/unix.ws"
old="$E2E_DIR/old.ws"
paragraph='Wort00 Wort01 Wort02 Wort03 Wort04 Wort05 Wort06 Wort07 Wort08 Wort09 Wort10 \x8d\nWort11 Wort12.'
e2e_write "$doc" "one\ntwo\n\n${paragraph}\nthree\n"
cp "$doc" "$old"

e2e_start_editor "$doc"
e2e_keys ctrl+q c                       # end of the text
e2e_type "Ende"
e2e_screenshot typed
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" "one\r\ntwo\r\n\r\n${paragraph}\r\nthree\r\nEnde" "unix.ws after ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
