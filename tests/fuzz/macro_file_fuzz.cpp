// Fuzz target of the function-key macro reader: any bytes as a macro file.
// Every value read is a keystroke value (never negative), a line gives at
// most one value, and what is written back reads as the same macro.
// Built twice: into test_fuzz (seeded mutation) and, with MORVEL_LIBFUZZER,
// as a libFuzzer executable (tests/fuzz/libfuzzer.sh macro_file).
#include "tests/fuzz/seeded_mutation.h"
#include "wordstar/function_key_macros.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

void FuzzMacroFile(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const MacroFile file = ParseMacroFile(bytes);
    FuzzCheck(file.title.find_first_of("\r\n") == std::string::npos, "the title is one line");
    FuzzCheck(file.title.size() <= size, "the title comes from the bytes");
    const std::size_t lineEnds = std::size_t(std::count(bytes.begin(), bytes.end(), '\n') +
                                             std::count(bytes.begin(), bytes.end(), '\r'));
    FuzzCheck(file.keys.size() <= lineEnds, "at most one value per line");
    for (const int32_t key : file.keys)
        FuzzCheck(key >= 0, "keystroke values are not negative");

    const MacroFile again = ParseMacroFile(FormatMacroFile(file.title, file.keys));
    FuzzCheck(again.title == file.title && again.keys == file.keys, "written and read again, the same macro");

    // The input as a file name: a key's file only when it is that key's own
    // name but for case.
    if (size <= 24) {
        for (const int language : {0, 1}) {
            if (const std::optional<FunctionKeySlot> slot = FunctionKeySlotOfName(bytes, language)) {
                const std::string own = FunctionKeyFileName(*slot, language);
                bool same = own.size() == size;
                for (std::size_t i = 0; same && i < size; ++i)
                    same = std::toupper(static_cast<unsigned char>(own[i])) ==
                           std::toupper(static_cast<unsigned char>(bytes[i]));
                FuzzCheck(same, "a name stands for the key it names");
            }
        }
    }

    // Key names from the input: a file name of the macro folder or none.
    if (size >= 4) {
        const int32_t code = int32_t(uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                                     uint32_t(data[3]) << 24);
        for (const int language : {0, 1})
            if (const std::optional<std::string> name = FunctionKeyMacroName(code, language))
                FuzzCheck(name->find('/') == std::string::npos && name->size() <= 13, "a name inside the folder");
    }
}

std::vector<std::string> MacroFileSeeds()
{
    return {"Say hi\n104\n105\n100013\n", "T\r\n104\r\nabc\r\n105\r\n", "Gru\xDF\n2147483647\n2147483648\n",
            "", "title only", "T\n\n\n1\r2\r\n+3\n-4\n 5\n0006\n", std::string("T\n65\0\n66\n", 10),
            "f5.txt", "Umsch-F12.TXT", "Alt-F4.txt"};
}

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzMacroFile(data, size);
    return 0;
}
#else
#include <gtest/gtest.h>

TEST(MacroFileFuzz, SeededMutationsReadSaneMacros)
{
    const std::size_t executions = RunSeededMutations(FuzzMacroFile, MacroFileSeeds(), 20000);
    RecordProperty("executions", int(executions));
    EXPECT_GE(executions, MacroFileSeeds().size());
}
#endif
