#!/usr/bin/env bash
# A WordStar document opened as a user would: a paragraph broken by soft
# returns, soft spaces and an escaped umlaut. A word typed at the end of the
# text and ^KS: the file must be the old one with nothing but that word added.
# (Read as plain text, the LF after each soft return would come back as CR LF.)
# Usage: save_wordstar.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/letter.ws"
old="$E2E_DIR/old.ws"
paragraph='Wort00 Wort01 Wort02 Wort03 Wort04 Wort05 Wort06 Wort07 Wort08 Wort09 Wort10 \x8d\nWort11 Wort12 Wort13.\r\n'
e2e_write "$doc" "Brief\r\n${paragraph}\xa0\xa0Gr\x1b\x81\x1cn\r\n\r\n"
cp "$doc" "$old"

e2e_start_editor "$doc"
e2e_keys ctrl+q c                       # end of the text
e2e_type "Ende"
e2e_screenshot typed
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"

e2e_expect_bytes "$doc" "Brief\r\n${paragraph}\xa0\xa0Gr\x1b\x81\x1cn\r\n\r\nEnde" "letter.ws after ^KS"
# Byte for byte the old file, then the word.
differences=$( (cmp -l "$old" "$doc" 2>/dev/null || true) | wc -l)
[ "$differences" -eq 0 ] || e2e_fail "letter.ws differs from the old file in $differences bytes"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
