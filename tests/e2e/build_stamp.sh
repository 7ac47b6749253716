#!/usr/bin/env bash
# run.sh leaves out the package check and the build when the build is current:
# the check says "current" right after a build and "not current" after a
# source file was changed, added or removed, or when the stamp is missing.
# Usage: build_stamp.sh PROGRAM (not used: the check needs no program)
set -euo pipefail
project="$(cd "$(dirname "$0")/../.." && pwd)"
. "$project/scripts/build-current.sh"
dir=$(mktemp -d "${TMPDIR:-/tmp}/morvel-stamp.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$dir/p/editor" "$dir/p/build-release" "$dir/p/.git"
echo a > "$dir/p/editor/a.cpp"
echo b > "$dir/p/editor/b.cpp"
stamp="$dir/p/build-release/.morvel-built"
# Times set by hand: the check must not depend on how fast this runs.
past() { touch -d '2020-01-01 00:00:00' "$@"; }
past "$dir/p/editor/a.cpp" "$dir/p/editor/b.cpp" "$dir/p/editor" "$dir/p" "$dir/p/.git" "$dir/p/build-release"
morvel_build_current "$dir/p" "$stamp" && fail "current without a stamp"
touch -d '2021-01-01 00:00:00' "$stamp"
morvel_build_current "$dir/p" "$stamp" || fail "not current right after a build"
echo x > "$dir/p/build-release/object.o"
echo x > "$dir/p/.git/index"
morvel_build_current "$dir/p" "$stamp" || fail "build folder or .git counted as sources"
echo c >> "$dir/p/editor/a.cpp"
morvel_build_current "$dir/p" "$stamp" && fail "current after a change"
past "$dir/p/editor/a.cpp" "$dir/p/editor"
morvel_build_current "$dir/p" "$stamp" || fail "not current once the change is older"
rm "$dir/p/editor/b.cpp"
morvel_build_current "$dir/p" "$stamp" && fail "current after a file was removed"
past "$dir/p/editor"
echo n > "$dir/p/editor/new.cpp"
past "$dir/p/editor/new.cpp"
morvel_build_current "$dir/p" "$stamp" && fail "current after a file was added"
echo "PASS"
