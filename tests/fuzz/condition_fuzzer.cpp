// libFuzzer entry of the condition engine's fuzz target; build and run it
// with tests/fuzz/condition_fuzzer.sh. The same body runs as a seeded-mutation
// test (condition_mutation_test.cpp).
#include "tests/fuzz/condition_fuzz.h"

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzConditionLines(Data, Size);
    return 0;
}
#endif
