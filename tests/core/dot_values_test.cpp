// The values of layout dot lines, in any locale.
#include "wordstar/dot_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

struct ValueCase {
    const char *name;
    const char *line;
    std::optional<int32_t> value;
};

void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }

// Inches count 6 lines each for page length and margins (11" gives 66) and 48 units for line
// height (0.25" gives 12). Centimetres, written with a comma or a point, go through inches (2,54
// gives 6). An exact half rounds to even: 0.09375·48 = 4.5 gives 4 and 0.03125·48 = 1.5 gives 2.
// Values past int32, or without a number, give nullopt.
const ValueCase kValues[] = {
    {"Lines", ".PL 66", 66},
    {"Inches", ".PL 11\"", 66},
    {"Height", ".LH 8", 8},
    {"HeightInches", ".LH 0.25\"", 12},
    {"CentimetresComma", ".MT 2,54", 6},
    {"PageCentimetres", ".PL 27,94", 66},
    {"CentimetresPoint", ".MB 2.54", 6},
    {"QuoteNotLast", ".PL 11\"x", std::nullopt},
    {"HalfToEvenDown", ".LH 0.09375\"", 4},
    {"HalfToEvenUp", ".LH 0.03125\"", 2},
    {"NoNumber", ".PL abc", std::nullopt},
    {"Empty", ".PL", std::nullopt},
    {"BeyondRange", ".PL 3000000000", std::nullopt},
    {"LargestValue", ".PN 2147483647", 2147483647},
    {"Negative", ".MT -2", -2},
    {"LowerCaseCommand", ".lh 0.5\"", 24},
    {"BlanksAround", ".PL   66  ", 66},
    {"UnitWithoutUnits", ".CP 2.5", std::nullopt},
    {"PageNumber", ".PN 10", 10},
};

class DotValue : public testing::TestWithParam<ValueCase> {};

TEST_P(DotValue, ReadsTheLine) {
    EXPECT_EQ(DotLineValue(GetParam().line), GetParam().value);
}

// Each instance is named after its case, so failures name the row.
INSTANTIATE_TEST_SUITE_P(Table, DotValue, testing::ValuesIn(kValues),
                         [](const testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

// Numbers are read with a decimal point even where the locale has a comma.
TEST(DotValueLocale, ReadsTheSameInAGermanLocale) {
    // The locale name is copied because the pointer setlocale returns may be overwritten by the
    // next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Two common spellings of the German locale are tried; without either, the test is skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale";
    for (const ValueCase &c : kValues)
        EXPECT_EQ(DotLineValue(c.line), c.value) << c.name;
    // Restored after the loop; EXPECT failures do not return early, so this line is always
    // reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
