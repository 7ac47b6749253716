#!/usr/bin/env bash
# A function-key macro as a user keeps it: the file "Shift-F3.txt" in the
# "f-macros" folder of the user's settings, a title line and one keystroke
# value per line (CR LF line ends, as a file copied from elsewhere has).
# Shift+F3 plays it into a plain text; ^KS writes the result.
# Usage: function_key_macro.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

mkdir -p "$E2E_DIR/config/morvel/f-macros"
e2e_write "$E2E_DIR/config/morvel/f-macros/Shift-F3.txt" 'Greeting\r\n72\r\n105\r\n100013\r\n'
doc="$E2E_DIR/work/note.txt"
old="$E2E_DIR/old.txt"
e2e_write "$doc" "Text"
cp "$doc" "$old"

e2e_start_editor "$doc"
e2e_keys shift+F3
e2e_screenshot played
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" 'Hi\r\nText' "note.txt after Shift+F3 and ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
