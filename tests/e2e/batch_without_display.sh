#!/usr/bin/env bash
# A new user on a machine without a display converts a WordStar file through
# the project's run.sh: `./run.sh /UTF8TEXT notes.ws notes.txt` writes the
# text without dot lines and print controls in UTF-8 and ends with status 0;
# a missing input ends with a non-zero status and one line on stderr, and so
# does `/CLIP`, whose text no other program could read. No X
# server is started, and nothing may wait for an answer.
# DISPLAY naming a display with no server behind it (as after a closed
# remote session) changes nothing for the conversions; `/CLIP` and a window
# start say in one line that they cannot open it, and end with status 1.
# The line says so when the X platform is named and no display is set, and
# names every display a list of platforms tries. The first run of /CLIP says
# that one line too, nothing about the settings it made.
# Usage: batch_without_display.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
project="$(cd "$(dirname "$0")/../.." && pwd)"
program=$1
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/morvel-e2e.XXXXXX")
E2E_PROGRAM_LOG="$E2E_DIR/stderr"
trap e2e_cleanup EXIT
mkdir -p "$E2E_DIR/home" "$E2E_DIR/config" "$E2E_DIR/runtime" "$E2E_DIR/work"
chmod 700 "$E2E_DIR/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM MORVEL_MODAL_SCRIPT
export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
export MORVEL_PROGRAM="$program"   # run.sh starts this build instead of building its own
limit=${MORVEL_E2E_TIMEOUT:-90}
cd "$E2E_DIR/work"

# A soft return, a page break, a bold word and a u umlaut (ESC, character, FS).
e2e_write notes.ws 'Hello \x8d\nWorld\r\n.PA\r\nA \x02bold\x02 word\r\nM\x1b\x81\x1cller\r\n'
status=0
timeout "$limit" "$project/run.sh" /UTF8TEXT notes.ws notes.txt </dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the conversion ended with status $status"
e2e_expect_bytes notes.txt 'Hello World\r\nA bold word\r\nM\xc3\xbcller\r\n' "notes.txt after /UTF8TEXT"
[ -s "$E2E_DIR/config/morvel/morvel.dta" ] || e2e_fail "the first run wrote no settings"

status=0
timeout "$limit" "$project/run.sh" /UTF8TEXT missing.ws out.txt </dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || e2e_fail "a missing input ended with status $status"
[ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "a missing input said more than one line"
grep -q "missing.ws" "$E2E_PROGRAM_LOG" || e2e_fail "the line does not name the input"
[ ! -e out.txt ] || e2e_fail "a missing input made an output"

# Without a display no other program could ever read the clipboard.
status=0
timeout "$limit" "$project/run.sh" /CLIP notes.ws </dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
[ "$status" -eq 1 ] || e2e_fail "/CLIP without a display ended with status $status"
[ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "/CLIP without a display said more or less than one line"
grep -q "needs a display" "$E2E_PROGRAM_LOG" || e2e_fail "the line does not say that a display is needed"

# The same conversions without a display, as references for the runs below.
for sw in /OEMTEXT /ANSITEXT /UTF8TEXT /HTML; do
    mkdir -p "plain$sw" && cp notes.ws "plain$sw/"
    (cd "plain$sw" && timeout "$limit" "$project/run.sh" "$sw" notes.ws </dev/null 2>"$E2E_PROGRAM_LOG") ||
        e2e_fail "$sw without a display failed"
done

# A display name with no server behind it.
number=399
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
gone=":$number"
for sw in /OEMTEXT /ANSITEXT /UTF8TEXT /HTML; do
    mkdir -p "gone$sw" && cp notes.ws "gone$sw/"
    status=0
    (cd "gone$sw" && DISPLAY=$gone timeout "$limit" "$project/run.sh" "$sw" notes.ws </dev/null 2>"$E2E_PROGRAM_LOG") ||
        status=$?
    [ "$status" -eq 0 ] || e2e_fail "$sw with DISPLAY=$gone ended with status $status"
    [ ! -s "$E2E_PROGRAM_LOG" ] || e2e_fail "$sw with DISPLAY=$gone said something"
    for made in "plain$sw"/*; do
        cmp -s "$made" "gone$sw/${made##*/}" || e2e_fail "$sw with DISPLAY=$gone wrote another ${made##*/}"
    done
done
# One line that names the display, status 1, no core dump (status 134).
for start in "/CLIP notes.ws" "notes.ws"; do
    status=0
    # shellcheck disable=SC2086
    DISPLAY=$gone timeout "$limit" "$project/run.sh" $start </dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
    [ "$status" -eq 1 ] || e2e_fail "morvel $start with DISPLAY=$gone ended with status $status"
    [ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "morvel $start with DISPLAY=$gone said more or less than one line"
    grep -q "^morvel: cannot open the display $gone\b" "$E2E_PROGRAM_LOG" ||
        e2e_fail "morvel $start with DISPLAY=$gone does not say that it cannot open the display"
done
# one_line WHAT EXPECTED COMMAND...: the run ends with status 1 and says
# exactly one line, which starts with EXPECTED.
one_line() {
    local what=$1 expected=$2 status=0
    shift 2
    timeout "$limit" "$@" </dev/null 2>"$E2E_PROGRAM_LOG" || status=$?
    [ "$status" -eq 1 ] || e2e_fail "$what ended with status $status"
    [ "$(wc -l <"$E2E_PROGRAM_LOG")" -eq 1 ] || e2e_fail "$what said more or less than one line"
    local said
    said=$(cat "$E2E_PROGRAM_LOG")
    [[ "$said" == "morvel: $expected"* ]] || e2e_fail "$what does not start its line with \"morvel: $expected\": $said"
}
for start in "/CLIP notes.ws" "notes.ws"; do
    # shellcheck disable=SC2086
    one_line "morvel $start with the X platform and no DISPLAY" "cannot open the display: none is set in DISPLAY:" \
        env QT_QPA_PLATFORM=xcb "$project/run.sh" $start
    # shellcheck disable=SC2086
    one_line "morvel $start with the platforms xcb;wayland" \
        "cannot open the X display $gone or the Wayland display wayland-0:" \
        env DISPLAY="$gone" QT_QPA_PLATFORM="xcb;wayland" "$project/run.sh" $start
done
# A first run: no settings yet.
one_line "the first /CLIP with DISPLAY=$gone" "cannot open the display $gone:" \
    env DISPLAY="$gone" XDG_CONFIG_HOME="$E2E_DIR/first" "$project/run.sh" /CLIP notes.ws
[ -s "$E2E_DIR/first/morvel/morvel.dta" ] || e2e_fail "the first /CLIP wrote no settings"
echo "PASS"
