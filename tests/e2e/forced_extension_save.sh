#!/usr/bin/env bash
# "morvel /.ws readme": a WordStar document without the extension that says
# so. The forced extension opens it as WordStar, and ^KS must write it back as
# WordStar too (soft returns, soft spaces and escapes kept), not as plain text.
# Usage: forced_extension_save.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/readme"
old="$E2E_DIR/old"
paragraph='Wort00 Wort01 Wort02 Wort03 Wort04 Wort05 Wort06 Wort07 Wort08 Wort09 Wort10 \x8d\nWort11 Wort12 Wort13.\r\n'
e2e_write "$doc" "\xa0\xa0Gr\x1b\x81\x1c\x1b\xe1\x1ce\r\n${paragraph}"
cp "$doc" "$old"

e2e_start_editor /.ws "$doc"
e2e_type "x"
e2e_keys BackSpace
e2e_keys ctrl+q c                       # end of the text
e2e_type "Ende"
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" "\xa0\xa0Gr\x1b\x81\x1c\x1b\xe1\x1ce\r\n${paragraph}Ende" "readme after ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
