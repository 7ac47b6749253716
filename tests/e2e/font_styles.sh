#!/usr/bin/env bash
# A WordStar document with ^B, ^S and ^Y around words, opened as a user
# would: the bold line has more ink than the plain one, the underlined one a
# line of ink under its letters, and the italic one leans. Read from a
# picture of the window, line by line of text.
# Usage: font_styles.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

doc="$E2E_DIR/work/styles.ws"
word=MMMMMMMMMMMM
e2e_write "$doc" "$word\r\n\002$word\002\r\n\023$word\023\r\n\031$word\031\r\n"

e2e_start_editor "$doc"
shot="$E2E_DIR/window.xwd"

# The last four bands of dark pixel rows are the four lines of the text (the
# menu bar lies above them); a band may have a gap of a few rows (the line
# under the letters). For each line: its dark pixels, whether one pixel row
# holds a long dark run, and how far its right edge leans.
measure() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
shot = Shot(sys.argv[1])
# Right of the first cells (the caret, the toggles) and left of the scroll
# bar and the line-type column.
left, width = 40, shot.width * 3 // 4
dark = [[x >= left and max(shot.pixel(x, y)) < 110 for x in range(width)] for y in range(shot.height)]
inked = [any(row) for row in dark]
bands, start, gap = [], None, 0
for y, has in enumerate(inked + [False] * 5):
    if has:
        if start is None:
            start = y
        gap, end = 0, y
    elif start is not None:
        gap += 1
        if gap > 3:
            bands.append((start, end))
            start = None
if len(bands) < 4:
    print('bands', len(bands))
    sys.exit(0)
out = []
for top, bottom in bands[-4:]:
    count = sum(sum(dark[y]) for y in range(top, bottom + 1))
    longest = 0
    for y in range(top, bottom + 1):
        run = 0
        for d in dark[y]:
            run = run + 1 if d else 0
            longest = max(longest, run)
    # The right edge of the line's dark pixels, row by row: upright
    # letters keep it, leaning ones have it further right at the top.
    edges = [max(x for x in range(width) if dark[y][x]) for y in range(top, bottom + 1) if any(dark[y])]
    half = len(edges) // 2
    lean = sum(edges[:half]) / max(half, 1) - sum(edges[half:]) / max(len(edges) - half, 1)
    out.append((count, longest, lean))
print(' '.join('%d:%d:%.2f' % o for o in out))
PY
}

verdict() {
    python3 - "$1" <<'PY'
import sys
lines = sys.argv[1].split()
if len(lines) != 4 or ':' not in lines[0]:
    sys.exit(1)
(plain, plainRun, plainLean), (bold, _, _), (_, underRun, _), (_, _, italicLean) = [
    (int(a), int(b), float(c)) for a, b, c in (l.split(':') for l in lines)]
ok = bold > 1.3 * plain and underRun > 3 * max(plainRun, 1) and italicLean > plainLean + 0.5
sys.exit(0 if ok else 1)
PY
}

# Polled: the first paint may come a moment after mapping.
waited=0
lines=""
until verdict "$lines"; do
    e2e_expect_running
    [ "$waited" -lt $((E2E_LIMIT * 2)) ] || e2e_fail "the styles are not shown (plain, bold, underlined, italic: $lines)"
    sleep 0.5
    waited=$((waited + 1))
    lines=$(measure) || lines=""
done
echo "lines (dark pixels:longest dark run:lean): $lines" >&2
e2e_screenshot styles
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
