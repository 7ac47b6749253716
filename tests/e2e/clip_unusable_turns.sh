#!/usr/bin/env bash
# /CLIP runs whose turn files cannot be used (links planted at their names,
# a runtime folder that cannot be written, none at all) take the clipboard
# as their copies come, and every copy that does not own the clipboard
# ends: of eight runs started together one copy stays, serving the text of
# its run, which ended with status 0; xclip taking the clipboard ends that
# one too. A planted link leads no write elsewhere.
# Usage: clip_unusable_turns.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
command -v xclip >/dev/null 2>&1 || { echo "SKIP: xclip is not installed (scripts/ensure-deps.sh installs it)" >&2; exit "$E2E_SKIP"; }
e2e_setup "$1"
e2e_batch_env
cd "$E2E_DIR/work"
runs=8
copies() { pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/unusable[0-9]\.ws" || true; }
one_copy() { [ "$(copies | wc -l)" -eq 1 ]; }
no_copy() { [ -z "$(copies)" ]; }
for n in $(seq "$runs"); do
    e2e_write "unusable$n.ws" "Unusable $n\r\n"
done

# A folder that not even root can write into is immutable; the check gives
# it back before the temporary folder goes.
readonly_dir="$E2E_DIR/readonly"
unusable_cleanup() {
    local status=$?
    set +e
    chattr -i "$readonly_dir" 2>/dev/null
    (exit "$status")
    e2e_cleanup
}
trap unusable_cleanup EXIT

# together WHAT ENV...: eight /CLIP runs started together with the
# environment changed so; one copy stays, of a run that ended with status 0
# and whose text is on the clipboard; after xclip took it, none stays.
together() {
    local what=$1 starters=() statuses=() n status kept text
    shift
    for n in $(seq "$runs"); do
        env "$@" timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP "unusable$n.ws" </dev/null >/dev/null \
            2>"$E2E_DIR/unusable$n.log" &
        starters+=($!)
    done
    for n in $(seq "$runs"); do
        status=0
        wait "${starters[$((n - 1))]}" || status=$?
        statuses+=("$status")
    done
    e2e_wait_until "$what: not exactly one of $runs copies stays" one_copy
    kept=$(copies)
    n=$(tr '\0' ' ' </proc/"$kept"/cmdline | sed -n 's/.*unusable\([0-9]\)\.ws.*/\1/p')
    [ -n "$n" ] || e2e_fail "$what: the copy that stays serves no known file"
    text=$(timeout 10 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$text" = "Unusable $n"$'\r' ] || e2e_fail "$what: the copy of run $n stays, the clipboard holds \"$text\""
    [ "${statuses[$((n - 1))]}" -eq 0 ] || e2e_fail "$what: run $n, whose copy stays, ended with ${statuses[$((n - 1))]}"
    printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
    local xclip=$!
    e2e_wait_until "$what: a copy stays after xclip took the clipboard" no_copy
    wait "$xclip" 2>/dev/null || true
}

# Links at the names of the turn files, made by a run before.
e2e_write first.ws 'First\r\n'
timeout "$E2E_LIMIT" "$E2E_PROGRAM" /CLIP first.ws </dev/null >/dev/null 2>"$E2E_PROGRAM_LOG" ||
    e2e_fail "the first /CLIP run failed"
printf 'xclip' | timeout 10 xclip -selection clipboard -i -loops 1 >/dev/null 2>&1 &
first_gone() { [ -z "$(pgrep -f -- "/CLIP .*${E2E_DIR##*/}/work/first\.ws" || true)" ]; }
e2e_wait_until "the first copy stays after xclip took the clipboard" first_gone
mkdir "$E2E_DIR/elsewhere"
planted=0
for turns in "$E2E_DIR"/runtime/morvel-clip-*; do
    target="$E2E_DIR/elsewhere/${turns##*.}"
    printf 'elsewhere\n' >"$target"
    ln -sf "$target" "$turns"
    planted=$((planted + 1))
done
[ "$planted" -eq 2 ] || e2e_fail "the first run left $planted turn files"
together "links at the turn files' names"
for target in "$E2E_DIR"/elsewhere/*; do
    [ "$(cat "$target")" = elsewhere ] || e2e_fail "a write went through the link to $target"
done

# No runtime folder, and none where Qt looks instead.
: >"$E2E_DIR/plain"
together "no runtime folder" XDG_RUNTIME_DIR="$E2E_DIR/plain/runtime" TMPDIR="$E2E_DIR/plain"

# A runtime folder that cannot be written (immutable for root, which
# writes anywhere else; a folder of another mode Qt would not take).
mkdir -m 700 "$readonly_dir"
if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$readonly_dir" 2>/dev/null || true
else
    chmod 500 "$readonly_dir"
fi
if touch "$readonly_dir/probe" 2>/dev/null; then
    echo "note: no folder that cannot be written could be made here; that part is left out" >&2
else
    together "a runtime folder that cannot be written" XDG_RUNTIME_DIR="$readonly_dir" TMPDIR="$E2E_DIR/plain"
fi
echo "PASS"
