#!/usr/bin/env bash
# A new user's first start makes the settings file "morvel.dta" (asking for
# the language when no marker file says it) and opens the window where the
# text profile puts it; the next start reads the file and asks nothing.
# Usage: first_run_settings.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# An installation without a language marker file.
rm -f "$E2E_DIR/config/morvel/English.txt"
settings="$E2E_DIR/config/morvel/morvel.dta"
file="$E2E_DIR/work/a.txt"
e2e_write "$file" 'Hello\r\n'

settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }
# The first run's text profile on the 1024x768 screen: 600 wide, half the
# screen high, a quarter of it from the top, centred.
window_placed() {
    local geometry
    geometry=$(xdotool getwindowgeometry "$E2E_WINDOW" 2>/dev/null || true)
    [[ $geometry == *"Position: 212,192"* && $geometry == *"Geometry: 600x384"* ]]
}

e2e_start_editor "$file"
e2e_poll "morvel.dta was not written on the first run" settings_written
grep -q '^modal: .*German language (Deutsche Sprache?)' "$E2E_PROGRAM_LOG" ||
    e2e_fail "the first run did not ask for the language"
e2e_poll "the window did not take the profile's place: $(xdotool getwindowgeometry "$E2E_WINDOW")" window_placed
first=$(od -An -c -N 11 "$settings" | tr -d ' \n')
[ "$first" = '\n1.0Beta1' ] || e2e_fail "unexpected version bytes: $first"

kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""

e2e_start_editor "$file"
if grep -q '^modal:' "$E2E_PROGRAM_LOG"; then
    e2e_fail "the second start asked something: $(grep '^modal:' "$E2E_PROGRAM_LOG" | head -n 3)"
fi
e2e_expect_running
echo "PASS"
