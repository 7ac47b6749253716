#!/usr/bin/env bash
# A new user's first session: open notes.txt, go to the end of the text, type
# two lines, mark a block, save with ^KS. The file on disk must hold exactly
# the old lines plus the typed ones with CR LF ends. With the settings of a
# first run ("Create BAK files when saving" is off) no notes.BAK is made.
# Usage: save_notes.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

notes="$E2E_DIR/work/notes.txt"
old="$E2E_DIR/old.txt"
e2e_write "$notes" 'Dear editor,\r\nthe draft of chapter one is ready.\r\nRegards\r\n'
cp "$notes" "$old"

e2e_start_editor "$notes"
e2e_keys ctrl+q c                       # end of the text
e2e_type "P.S. Chapter two follows."
e2e_keys Return
e2e_type "Thanks"
e2e_keys ctrl+q r ctrl+k b ctrl+x ctrl+k k  # a block over the first line
e2e_screenshot typed
e2e_keys ctrl+k s
e2e_wait_for_change "$notes" "$old"

e2e_expect_bytes "$notes" \
    'Dear editor,\r\nthe draft of chapter one is ready.\r\nRegards\r\nP.S. Chapter two follows.\r\nThanks' \
    "notes.txt after ^KS"
[ ! -e "$E2E_DIR/work/notes.BAK" ] || e2e_fail "a notes.BAK was made though the settings ask for none"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
