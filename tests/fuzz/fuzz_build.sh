# Sourced by the fuzz scripts of this folder: morvel_fuzz_build TARGET builds
# tests/fuzz_TARGET (see tests/CMakeLists.txt) in $out with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer. Only what the target links
# is built: the core library alone for the readers of outside files.
# MORVEL_FUZZ_CXX_FLAGS adds compiler flags, e.g. for a long run of the
# editing target, whose input is a stream of opcodes that comparison tracing
# helps little (two to three times the inputs a second, with -entropic=0):
#   MORVEL_FUZZ_CXX_FLAGS=-fno-sanitize-coverage=trace-cmp \
#     MORVEL_FUZZ_BUILD=build-fuzz-long tests/fuzz/edit_fuzzer.sh -entropic=0 -jobs=6 -workers=6
morvel_fuzz_build() {
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMORVEL_SANITIZE=ON -DMORVEL_FUZZ=ON -DMORVEL_TESTS=ON "-DCMAKE_CXX_FLAGS=${MORVEL_FUZZ_CXX_FLAGS:-}" >/dev/null
  cmake --build "$out" --target "fuzz_$1"
}
