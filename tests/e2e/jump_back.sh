#!/usr/bin/env bash
# ^QP after ^QC brings the cursor back to where it was: a letter typed then
# lands at the old place, not at the end of the text.
# Usage: jump_back.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

file="$E2E_DIR/work/list.txt"
old="$E2E_DIR/old.txt"
e2e_write "$file" 'one\r\ntwo\r\nthree\r\n'
cp "$file" "$old"

e2e_start_editor "$file"
e2e_keys ctrl+x ctrl+d                  # line 2, column 2
e2e_keys ctrl+q c                       # the end of the text
e2e_keys ctrl+q p                       # back again
e2e_type "X"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"

e2e_expect_bytes "$file" 'one\r\ntXwo\r\nthree\r\n' "list.txt after ^QC, ^QP and typing"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
