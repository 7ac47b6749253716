#!/usr/bin/env bash
# Builds the editing fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (the editor libraries carry the coverage too, so
# the whole build is configured for it) and runs it; extra arguments go to
# libFuzzer, e.g.
#   tests/fuzz/edit_fuzzer.sh -max_total_time=900
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
. "$here/fuzz_build.sh"
morvel_fuzz_build edit
corpus="$out/corpus-edit"
mkdir -p "$corpus" "$out/artifacts"
# Seeds: setup byte, text length (two bytes, little endian), text, keys.
printf '\x01\x21\x00alpha beta\r\n\r\ngamma  \r\n   \r\nlast\x00\x05\x03\x09\x04\x00\x04\x0a\x0b\x0c' > "$corpus/seed_short"
printf '\x02\x0a\x00aaaa bbbb\n\x0d\x00\x00\x03\x07\x04\x02\x0e\x28\x04\x0d' > "$corpus/seed_wrap"
# The window resized (0xEB, a margin byte with the high bit) and rewrapped at once.
printf '\x02\x0a\x00aaaa bbbb\n\xeb\x81\x03\x05\xeb\x85\x0b\xeb\x01\xeb\x82\x0c\xeb\x84' > "$corpus/seed_window"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
# Leaks are not looked for (see ASAN_OPTIONS): without this libFuzzer would
# still run again every input that left memory in Qt's caches.
exec "$out/tests/fuzz_edit" -artifact_prefix="$out/artifacts/" -max_len=4096 -detect_leaks=0 "$corpus" "$@"
