#!/usr/bin/env bash
# `morvel /CLIP file` on a display that has stopped answering (its X server
# paused, as a frozen remote session is) still ends: after its half minute of
# waiting for the background copy it says in one line that the copy did not
# take the clipboard in time, with status 1. The server is paused before the
# run, so that whatever the program asks of it is never answered. Four more
# runs while it is paused, one after the other: once it answers again, the
# clipboard holds the last run's text, one copy stays to serve it and the
# others end, and another program that takes the clipboard ends that one too.
# Usage: clip_paused_display.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
for n in 1 2 3 4 5; do
    e2e_write "clip$n.ws" "Run $n: a \x02bold\x02 word\r\n"
done

# The copies of this check are known by their input, in this check's own folder.
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/clip[0-9]\.ws" || true; }
count_copies() { copies | wc -l; }

# The server goes on before anything else: a paused server ignores the end
# it is sent, and a picture of the screen would wait for it.
resume_display() {
    kill -CONT "$E2E_XVFB_PID" 2>/dev/null || true
}
paused_cleanup() {
    local status=$? copy
    set +e   # the end goes on whatever fails on the way
    resume_display
    for copy in $(copies); do
        kill "$copy" 2>/dev/null || true
    done
    (exit "$status")   # e2e_cleanup ends with the check's status
    e2e_cleanup
}
trap paused_cleanup EXIT

# The first run's notice about the new settings file comes from a run before.
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /UTF8TEXT clip1.ws clip.txt </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" ||
    e2e_fail "the first run failed"

kill -STOP "$E2E_XVFB_PID"
status=0
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP clip1.ws </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?

# Each further run starts once the copy of the one before is there, so that
# the order in which they started is known. A failure waits for no picture
# of the paused screen.
starters=()
for n in 2 3 4 5; do
    timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "clip$n.ws" </dev/null >/dev/null 2>"$E2E_DIR/clip$n.log" &
    starters+=($!)
    waited=0
    until [ "$(count_copies)" -ge "$n" ]; do
        sleep 0.25
        waited=$((waited + 1))
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || { resume_display; e2e_fail "the copy of run $n did not start"; }
    done
done
resume_display

[ "$status" -ne 124 ] || e2e_fail "/CLIP on a paused display was still running after ${E2E_LIMIT}s"
[ "$status" -eq 1 ] || e2e_fail "/CLIP on a paused display ended with status $status"
[ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "/CLIP on a paused display said more or less than one line"
grep -q "^morvel: the copy that keeps the text on the clipboard did not take it in time$" "$E2E_PROGRAM_LOG" ||
    e2e_fail "/CLIP on a paused display does not say that the copy did not take the clipboard in time"

for starter in "${starters[@]}"; do
    wait "$starter" || true
done
one_copy() { [ "$(count_copies)" -eq 1 ]; }
e2e_wait_until "after the display answered again, not exactly one of the five copies stays" one_copy
text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
[ "$text" = "Run 5: a bold word"$'\r' ] || e2e_fail "after five runs the clipboard holds \"$text\""
printf 'other' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
taker=$!
no_copy() { [ "$(count_copies)" -eq 0 ]; }
e2e_wait_until "a copy stays after another program took the clipboard" no_copy
wait $taker 2>/dev/null || true
echo "PASS"
