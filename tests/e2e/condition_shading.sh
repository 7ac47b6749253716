#!/usr/bin/env bash
# A document with nested .IF sections and a .DF name, opened as a user
# would: the lines of each conditional section are shaded, deeper sections
# darker, and the lines outside stay on the plain background. Read from a
# screenshot of the window, row by row down one column of pixels.
# Usage: condition_shading.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
for tool in xwd convert python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed" >&2; exit "$E2E_SKIP"; }
done

file="$E2E_DIR/work/conditions.txt"
e2e_write "$file" '.DF SHOWN\r\nplain text\r\n.IF SHOWN\r\nshown, depth one\r\n.IF HIDDEN\r\nhidden, depth two\r\n.EN\r\nafter the inner section\r\n.EN\r\nplain again\r\n'

e2e_start_editor "$file"
# The window's first paint may come a moment after it is mapped.
sleep 1
e2e_screenshot shading
shot="$E2E_DIR/window.txt"
xwd -id "$E2E_WINDOW" -silent | convert xwd:- txt:- >"$shot" || e2e_fail "no picture of the window"

# Runs of one colour down the middle column, at least 4 pixels high, in order.
runs=$(python3 - "$shot" <<'PY'
import re, sys
pixels = {}
width = 0
for line in open(sys.argv[1]):
    m = re.match(r'(\d+),(\d+): \((\d+),(\d+),(\d+)', line)
    if m:
        x, y = int(m.group(1)), int(m.group(2))
        width = max(width, x + 1)
        pixels[(x, y)] = '%02X%02X%02X' % tuple(int(v) for v in m.group(3, 4, 5))
x = width // 2
column = [pixels[(x, y)] for y in range(0, max(k[1] for k in pixels) + 1) if (x, y) in pixels]
runs, last, count = [], None, 0
for c in column + [None]:
    if c == last:
        count += 1
        continue
    if last is not None and count >= 4 and (not runs or runs[-1] != last):
        runs.append(last)
    last, count = c, 1
print(' '.join(runs))
PY
)
echo "colour runs: $runs" >&2
# Plain, then depth one (a fifth towards black), depth two, depth one, plain.
case " $runs " in
    *" FFFFFF CCCCCC 999999 CCCCCC FFFFFF "*) ;;
    *) e2e_fail "the conditional sections are not shaded as expected: $runs" ;;
esac
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
