#!/usr/bin/env bash
# A document with nested .IF sections and a .DF name, opened as a user
# would: the lines of each conditional section are shaded, deeper sections
# darker, and the lines outside stay on the plain background. Read from a
# screenshot of the window, row by row down one column of pixels.
# Usage: condition_shading.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

file="$E2E_DIR/work/conditions.txt"
e2e_write "$file" '.DF SHOWN\r\nplain text\r\n.IF SHOWN\r\nshown, depth one\r\n.IF HIDDEN\r\nhidden, depth two\r\n.EN\r\nafter the inner section\r\n.EN\r\nplain again\r\n'

e2e_start_editor "$file"
shot="$E2E_DIR/window.xwd"

# Runs of one colour down the middle column of the window (read from the X
# server's own picture format), at least 4 pixels high, in order from the top.
colour_runs() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
shot = Shot(sys.argv[1])
x = shot.width // 2
runs, last, count = [], None, 0
for c in ['%02X%02X%02X' % shot.pixel(x, y) for y in range(shot.height)] + [None]:
    if c == last:
        count += 1
        continue
    if last is not None and count >= 4 and (not runs or runs[-1] != last):
        runs.append(last)
    last, count = c, 1
print(' '.join(runs))
PY
}

# Plain, then depth one (a fifth of the way to the light scheme's shading
# target, a pale yellow), depth two, depth one again and plain. Polled: the
# first paint may come a moment after mapping.
expected=" FFFFFF FFFFE5 FFFFCC FFFFE5 FFFFFF "
waited=0
runs=""
until case " $runs " in *"$expected"*) true ;; *) false ;; esac; do
    e2e_expect_running
    [ "$waited" -lt $((E2E_LIMIT * 2)) ] || e2e_fail "the conditional sections are not shaded as expected: $runs"
    sleep 0.5
    waited=$((waited + 1))
    runs=$(colour_runs) || runs=""
done
echo "colour runs: $runs" >&2
e2e_screenshot shading
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
