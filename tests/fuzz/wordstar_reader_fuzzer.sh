#!/usr/bin/env bash
# Builds the WordStar reader's fuzz target with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it; extra
# arguments go to libFuzzer, e.g.
#   tests/fuzz/wordstar_reader_fuzzer.sh -runs=10000000
# It links only the core library, which has no Qt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
corpus="$out/corpus-wordstar_reader"
mkdir -p "$corpus" "$out/artifacts"
. "$here/fuzz_build.sh"
morvel_fuzz_build wordstar_reader
# Seeds: small WordStar files with soft returns, escapes and embedded commands.
printf '\x00ABC\x8D\nDEF\r\n' > "$corpus/seed_soft_return"
printf '\x01Hy\x1Fphen\x8D\nan\x1Fother\r\n' > "$corpus/seed_hyphens"
printf '\x00\xC1\x1B\x84\x1C\x1B\x15\x1C x\x14\x32\x14\r\n' > "$corpus/seed_escapes"
printf '\x02See\x1D\x10\x00\x04\x00\x00\x00\x00\x00 Note\r\n\x10\x00\x1D here\r\n' > "$corpus/seed_note"
printf '\x02a\x1D\x0B\x00\x09\x00\x00\x00\x00\x23\x03\x00\x0B\x00\x1Db\r\n' > "$corpus/seed_tab"
printf '\x00\x1D\x08\x00\x0D\x00\x00\x02\x00\x08\x00\x1D Intro\r\n.RM 40\r\n' > "$corpus/seed_heading"
printf '\x00Thi\xf3 \xa0\xa0i\xf3 \xa0WordStar\x8d\n\xa0\xa0\xa0\xa0Thi\xf3 \xa0is\r\n\x1a\x1a' > "$corpus/seed_justified"
printf '\x00%0300d\r\n.. %0297d\r\n' 0 0 > "$corpus/seed_long_runs"
printf '\x00Before \x1b after\r\nLine two \x1b\r\nCR\x8dwithout\x8d\x1b\x81\x1c\r\n' > "$corpus/seed_stray_escape"
exec "$out/tests/fuzz_wordstar_reader" -artifact_prefix="$out/artifacts/" -max_len=4096 "$corpus" "$@"
