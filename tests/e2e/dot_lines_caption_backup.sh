#!/usr/bin/env bash
# A WordStar document with dot commands, opened as a new user would: the dot
# commands, their values and the comment line show in their colours (read
# from the window's pixels); the caption shows the pending prefix after ^K
# and the cursor position after a move; and after typing and a pause the
# backup copy beside the document holds the typed text (the backup delay is
# shortened through MORVEL_BACKUP_AFTER).
# Usage: dot_lines_caption_backup.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

doc="$E2E_DIR/work/chapter.ws"
e2e_write "$doc" '.. notes for the editor\r\n.PL 66\r\n.MT 3\r\nThe story begins here.\r\n'
export MORVEL_BACKUP_AFTER=1
e2e_start_editor "$doc"
shot="$E2E_DIR/window.xwd"

# How many pixels of the window are drawn in each of the given colours
# (RRGGBB). Letters are smoothed into the background, and the smaller the
# font the fewer pixels keep the pure colour: a pixel counts for a colour
# when it lies on the way from the background (the window's commonest
# colour) to that colour, at least half-way, so the figures hold for any
# font size.
colour_counts() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" "$@" <<'PY'
import collections, sys
from xwd_shot import Shot
seen = collections.Counter(Shot(sys.argv[1]).pixels())
background = seen.most_common(1)[0][0]
def toward(pixel, colour):
    d = [c - b for c, b in zip(colour, background)]
    p = [c - b for c, b in zip(pixel, background)]
    length = sum(x * x for x in d)
    if length == 0:
        return False
    t = sum(a * b for a, b in zip(p, d)) / length
    off = sum((a - t * b) ** 2 for a, b in zip(p, d)) ** 0.5
    return t >= 0.5 and off <= 40
names = sys.argv[2:]
targets = [tuple(int(n[i:i + 2], 16) for i in (0, 2, 4)) for n in names]
counts = [0] * len(names)
for pixel, n in seen.items():
    for i, colour in enumerate(targets):
        if toward(pixel, colour):
            counts[i] += n
print(' '.join('%s=%d' % (c, k) for c, k in zip(names, counts)))
PY
}

# Dot command letters red, their values dark red, the comment magenta.
waited=0
counts=""
until [ -n "$counts" ] && ! echo "$counts" | grep -q '=0\b'; do
    e2e_expect_running
    [ "$waited" -lt $((E2E_LIMIT * 2)) ] || e2e_fail "the dot lines are not coloured: $counts"
    sleep 0.5
    waited=$((waited + 1))
    counts=$(colour_counts FF0000 800000 FF00FF) || counts=""
done
echo "colour counts: $counts" >&2
e2e_screenshot colours

# wait_for_caption PATTERN WHAT: polls the window title for a glob pattern.
wait_for_caption() {
    local waited=0 title=""
    while :; do
        title=$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null || true)
        case "$title" in $1) break ;; esac
        [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "$2: the caption is \"$title\""
        sleep 0.25
        waited=$((waited + 1))
    done
    echo "caption: $title" >&2
}

e2e_keys ctrl+k
wait_for_caption "*-K...*" "after ^K"
e2e_keys h                               # ^KH: nothing marked, nothing changes
e2e_keys ctrl+x ctrl+x ctrl+x ctrl+d ctrl+d
wait_for_caption "(3,4)*chapter.ws*" "after moving down three lines and right twice"

e2e_keys ctrl+q c
e2e_type " Then night fell."
backup="$E2E_DIR/work/temp_bk.txt"
waited=0
until [ -f "$backup" ] && grep -q "Then night fell." "$backup"; do
    e2e_expect_running
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || e2e_fail "no backup copy with the typed text in $backup"
    sleep 0.25
    waited=$((waited + 1))
done
# ^QC went to the empty last line: the copy is the whole text as typed.
e2e_expect_bytes "$backup" '.. notes for the editor\r\n.PL 66\r\n.MT 3\r\nThe story begins here.\r\n Then night fell.' \
    "the backup copy"
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
