#!/usr/bin/env bash
# A writer who has the formatter: the first run writes "morvel.dta", the
# formatter's path goes into it (offset 436: a length byte, then the path),
# and the next start opens a WordStar file. A typed word and ^KF save the
# file and hand the formatter its one absolute path; ^OZ counts; ^OD hides
# the print controls, and after a typed word ^KS still writes every one.
# Usage: formatter_link.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

settings="$E2E_DIR/config/morvel/morvel.dta"
doc="$E2E_DIR/work/my memo.ws"
received="$E2E_DIR/received.txt"
formatter="$E2E_DIR/formatter dir/fmt.sh"
mkdir -p "$E2E_DIR/formatter dir"
: >"$E2E_DIR/formatter dir/qlydoc-e.pan"
cat >"$formatter" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" > '$received'
SCRIPT
chmod 755 "$formatter"
e2e_write "$doc" 'Memo \002bold\002 end\r\n'

settings_written() { [ "$(stat -c %s "$settings" 2>/dev/null || echo 0)" = 29088 ]; }

e2e_start_editor "$doc"
e2e_poll "morvel.dta was not written on the first run" settings_written
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""

# The formatter's path as the settings file stores it.
{
    printf "\\$(printf '%03o' "${#formatter}")"
    printf '%s' "$formatter"
} | dd of="$settings" bs=1 seek=436 conv=notrunc status=none

old="$E2E_DIR/old.ws"
cp "$doc" "$old"
e2e_start_editor "$doc"
e2e_keys ctrl+q c
e2e_type "word"
e2e_keys ctrl+k f
e2e_wait_for_change "$doc" "$old"
e2e_poll "the formatter was not run" test -s "$received"
absolute=$(cd "$E2E_DIR/work" && pwd -P)/"my memo.ws"
[ "$(cat "$received")" = "$(printf '1\n%s' "$absolute")" ] ||
    e2e_fail "the formatter received: $(cat "$received")"
e2e_expect_bytes "$doc" 'Memo \002bold\002 end\r\nword' "the file saved by ^KF"

e2e_keys ctrl+o z
e2e_poll "^OZ showed no count" grep -q '^modal: message .*Document has got 19 characters, 4 words' "$E2E_PROGRAM_LOG"
grep -q '2000 letters per page: 0.0 pages' "$E2E_PROGRAM_LOG" || e2e_fail "the count has no page figures"

cp "$doc" "$old"
e2e_keys ctrl+o d
e2e_type "s"
e2e_screenshot hidden
e2e_keys ctrl+k s
e2e_wait_for_change "$doc" "$old"
e2e_expect_bytes "$doc" 'Memo \002bold\002 end\r\nwords' "the file saved with the print controls hidden"
e2e_expect_running
echo "PASS"
