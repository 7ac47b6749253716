#!/usr/bin/env bash
# Builds one fuzz target of this folder with clang's libFuzzer (and
# AddressSanitizer) and runs it; extra arguments go to libFuzzer. The readers
# that are part of the core library link it (see fuzz_build.sh); the macro
# file reader needs QtCore and is compiled here from its own sources.
#   tests/fuzz/libfuzzer.sh word_doc -max_total_time=600
# Seeds come from tests/document/data/*.doc for the Word import; the settings
# reader (settings_reader) starts from an empty corpus of its own; the macro
# file reader (macro_file) from two small macro files and a file name; the spell check's word
# file (word_file) and the translation dictionary (dictionary) from small
# lists of their own; the dot-command help (dot_help) from one help file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
target="${1:?usage: libfuzzer.sh TARGET [libFuzzer options]}"
shift
out="${MORVEL_FUZZ_BUILD:-$root/build-fuzz}"
sources=()
flags=()
mkdir -p "$out/corpus-$target" "$out/artifacts"
case "$target" in
  word_doc)
    cp -n "$root"/tests/document/data/*.doc "$out/corpus-$target/" 2>/dev/null || true
    ;;
  settings_reader)
    # A record is 29,088 bytes: inputs must be allowed to reach that length.
    # A "morvel.dta" of a first run makes a good seed for the corpus folder.
    set -- -max_len=30000 "$@"
    ;;
  macro_file)
    sources=("$here/macro_file_fuzz.cpp" "$here/seeded_mutation.cpp" "$root/wordstar/function_key_macros.cpp")
    # The key names come from Qt's key codes: QtCore's headers and library.
    read -r -a flags <<< "-fPIC $(pkg-config --cflags --libs Qt6Core)"
    printf 'Say hi\n104\n105\n100013\n' > "$out/corpus-$target/seed_macro"
    printf 'T\r\n104\r\nabc\r\n4294967296\r\n' > "$out/corpus-$target/seed_crlf"
    printf 'umsch-F12.TXT' > "$out/corpus-$target/seed_name"
    ;;
  word_file)
    printf 'apple\nzebra\n' > "$out/corpus-$target/seed_words"
    printf 'Haus\r\nH\x84user\r\nhttp://x word9\r\n' > "$out/corpus-$target/seed_dct"
    ;;
  dictionary)
    printf 'house~ Haus\nhouse boat~ Hausboot\nhou~ x\nab~ ein\n' > "$out/corpus-$target/seed_dictionary"
    ;;
  dot_help)
    printf '.PL 66 = page length\r\n^PB=bold\n.XX := .PA\n.XX\n' > "$out/corpus-$target/seed_help"
    ;;
  *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
if ((${#sources[@]})); then
  binary="$out/fuzz_$target"
  clang++ -std=c++20 -O1 -g -DMORVEL_LIBFUZZER -fsanitize=fuzzer,address,undefined -I"$root" \
    "${sources[@]}" "${flags[@]}" -o "$binary"
else
  . "$here/fuzz_build.sh"
  morvel_fuzz_build "$target"
  binary="$out/tests/fuzz_$target"
fi
exec "$binary" -artifact_prefix="$out/artifacts/" "$out/corpus-$target" "$@"
