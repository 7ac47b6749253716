#!/usr/bin/env bash
# The undo slider used by keyboard, as a new user would: three typed words,
# ^OU, Home (all undone) and Enter. The editor paints again afterwards (the
# next typed key changes the window's picture) and ^KS saves the first text
# with only that key added.
# Usage: undo_slider.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
command -v xwd >/dev/null 2>&1 || { echo "SKIP: xwd is not installed" >&2; exit "$E2E_SKIP"; }

doc="$E2E_DIR/work/notes.txt"
e2e_write "$doc" 'start\r\n'
cp "$doc" "$E2E_DIR/before"
# The first run's notice, then the undo slider shown for real.
export E2E_MODAL_SCRIPT="1;show"
e2e_start_editor "$doc"

e2e_type "one two three "
e2e_keys ctrl+o u
slider=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name '^Undo$' | tail -n 1) ||
    e2e_fail "the undo slider did not appear"
e2e_wait_for_focus "$slider" "the undo slider"
e2e_keys Home Return
e2e_wait_for_focus "$E2E_WINDOW" "the document window"
grep -q '^modal: dialog "Undo" -> 1' "$E2E_PROGRAM_LOG" || e2e_fail "the slider was not closed with OK"

# The picture once the undo is painted, then after one more key.
sleep 1
xwd -id "$E2E_WINDOW" -silent >"$E2E_DIR/before.xwd"
e2e_type Z
waited=0
while xwd -id "$E2E_WINDOW" -silent >"$E2E_DIR/after.xwd" && cmp -s "$E2E_DIR/before.xwd" "$E2E_DIR/after.xwd"; do
    sleep 0.25
    waited=$((waited + 1))
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "the typed key was never painted"
done
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$E2E_DIR/before"
e2e_expect_bytes "$doc" 'Zstart\r\n' "the saved text is not the first text with the key added"
e2e_expect_running
echo "PASS"
