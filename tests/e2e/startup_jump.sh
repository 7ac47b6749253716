#!/usr/bin/env bash
# The start-up line's jump: "/PAR:3" puts the cursor at the start of the
# third paragraph, so a letter typed at once lands there; "/PAGE:2" needs the
# formatter, and without one the cursor stays at the start of the text.
# Usage: startup_jump.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

file="$E2E_DIR/work/doc.ws"
old="$E2E_DIR/old.ws"
text='.PL 66\r\nOne.\r\n\r\nTwo.\r\n\r\nThree here.\r\n\r\nFour.\r\n'
e2e_write "$file" "$text"
cp "$file" "$old"

# wait_for_caption PATTERN WHAT: polls the window title for a glob pattern.
wait_for_caption() {
    local waited=0 title=""
    while :; do
        title=$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null || true)
        case "$title" in $1) break ;; esac
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$2: the caption is \"$title\""
        sleep 0.25
        waited=$((waited + 1))
    done
}

e2e_start_editor /PAR:3 "$file"
wait_for_caption "(1,6)*doc.ws*" "after the jump to paragraph 3"
e2e_type "X"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"
e2e_expect_bytes "$file" '.PL 66\r\nOne.\r\n\r\nTwo.\r\n\r\nXThree here.\r\n\r\nFour.\r\n' "doc.ws after /PAR:3"
e2e_expect_no_modal
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true

e2e_write "$file" "$text"
cp "$file" "$old"
e2e_start_editor /PAGE:2 "$file"
wait_for_caption "(1,1)*doc.ws*" "after the start with /PAGE:2"
e2e_type "X"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"
e2e_expect_bytes "$file" 'X.PL 66\r\nOne.\r\n\r\nTwo.\r\n\r\nThree here.\r\n\r\nFour.\r\n' "doc.ws after /PAGE:2"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
