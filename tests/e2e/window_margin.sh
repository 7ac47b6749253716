#!/usr/bin/env bash
# A paragraph typed into a new document wraps at the margin of the window
# (700 pixels wide at the start), and a wider window rewraps it wider. Where
# the first row ends is read back through the file: ^QR goes to the start,
# ^X one row down, and the mark typed there lands in the saved text right
# after the first row's text.
# Usage: window_margin.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

file="$E2E_DIR/work/essay.txt"
paragraph=""
for i in $(seq 1 30); do
    paragraph+="word$i "
done
paragraph+="end."

# e2e_first_row_length MARK: puts MARK at the start of the second row,
# saves, and prints how many characters came before it.
first_row_length() {
    local before="$E2E_DIR/before"
    cp "$file" "$before" 2>/dev/null || : >"$before"
    e2e_keys ctrl+q r ctrl+x
    e2e_type "$1"
    e2e_keys ctrl+k s
    e2e_wait_for_change "$file" "$before"
    local text
    text=$(cat "$file")
    local head=${text%%"$1"*}
    [ "$head" != "$text" ] || e2e_fail "the mark $1 is not in the saved text"
    echo "${#head}"
}

e2e_start_editor "$file"
e2e_type "$paragraph"
e2e_screenshot narrow
narrow=$(first_row_length "#")
# About 80 columns fit in 700 pixels; anything close to 250 means no wrap.
[ "$narrow" -ge 30 ] && [ "$narrow" -le 120 ] || e2e_fail "the first row holds $narrow characters in a 700-pixel window"

xdotool windowsize --sync "$E2E_WINDOW" 1000 500 || e2e_fail "the window could not be resized"
sleep 1
e2e_screenshot wide
# The first mark now sits inside the paragraph; the second one marks the
# new end of the first row.
wide=$(first_row_length "@")
[ "$wide" -gt "$((narrow + 10))" ] || e2e_fail "the first row did not grow with the window ($narrow -> $wide)"
[ "$wide" -le 180 ] || e2e_fail "the first row holds $wide characters in a 1000-pixel window"
e2e_expect_no_modal
e2e_expect_running
echo "PASS ($narrow -> $wide)"
