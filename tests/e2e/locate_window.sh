#!/usr/bin/env bash
# The locate window, as a new user would use it: ^OF opens it with the focus
# in its field; a word that occurs nowhere turns the field light red, and a
# word of the text turns it white again (read from the window's pixels).
# Usage: locate_window.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

doc="$E2E_DIR/work/notes.txt"
e2e_write "$doc" 'The fox jumps.\r\n'
e2e_start_editor "$doc"

e2e_keys ctrl+o f
locate=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name '^locate string$' | tail -n 1) ||
    e2e_fail "the locate window did not appear"
e2e_wait_for_focus "$locate" "the locate window"

# How many pixels of the locate window are light red.
light_red() {
    xwd -id "$locate" -silent >"$E2E_DIR/locate.xwd" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$E2E_DIR/locate.xwd" <<'PY'
import sys
from xwd_shot import Shot
print(sum(1 for rgb in Shot(sys.argv[1]).pixels() if rgb == (0xFF, 0xBF, 0xBF)))
PY
}

# wait_for_red MIN MAX WHAT: polls until the count of light red pixels lies
# within MIN..MAX.
wait_for_red() {
    local waited=0 count
    while :; do
        count=$(light_red) || count=-1
        [ "$count" -ge "$1" ] && [ "$count" -le "$2" ] && break
        e2e_expect_running
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$3 (light red pixels: $count)"
    done
}

wait_for_red 0 0 "the field is not white at the start"
e2e_type zebra
wait_for_red 500 1000000 "a word that occurs nowhere did not turn the field light red"
e2e_screenshot not-found
e2e_keys ctrl+a
e2e_type fox
wait_for_red 0 0 "a word of the text did not turn the field white again"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
