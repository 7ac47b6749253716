#!/usr/bin/env bash
# A writer opens a letter with ^KO, picking it in the open dialog, then keeps
# a WordStar copy with ^KA. The copy is written as WordStar writes it, the
# window goes on under the new name, and what is typed next and saved with
# ^KS lands in the copy, never in the letter. The dialogs are answered by
# MORVEL_MODAL_SCRIPT.
# Usage: open_and_save_as.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

work="$E2E_DIR/work"
e2e_write "$work/start.txt" 'start\r\n'
# "Grüße" in the Windows code page.
e2e_write "$work/letter.txt" 'Gr\xfc\xdfe\r\n'
cp "$work/letter.txt" "$E2E_DIR/letter.old"

# wait_for_log PATTERN WHAT: polls the program's log for a line.
wait_for_log() {
    local waited=0
    until grep -q -- "$1" "$E2E_PROGRAM_LOG"; do
        e2e_expect_running
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$2 did not happen within ${E2E_LIMIT}s"
    done
}

# The first answer is the notice of a first run, that the settings are new.
E2E_MODAL_SCRIPT="1;file:$work/letter.txt;file:$work/letter.ws"
e2e_start_editor "$work/start.txt"

e2e_keys ctrl+k o
wait_for_log '^modal: open "open text file"' "the open dialog"
# The window shows the letter now.
waited=0
until xdotool getwindowname "$E2E_WINDOW" | grep -q 'letter\.txt'; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "the letter was not opened (title: $(xdotool getwindowname "$E2E_WINDOW"))"
done

e2e_keys ctrl+k a
waited=0
until [ -s "$work/letter.ws" ]; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "letter.ws was not written within ${E2E_LIMIT}s"
done
grep -q '^modal: save "Save file with a new name"' "$E2E_PROGRAM_LOG" || e2e_fail "no Save As dialog was asked"
e2e_expect_bytes "$work/letter.ws" 'Gr\x1b\x81\x1c\x1b\xe1\x1ce\r\n' "letter.ws after ^KA"

waited=0
until xdotool getwindowname "$E2E_WINDOW" | grep -q 'letter\.ws'; do
    e2e_expect_running
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "the copy was not reopened (title: $(xdotool getwindowname "$E2E_WINDOW"))"
done
e2e_screenshot reopened

cp "$work/letter.ws" "$E2E_DIR/copy.old"
e2e_keys ctrl+q c
e2e_type "Ende"
e2e_keys ctrl+k s
e2e_wait_for_change "$work/letter.ws" "$E2E_DIR/copy.old"
e2e_expect_bytes "$work/letter.ws" 'Gr\x1b\x81\x1c\x1b\xe1\x1ce\r\nEnde' "letter.ws after typing and ^KS"
cmp -s "$work/letter.txt" "$E2E_DIR/letter.old" || e2e_fail "letter.txt was changed"
e2e_expect_running
echo "PASS"
