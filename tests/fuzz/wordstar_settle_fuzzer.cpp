// libFuzzer entry of the editor's WordStar settle check (see
// wordstar_settle_fuzz.h); build and run it with
// tests/fuzz/wordstar_settle_fuzzer.sh. The same body runs as a
// seeded-mutation test (wordstar_settle_mutation_test.cpp). A failure prints
// what went wrong and aborts, so libFuzzer keeps the input.
#include "tests/fuzz/wordstar_settle_fuzz.h"

#ifdef MORVEL_LIBFUZZER

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QApplication *App = nullptr;
QTemporaryDir *Folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App = new QApplication(*argc, *argv);
    Folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size > 4096)
        return 0;
    settlefuzz::Session session(Folder->path());
    const settlefuzz::Outcome r = session.Run(Data, Size);
    if (!r.ok) {
        std::fprintf(stderr, "WordStar settle failure: %s\n", r.failure.c_str());
        std::abort();
    }
    return 0;
}
#endif
