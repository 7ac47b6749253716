#!/usr/bin/env bash
# Builds the condition engine's fuzz target with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it; extra
# arguments go to libFuzzer, e.g.
#   tests/fuzz/condition_fuzzer.sh -runs=10000000
# It links only the core library, which has no Qt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
corpus="$out/corpus-condition"
mkdir -p "$corpus" "$out/artifacts"
. "$here/fuzz_build.sh"
morvel_fuzz_build condition
# Seeds: nested sections, operators of both languages, names with accents.
printf '\x03.DF X\n.IF X AND NOT Y\n.IF (A OR B) XOR C\n.EL\n.EN\n.EN\n' > "$corpus/seed_nested"
printf '\x06.IF A UND NICHT B\n.IF Caf\xe9 ODER !(A&&B)\n.EI\n.EIN\n.EN\n.EN\n' > "$corpus/seed_german"
printf '\x01.EN\n.IF A = 1\n.IF (A\n.SC _\n.PC @\n' > "$corpus/seed_errors"
exec "$out/tests/fuzz_condition" -artifact_prefix="$out/artifacts/" -max_len=4096 "$corpus" "$@"
