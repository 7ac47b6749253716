#!/usr/bin/env bash
# A new user's spell check: a text with one misspelt word. ^QL starts a new
# word list (the question answered Yes), the cursor goes to the second line
# and ^QO learns the words above; the misspelt word alone is then shown in
# the colour of unknown words. ^L from the top goes to it (an X typed there
# and ^KS show where), and ^QO then ^QL write the learned words to
# "dictnary.txt" in the settings folder, in code page 850.
# Usage: spell_check.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_require_tools xwd

file="$E2E_DIR/work/story.txt"
old="$E2E_DIR/old.txt"
e2e_write "$file" 'the quick brown fox\r\njumps over the lazy dog B\xe4r\r\nthe fox jumps ovr the lazy dog\r\n'
cp "$file" "$old"
words="$E2E_DIR/config/morvel/dictnary.txt"
shot="$E2E_DIR/window.xwd"

# The number of pixels of the window (from the X server's own picture
# format) in the colour of unknown words.
marked_cells() {
    xwd -id "$E2E_WINDOW" -silent >"$shot" || return 1
    PYTHONPATH="$E2E_HERE" python3 - "$shot" <<'PY'
import sys
from xwd_shot import Shot
# The colour of unknown words in the light scheme (FFB0B0); under Xvfb its
# cells come out with the three channels rotated from pixel to pixel, so each
# rotation counts.
wanted = {(0xFF, 0xB0, 0xB0), (0xB0, 0xFF, 0xB0), (0xB0, 0xB0, 0xFF)}
print(sum(1 for rgb in Shot(sys.argv[1]).pixels() if rgb in wanted))
PY
}

# wait_marked CONDITION: polls until the count of marked pixels meets it.
wait_marked() {
    local waited=0 count=0
    until count=$(marked_cells) && [ "$count" "$1" "$2" ]; do
        e2e_expect_running
        [ "$waited" -lt "$E2E_LIMIT" ] || e2e_fail "marked pixels: $count, expected $1 $2"
        sleep 0.5
        waited=$((waited + 1))
    done
    echo "$count"
}

# The first answer is the notice of a first run, that the settings are new.
E2E_MODAL_SCRIPT="1;6" e2e_start_editor "$file"
e2e_keys ctrl+q l                  # a new word list: everything is unknown
all=$(wait_marked -gt 0)
e2e_keys ctrl+x ctrl+q o           # learn the first two lines
one=$(wait_marked -lt "$all")
[ "$one" -gt 0 ] || e2e_fail "the misspelt word is not marked"
echo "marked pixels: $all with an empty list, $one after learning" >&2
e2e_screenshot one-unknown-word
e2e_keys ctrl+q r ctrl+l           # to the unknown word
e2e_type "X"
e2e_keys ctrl+k s
e2e_wait_for_change "$file" "$old"
e2e_expect_bytes "$file" \
    'the quick brown fox\r\njumps over the lazy dog B\xe4r\r\nthe fox jumps Xovr the lazy dog\r\n' \
    "the X typed at the unknown word"
e2e_keys ctrl+q o ctrl+q l         # learn the rest, checking off writes the list
printf 'the\nquick\nbrown\nfox\njump\nover\nlazy\ndog\nb\x84r\nxovr\n' | sort >"$E2E_DIR/expected-words"
# The list may be read while it is still being written: it is read again
# until it holds the words or the time is up.
waited=0
while :; do
    e2e_expect_running
    if [ -s "$words" ]; then
        tr -d '\r' <"$words" | sort >"$E2E_DIR/found-words"
        cmp -s "$E2E_DIR/expected-words" "$E2E_DIR/found-words" && break
    fi
    [ "$waited" -lt $((E2E_LIMIT * 4)) ] || break
    sleep 0.25
    waited=$((waited + 1))
done
[ -s "$words" ] || e2e_fail "no word list was written"
if ! cmp -s "$E2E_DIR/expected-words" "$E2E_DIR/found-words"; then
    echo "found:" >&2; od -c "$words" >&2
    e2e_fail "the word list does not hold the learned words in code page 850"
fi
e2e_expect_running
echo "PASS"
