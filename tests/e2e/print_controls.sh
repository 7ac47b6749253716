#!/usr/bin/env bash
# Print controls as a writer puts them in: ^PB around one word (bold) and ^PY
# around another (italics) in a WordStar document, then ^KS. The saved file
# must hold the control bytes 0x02 and 0x19 around the words and nothing else new.
# Usage: print_controls.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/memo.ws"
old="$E2E_DIR/old.ws"
e2e_write "$doc" "Memo\r\n"
cp "$doc" "$old"

e2e_start_editor "$doc"
e2e_keys ctrl+q c                       # end of the text
e2e_keys ctrl+p b
e2e_type "fett"
e2e_keys ctrl+p b
e2e_type " und "
e2e_keys ctrl+p y
e2e_type "schief"
e2e_keys ctrl+p y
e2e_screenshot typed
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" 'Memo\r\n\x02fett\x02 und \x19schief\x19' "memo.ws after ^PB, ^PY and ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
