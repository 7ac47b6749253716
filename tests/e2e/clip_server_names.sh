#!/usr/bin/env bash
# One X server named in several ways (":N", "unix:N", ":N.0") has one
# clipboard, and its /CLIP runs keep one set of turns: the runtime folder
# holds one pair of turn files, the copy of each later run takes the
# clipboard and the copy before it ends, and xclip taking the clipboard
# ends the last one.
# Usage: clip_server_names.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
number=${DISPLAY#:}
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/named[0-9]\.ws" || true; }
no_copy() { [ -z "$(copies)" ]; }
only_copy_of() { [ "$(copies)" = "$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/named$1\.ws" || true)" ]; }

n=0
for display in ":$number" "unix:$number" ":$number.0"; do
    n=$((n + 1))
    e2e_write "named$n.ws" "Named $n\r\n"
    status=0
    DISPLAY=$display timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "named$n.ws" </dev/null >/dev/null \
        2>"$E2E_PROGRAM_LOG" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "/CLIP with DISPLAY=$display ended with status $status"
    [ -n "$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/named$n\.ws" || true)" ] ||
        e2e_fail "no copy serves the clipboard for DISPLAY=$display"
    e2e_wait_until "with DISPLAY=$display the copies of the runs before stay" only_copy_of "$n"
    text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$text" = "Named $n"$'\r' ] || e2e_fail "after the run with DISPLAY=$display the clipboard holds \"$text\""
    turns=$(find "$E2E_DIR/runtime" -maxdepth 1 -name 'morvel-clip-*' | wc -l)
    [ "$turns" -eq 2 ] || e2e_fail "after the run with DISPLAY=$display the runtime folder holds $turns turn files"
done

printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
xclip=$!
e2e_wait_until "a copy stays after xclip took the clipboard" no_copy
wait "$xclip" 2>/dev/null || true
echo "PASS"
