#!/usr/bin/env bash
# Block moves under real keys: lines 3 to the end marked with ^KB/^KK (the
# block ends on the last line), moved with ^KV to the top of the text, more
# typed at the end of the text, saved with ^KS.
# Usage: move_block.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

file="$E2E_DIR/work/list.txt"
old="$E2E_DIR/old.txt"
e2e_write "$file" 'one\r\ntwo\r\nthree\r\nfour\r\n'
cp "$file" "$old"

e2e_start_editor "$file"
e2e_keys ctrl+x ctrl+x ctrl+k b          # line 3, column 1
e2e_keys ctrl+q c ctrl+k k               # to the end of the text
e2e_keys ctrl+q r ctrl+k v               # moved to the top
e2e_keys ctrl+q c                        # the end of the text is still the end
e2e_type "five"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"

e2e_expect_bytes "$file" 'three\r\nfour\r\none\r\ntwo\r\nfive' "list.txt after ^KV and ^KS"
[ ! -e "$E2E_DIR/work/list.BAK" ] || e2e_fail "a list.BAK was made though the settings ask for none"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
