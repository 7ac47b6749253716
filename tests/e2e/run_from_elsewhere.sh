#!/usr/bin/env bash
# A new user in a folder of their own runs the project's run.sh with a file
# name relative to that folder: the program opens that folder's notes.txt,
# shows its name in the window title, and ^KS changes that file (and makes
# nothing in the project folder).
# Usage: run_from_elsewhere.sh PROGRAM
. "$(dirname "$0")/e2e_lib.sh"
project="$(cd "$(dirname "$0")/../.." && pwd)"
e2e_setup "$project/run.sh"
export MORVEL_PROGRAM="$1"   # run.sh starts this build instead of building its own

notes="$E2E_DIR/work/notes.txt"
old="$E2E_DIR/old.txt"
e2e_write "$notes" 'first line\r\n'
cp "$notes" "$old"
had_project_notes=no
[ -e "$project/notes.txt" ] && had_project_notes=yes

e2e_start_editor notes.txt
title=$(xdotool getwindowname "$E2E_WINDOW")
# The caption is the status text; it ends with the document's name, shortened in front when long.
case "$title" in
    *"/work/notes.txt") ;;
    *) e2e_fail "window title is '$title'" ;;
esac
e2e_type "Hello "
e2e_keys ctrl+k s
e2e_wait_for_change "$notes" "$old"

e2e_expect_bytes "$notes" 'Hello first line\r\n' "notes.txt after ^KS"
if [ "$had_project_notes" = no ] && [ -e "$project/notes.txt" ]; then
    rm -f "$project/notes.txt" "$project/notes.BAK"
    e2e_fail "run.sh wrote notes.txt into the project folder"
fi
e2e_expect_no_modal
e2e_expect_running
echo "PASS"
