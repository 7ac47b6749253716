#!/usr/bin/env bash
# `morvel /CLIP file` on a desktop ends with status 0 once the text can be
# pasted: a background copy of the program has taken the clipboard and keeps
# it until another program (or a later /CLIP run) takes it, and then ends; of
# runs started together one copy stays. A file whose name is no
# UTF-8 is copied like any other. Without a display the same command says one
# line on stderr and ends with status 1.
# Usage: clip_background.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
# A bold word and a u umlaut (ESC, character, FS).
e2e_write clip.ws 'A \x02bold\x02 M\x1b\x81\x1cller\r\n'

# The background copy is known by its input, in this check's own folder.
servers() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/clip\.ws" || true; }

# clip_now FILE TEXT: /CLIP of FILE ends with status 0, and the clipboard
# holds TEXT as soon as it has ended (read once: the run must not end before
# the copy owns the clipboard).
clip_now() {
    local status=0 text
    timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "$1" </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "/CLIP $1 ended with status $status"
    text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$text" = "$2" ] || e2e_fail "right after /CLIP $1 the clipboard holds \"$text\""
}

clip_now clip.ws $'A bold M\xc3\xbcller\r'
server=$(servers)
[ -n "$server" ] || e2e_fail "no background copy serves the clipboard"

# A name that is no UTF-8 (Latin-1 "café.ws"); its copy takes the clipboard
# from the first, which then ends.
e2e_write "$(printf 'caf\xe9.ws')" 'caf\x1b\x82\x1c\r\n'
clip_now "$(printf 'caf\xe9.ws')" $'caf\xc3\xa9\r'
waited=0
while kill -0 $server 2>/dev/null; do
    waited=$((waited + 1))
    [ "$waited" -lt "$E2E_LIMIT" ] || e2e_fail "the first background copy did not end when the second took the clipboard"
    sleep 1
done
server=$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/caf" || true)
[ -n "$server" ] || e2e_fail "no background copy serves the clipboard for the second file"

# Another program takes the clipboard: the background copy ends.
printf 'other' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
taker=$!
waited=0
while kill -0 $server 2>/dev/null; do
    waited=$((waited + 1))
    [ "$waited" -lt "$E2E_LIMIT" ] || e2e_fail "the background copy did not end when another program took the clipboard"
    sleep 1
done
[ "$(timeout 10 xclip -selection clipboard -o)" = other ] || e2e_fail "the other program's text is not on the clipboard"
wait $taker 2>/dev/null || true

# Four runs started together: one copy stays, serving the text of the run
# whose copy it is, and that run ended with status 0; the other copies end.
# Which of them counts as started last is up to the machine. Another program
# that takes the clipboard then ends the last copy too.
together() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/together[0-9]\.ws" || true; }
one_together() { [ "$(together | wc -l)" -eq 1 ]; }
no_together() { [ -z "$(together)" ]; }
starters=()
for n in 1 2 3 4; do
    e2e_write "together$n.ws" "Together $n\r\n"
done
for n in 1 2 3 4; do
    timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "together$n.ws" </dev/null >/dev/null 2>"$E2E_DIR/together$n.log" &
    starters+=($!)
done
statuses=()
for starter in "${starters[@]}"; do
    status=0
    wait "$starter" || status=$?
    statuses+=("$status")
done
e2e_wait_until "of four /CLIP runs started together, not exactly one copy stays" one_together
kept=$(together)
n=$(tr '\0' ' ' </proc/"$kept"/cmdline | sed -n 's/.*together\([0-9]\)\.ws.*/\1/p')
[ -n "$n" ] || e2e_fail "the copy that stays serves no known file"
text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
[ "$text" = "Together $n"$'\r' ] || e2e_fail "the copy that stays serves together$n.ws, the clipboard holds \"$text\""
[ "${statuses[$((n - 1))]}" -eq 0 ] || e2e_fail "/CLIP together$n.ws ended with status ${statuses[$((n - 1))]}"
printf 'other' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
taker=$!
e2e_wait_until "a copy of the four runs stays after another program took the clipboard" no_together
wait $taker 2>/dev/null || true

# Without a display: one line on stderr and status 1.
status=0
env -u DISPLAY timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP clip.ws </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
[ "$status" -eq 1 ] || e2e_fail "/CLIP without a display ended with status $status"
[ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "/CLIP without a display said more or less than one line"
grep -q "needs a display" "$E2E_PROGRAM_LOG" || e2e_fail "the line does not say that a display is needed"
[ -z "$(servers)" ] || e2e_fail "a background copy started without a display"
echo "PASS"
