#!/usr/bin/env bash
# A name that does not exist yet starts a new document under it: typed text
# saved with ^KS creates exactly that file, with no question and no .BAK.
# Usage: new_document.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

file="$E2E_DIR/work/chapter.txt"

e2e_start_editor "$file"
e2e_type "Chapter one"
e2e_keys Return Return
e2e_type "It was late."
e2e_keys ctrl+k s
# No file yet reads as empty, so any content at all is the change.
waited=0
until [ -s "$file" ]; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$file was not created within ${E2E_LIMIT}s"
done

e2e_expect_bytes "$file" 'Chapter one\r\n\r\nIt was late.' "chapter.txt after ^KS"
[ ! -e "$E2E_DIR/work/chapter.BAK" ] || e2e_fail "a .BAK was made of a file that did not exist"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
