#!/usr/bin/env bash
# Builds the editor's WordStar settle check with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer and runs it; extra
# arguments go to libFuzzer, e.g.
#   tests/fuzz/wordstar_settle_fuzzer.sh -max_total_time=900
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
. "$here/fuzz_build.sh"
morvel_fuzz_build wordstar_settle
corpus="$out/corpus-wordstar_settle"
mkdir -p "$corpus" "$out/artifacts"
# Seeds: the first byte chooses the margin (bits 1-3) and a formatted
# document (bit 0); the rest is the file.
printf '\x0aABC\x8D\nDEF\r\n' > "$corpus/seed_soft_return"
printf '\x0awxyz wxyz wxyz wxyz wxyz wxyz wxyz wxyz wxyz isV\xA0WordStar text\r\n' > "$corpus/seed_soft_space"
printf '\x0eTitle\r\n.AW ON \r\n.RM 60 \r\nw000 w001 w002 w003 w004 w005 w006 w007 w008 w009 w010 w011 w012 w013 w014 w015\r\n' > "$corpus/seed_dots"
printf '\x0b\x1b.\x1c  Gr\x1b\x81\x1c\x1b\xe1\x1ce \x8d\rwelt\r' > "$corpus/seed_formatted"
printf '\x00A\x1b\r\x1c\x1b\n\x1cB\r\nx \x1f\x1f\x8d\xa0y\r\n' > "$corpus/seed_escapes"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
exec "$out/tests/fuzz_wordstar_settle" -artifact_prefix="$out/artifacts/" -max_len=4096 -detect_leaks=0 "$corpus" "$@"
