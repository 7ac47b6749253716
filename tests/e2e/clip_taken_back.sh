#!/usr/bin/env bash
# Another program that takes the clipboard back at once whenever it loses
# it, as a clipboard manager may, and does so with the very time the /CLIP
# copy took it at: the copy is not told of its loss in a way that it heeds,
# and must end all the same, for it asks the display who owns the
# clipboard. Each run ends with status 0, or 1 and the one line that
# another program took the clipboard; no copy stays while the other program
# owns the clipboard, and none once the other program has ended and xclip
# has taken the clipboard.
# Usage: clip_taken_back.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
rounds=4
for n in $(seq "$rounds"); do
    e2e_write "taken$n.ws" "Taken $n\r\n"
done
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/taken[0-9]\.ws" || true; }
no_copy() { [ -z "$(copies)" ]; }

python3 "$E2E_HERE/clip_taker.py" other >"$E2E_DIR/taker.out" 2>&1 &
taker=$!
taker_ready() { grep -q '^ready$' "$E2E_DIR/taker.out"; }
e2e_wait_until "the other program did not take the clipboard" taker_ready

for n in $(seq "$rounds"); do
    status=0
    log="$E2E_DIR/taken$n.log"
    timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "taken$n.ws" </dev/null >/dev/null 2>"$log" || status=$?
    case $status in
    0) ;;
    1) [ "$(cat "$log")" = "morvel: another program took the clipboard before the text was on it" ] ||
           e2e_fail "/CLIP taken$n.ws ended with status 1 and said: $(cat "$log")" ;;
    *) e2e_fail "/CLIP taken$n.ws ended with status $status" ;;
    esac
    e2e_wait_until "the copy of run $n stays while another program owns the clipboard" no_copy
done
[ "$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)" = other ] ||
    e2e_fail "the other program does not own the clipboard"

kill "$taker"
wait "$taker" 2>/dev/null || true
printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
xclip=$!
e2e_wait_until "a copy stays after xclip took the clipboard" no_copy
wait "$xclip" 2>/dev/null || true
echo "PASS"
