#!/usr/bin/env bash
# The menus as a new user finds them: in a WordStar document a word is marked
# with ^KB and ^KK, and Alt+P, B (Emphasize, Bold) puts the bold codes around
# it; Alt+O, L, G switches the menus to German, and Alt+V, F (Hervorheben,
# Fett) does the same to another word through the German menus. After each
# ^KS the file must hold exactly those bytes, and the program still runs.
# Usage: menus.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

doc="$E2E_DIR/work/memo.ws"
old="$E2E_DIR/old.ws"
e2e_write "$doc" "Memo wort\r\n"
cp "$doc" "$old"

# wait_for_menus_closed: polls until no menu of the program is on the
# screen. A key sent while a chosen menu still closes goes to the menu and
# is lost, which a busy machine makes likely.
wait_for_menus_closed() {
    local waited=0
    while [ "$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l)" -gt 1 ]; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 5)) ] || e2e_fail "a menu stayed open after its item was chosen"
    done
}

e2e_start_editor "$doc"
e2e_keys ctrl+q r                       # start of the text
e2e_keys ctrl+k b Right Right Right Right ctrl+k k
e2e_keys alt+p
e2e_screenshot emphasize-menu
e2e_keys b
wait_for_menus_closed
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"
e2e_expect_bytes "$doc" '\x02Memo\x02 wort\r\n' "memo.ws after the English Bold item and ^KS"
cp "$doc" "$old"

e2e_keys alt+o l g                      # Options, Language, german
wait_for_menus_closed
e2e_expect_running
e2e_keys ctrl+q s Right Right Right Right Right Right Right
e2e_keys ctrl+k b ctrl+q d ctrl+k k
e2e_keys alt+v
e2e_screenshot hervorheben-menu
e2e_keys f
wait_for_menus_closed
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"
e2e_expect_bytes "$doc" '\x02Memo\x02 \x02wort\x02\r\n' "memo.ws after the German Fett item and ^KS"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
