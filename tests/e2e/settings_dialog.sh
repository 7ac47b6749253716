#!/usr/bin/env bash
# The settings notebook used by keyboard, as a new user would: in a text
# document ^OO, Ctrl+Tab to the wrap page, "not at all" chosen with the
# arrows, Enter: "morvel.dta" holds the record with profile 1's wrap mode 3.
# Then ^OO again, a change, Esc and No to the question: the file stays.
# Usage: settings_dialog.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

settings="$E2E_DIR/config/morvel/morvel.dta"
doc="$E2E_DIR/work/notes.txt"
e2e_write "$doc" 'start\r\n'
# The first run's notice, the notebook shown twice, No to the close question.
export E2E_MODAL_SCRIPT="1;show;show;7"
e2e_start_editor "$doc"

settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }
# open_notebook: ^OO and the notebook holding the keyboard focus.
open_notebook() {
    e2e_keys ctrl+o o
    notebook=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name '^Morvel settings' | tail -n 1) ||
        e2e_fail "the settings notebook did not appear"
    e2e_poll "the settings notebook did not get the focus" focus_is "$notebook"
}

e2e_poll "morvel.dta was not written on the first run" settings_written
cp "$settings" "$E2E_DIR/first"

open_notebook
e2e_keys ctrl+Tab Down Down Down Return
e2e_poll "the document window did not get the focus back" focus_is "$E2E_WINDOW"
grep -q '^modal: dialog "Morvel settings (dependent on file ext.)" -> 1' "$E2E_PROGRAM_LOG" ||
    e2e_fail "the notebook was not closed with OK"
e2e_wait_for_change "$settings" "$E2E_DIR/first"
settings_written || e2e_fail "morvel.dta is $(stat -c %s "$settings") bytes"
wrap=$(od -An -tx1 -j 4368 -N 4 "$settings" | tr -d ' \n')
[ "$wrap" = 03000000 ] || e2e_fail "profile 1's wrap mode reads $wrap"

cp "$settings" "$E2E_DIR/saved"
open_notebook
# The notebook opens on the page it was left at (wrap); the next one is
# "Save", whose first field is the start choice.
e2e_keys ctrl+Tab Down Escape
e2e_poll "the document window did not get the focus back after Esc" focus_is "$E2E_WINDOW"
grep -q '^modal: .*Do you want to accept the changes?' "$E2E_PROGRAM_LOG" ||
    e2e_fail "Esc after a change did not ask"
sleep 1
cmp -s "$settings" "$E2E_DIR/saved" || e2e_fail "morvel.dta changed although the change was refused"
e2e_expect_running
echo "PASS"
