#!/usr/bin/env bash
# A turn file left empty (a copy ended between emptying and writing it) or
# holding what no turn is does not stop the /CLIP runs after it: the next
# run repairs it and puts its text on the clipboard with status 0, its copy
# stays, the one before ends, and xclip taking the clipboard ends the last.
# Usage: clip_damaged_turns.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/damaged[0-9]\.ws" || true; }
no_copy() { [ -z "$(copies)" ]; }
only_copy_of() { [ "$(copies)" = "$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/damaged$1\.ws" || true)" ]; }

# clip N: /CLIP damaged$N.ws ends with status 0, its text is on the
# clipboard and its copy is the only one.
clip() {
    local status=0 text
    e2e_write "damaged$1.ws" "Damaged $1\r\n"
    timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "damaged$1.ws" </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "/CLIP damaged$1.ws ($2) ended with status $status"
    text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$text" = "Damaged $1"$'\r' ] || e2e_fail "after /CLIP damaged$1.ws ($2) the clipboard holds \"$text\""
    e2e_wait_until "after /CLIP damaged$1.ws ($2) not only its copy stays" only_copy_of "$1"
}

clip 1 "the first run"
clip 2 "the second run"
drawn=$(find "$E2E_DIR/runtime" -maxdepth 1 -name 'morvel-clip-*.turn')
[ -n "$drawn" ] || e2e_fail "no turn file was written"
: >"$drawn"
clip 3 "the drawn turns emptied"
printf '%s\n' -1 >"$drawn"
clip 4 "the drawn turns holding -1"
printf 'x' >"${drawn%.turn}.lock"
clip 5 "the taken turn damaged"

printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
xclip=$!
e2e_wait_until "a copy stays after xclip took the clipboard" no_copy
wait "$xclip" 2>/dev/null || true
echo "PASS"
