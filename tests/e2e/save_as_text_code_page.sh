#!/usr/bin/env bash
# ^KA from a WordStar document (code page 850) to a .txt name: the text file
# is written in the text type's code page 1252, and the window goes on in it,
# so that an umlaut typed afterwards is saved in the same code page.
# Usage: save_as_text_code_page.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

work="$E2E_DIR/work"
# "Jürgen" as WordStar writes it.
e2e_write "$work/name.ws" 'J\x1b\x81\x1crgen\r\n'
cp "$work/name.ws" "$E2E_DIR/name.old"

# The first answer is the notice of a first run, that the settings are new.
E2E_MODAL_SCRIPT="1;file:$work/name.txt"
e2e_start_editor "$work/name.ws"

e2e_keys ctrl+k a
waited=0
until [ -s "$work/name.txt" ]; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "name.txt was not written within ${E2E_LIMIT}s"
done
e2e_expect_bytes "$work/name.txt" 'J\xfcrgen\r\n' "name.txt after ^KA"

waited=0
until xdotool getwindowname "$E2E_WINDOW" | grep -q 'name\.txt'; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "name.txt was not reopened (title: $(xdotool getwindowname "$E2E_WINDOW"))"
done

cp "$work/name.txt" "$E2E_DIR/text.old"
e2e_keys ctrl+q c
e2e_type "Müller"
e2e_screenshot typed
e2e_keys ctrl+k s
e2e_wait_for_change "$work/name.txt" "$E2E_DIR/text.old"
e2e_expect_bytes "$work/name.txt" 'J\xfcrgen\r\nM\xfcller' "name.txt after typing and ^KS"
cmp -s "$work/name.ws" "$E2E_DIR/name.old" || e2e_fail "name.ws was changed"
e2e_expect_running
echo "PASS"
