// Fuzz target of the dot-command help reader and the hints over a document:
// any bytes as a help file, and the same bytes as a document's lines under
// the mouse. Entries stay within their limits, and a hint never comes from
// nowhere or grows without bound.
// Built twice: into test_fuzz (seeded mutation) and, with MORVEL_LIBFUZZER,
// as a libFuzzer executable (tests/fuzz/libfuzzer.sh dot_help).
#include "tests/fuzz/seeded_mutation.h"
#include "wordstar/dot_help.h"

#include <string>
#include <vector>

namespace {

class FuzzLines final : public PageLineSource {
public:
    explicit FuzzLines(std::string_view bytes)
    {
        while (!bytes.empty() && lines.size() < 200) {
            const std::size_t end = bytes.find('\n');
            lines.emplace_back(bytes.substr(0, std::min<std::size_t>(end, 255)));
            bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        }
    }
    int32_t LineCount() const override { return int32_t(lines.size()); }
    std::string_view LineText(int32_t n) const override { return lines[std::size_t(n - 1)]; }
    bool HasSoftEnd(int32_t) const override { return false; }
    std::vector<std::string> lines;
};

} // namespace

void FuzzDotHelp(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const DotHelpList help = ParseDotHelp(bytes);
    for (const DotHelpEntry &entry : help) {
        FuzzCheck(entry.help.size() <= 255, "help texts fit a short string");
        FuzzCheck(entry.help.size() == 255 || entry.help.find(" = ") != std::string::npos,
                  "every help text not cut short has its \" = \"");
        if (entry.control)
            FuzzCheck(entry.ch <= 31 && entry.name.empty(), "print controls are codes 0..31");
        else
            FuzzCheck(!entry.name.empty() && entry.name[0] == '.' && entry.name.size() <= 5, "dot names");
    }
    const FuzzLines lines(bytes);
    const int32_t count = lines.LineCount();
    for (int32_t n = 0; n <= count + 1; ++n)
        for (const int32_t col : {0, 1, 2, 3, 6, 254, 255, 256}) {
            const std::string hint = DotTooltip(lines, n, col, n % 2 == 0, help, n % 3 == 0 ? 1 : 0);
            FuzzCheck(hint.size() <= 600, "a hint has a bound");
            if (n < 1 || n > count || col < 1)
                FuzzCheck(hint.empty(), "no hint off the text");
        }
}

std::vector<std::string> DotHelpSeeds()
{
    return {".PL 66 = page length\r\n.MT=top margin\n.SA,2=font A\r\n^PB=bold\n^=broken\nno equals\n",
            ".XX := .PA\n.XX\n.1\nIntro\n.2\ntext\x02 more\x13\n",
            ".CN 4\n.1 a\nb\n.LG 1,2,3\n.3\nc\n",
            std::string("^P\0=x\n.\xE4x=\xFF\n", 12),
            "", "=", "^", "..=..\n.=\n",
            // A left side that fills the help text: the " = " is cut off.
            ".Page " + std::string(260, 'l') + "=x\n"};
}

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzDotHelp(data, size);
    return 0;
}
#else
#include <gtest/gtest.h>

TEST(DotHelpFuzz, SeededMutationsGiveSaneHelpAndHints)
{
    const std::size_t executions = RunSeededMutations(FuzzDotHelp, DotHelpSeeds(), 5000);
    RecordProperty("executions", int(executions));
    EXPECT_GE(executions, DotHelpSeeds().size());
}
#endif
