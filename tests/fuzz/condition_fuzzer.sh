#!/usr/bin/env bash
# Builds the condition engine's fuzz target with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it; extra
# arguments go to libFuzzer, e.g.
#   tests/fuzz/condition_fuzzer.sh -runs=10000000
# The engine is plain C++ with no Qt, so it is compiled here directly.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
corpus="$out/corpus-condition"
mkdir -p "$corpus" "$out/artifacts"
clang++ -std=c++20 -O1 -g -DMORVEL_LIBFUZZER -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$here/condition_fuzzer.cpp" "$root/document/if_conditions.cpp" \
  "$root/document/condition_eval.cpp" "$root/document/dot_state.cpp" \
  -o "$out/fuzz_condition"
# Seeds: nested sections, operators of both languages, names with accents.
printf '\x03.DF X\n.IF X AND NOT Y\n.IF (A OR B) XOR C\n.EL\n.EN\n.EN\n' > "$corpus/seed_nested"
printf '\x06.IF A UND NICHT B\n.IF Caf\xe9 ODER !(A&&B)\n.EI\n.EIN\n.EN\n.EN\n' > "$corpus/seed_german"
printf '\x01.EN\n.IF A = 1\n.IF (A\n.SC _\n.PC @\n' > "$corpus/seed_errors"
exec "$out/fuzz_condition" -artifact_prefix="$out/artifacts/" -max_len=4096 "$corpus" "$@"
