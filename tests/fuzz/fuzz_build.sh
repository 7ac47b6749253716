# Sourced by the fuzz scripts of this folder: morvel_fuzz_build TARGET builds
# tests/fuzz_TARGET (see tests/CMakeLists.txt) in $out with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer. Only what the target links
# is built: the core library alone for the readers of outside files.
morvel_fuzz_build() {
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMORVEL_SANITIZE=ON -DMORVEL_FUZZ=ON -DMORVEL_TESTS=ON >/dev/null
  cmake --build "$out" --target "fuzz_$1"
}
