#!/usr/bin/env bash
# `morvel /CLIP file` on a display that has stopped answering (its X server
# paused, as a frozen remote session is) still ends: after its half minute of
# waiting for the background copy it says in one line that the copy did not
# take the clipboard in time, with status 1. The server is paused before the
# run, so that whatever the program asks of it is never answered.
# Usage: clip_paused_display.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
e2e_write clip.ws 'A \x02bold\x02 word\r\n'

# The copies of this check are known by their input, in this check's own folder.
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/clip\.ws" || true; }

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
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /UTF8TEXT clip.ws clip.txt </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" ||
    e2e_fail "the first run failed"

kill -STOP "$E2E_XVFB_PID"
status=0
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP clip.ws </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
resume_display
[ "$status" -ne 124 ] || e2e_fail "/CLIP on a paused display was still running after ${E2E_LIMIT}s"
[ "$status" -eq 1 ] || e2e_fail "/CLIP on a paused display ended with status $status"
[ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "/CLIP on a paused display said more or less than one line"
grep -q "^morvel: the copy that keeps the text on the clipboard did not take it in time$" "$E2E_PROGRAM_LOG" ||
    e2e_fail "/CLIP on a paused display does not say that the copy did not take the clipboard in time"
echo "PASS"
