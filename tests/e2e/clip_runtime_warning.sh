#!/usr/bin/env bash
# Without XDG_RUNTIME_DIR Qt says at every look for the runtime folder that
# it is not set: a /CLIP run says it at most once, puts its text on the
# clipboard with status 0 and keeps its turns in the folder Qt takes
# instead; a copy whose turns another run cannot see (one run with the
# variable, one without) ends all the same when the other's copy takes the
# clipboard, and xclip taking the clipboard ends the last one.
# Usage: clip_runtime_warning.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
mkdir -p "$E2E_DIR/tmp"
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/runtime[0-9]\.ws" || true; }
no_copy() { [ -z "$(copies)" ]; }
only_copy_of() { [ "$(copies)" = "$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/runtime$1\.ws" || true)" ]; }

e2e_write runtime1.ws 'With the runtime folder\r\n'
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP runtime1.ws </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" ||
    e2e_fail "/CLIP with XDG_RUNTIME_DIR failed"

e2e_write runtime2.ws 'Without the runtime folder\r\n'
status=0
env -u XDG_RUNTIME_DIR TMPDIR="$E2E_DIR/tmp" timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP runtime2.ws </dev/null \
    >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
[ "$status" -eq 0 ] || e2e_fail "/CLIP without XDG_RUNTIME_DIR ended with status $status"
said=$(grep -c 'XDG_RUNTIME_DIR' "$E2E_PROGRAM_LOG" || true)
[ "$said" -le 1 ] || e2e_fail "/CLIP without XDG_RUNTIME_DIR said $said times that it is not set"
[ -z "$(grep -v 'XDG_RUNTIME_DIR' "$E2E_PROGRAM_LOG")" ] || e2e_fail "/CLIP without XDG_RUNTIME_DIR said more"
[ -n "$(find "$E2E_DIR/tmp" -name 'morvel-clip-*.turn')" ] || e2e_fail "no turns were kept in Qt's runtime folder"
text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
[ "$text" = $'Without the runtime folder\r' ] || e2e_fail "the clipboard holds \"$text\""
e2e_wait_until "the copy of the run with XDG_RUNTIME_DIR stays" only_copy_of 2

printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
xclip=$!
e2e_wait_until "a copy stays after xclip took the clipboard" no_copy
wait "$xclip" 2>/dev/null || true
echo "PASS"
