#!/usr/bin/env bash
# Two lines deleted with ^Y come back with ^U, one ^U each, further down:
# the newest deletion first, each above the cursor line, so they stand in
# their old order again; ^KS saves exactly that.
# Usage: delete_buffer.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/lines.txt"
old="$E2E_DIR/old.txt"
e2e_write "$doc" 'one\r\ntwo\r\nthree\r\nend'
cp "$doc" "$old"

e2e_start_editor "$doc"
e2e_keys ctrl+y ctrl+y                  # "one" and "two" go
e2e_keys ctrl+x                         # down to "end"
e2e_keys ctrl+u ctrl+u                  # "two", then "one" above it
e2e_screenshot undeleted
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" 'three\r\none\r\ntwo\r\nend' "lines.txt after ^Y ^Y ^X ^U ^U ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
