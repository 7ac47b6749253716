// libFuzzer entry of the WordStar reader's fuzz target; build and run it with
// tests/fuzz/wordstar_reader_fuzzer.sh. The same body runs as a seeded-mutation
// test in tests/document.
#include "tests/fuzz/wordstar_reader_fuzz.h"

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzWordStarReader(Data, Size);
    return 0;
}
#endif
