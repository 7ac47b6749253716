#!/usr/bin/env bash
# A file whose name is no UTF-8 (Latin-1 "größe.txt"): the program opens that
# very file, and ^KS writes it, not a file named with replacement characters.
# Usage: non_utf8_name.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

name=$(printf 'gr\xfc\xdfe.txt')
file="$E2E_DIR/work/$name"
old="$E2E_DIR/old.txt"
e2e_write "$file" 'x\r\n'
cp "$file" "$old"

e2e_start_editor "$name"
e2e_type "A"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"

e2e_expect_bytes "$file" 'Ax\r\n' "the file after ^KS"
others=$(cd "$E2E_DIR/work" && ls -A | grep -v -x -F -e "$name" -e "$(printf 'gr\xfc\xdfe.BAK')" || true)
[ -z "$others" ] || e2e_fail "files made beside it: $others"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
