#include "frame/caption_text.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include <ostream>

TEST(CaptionText, TildeBecomesTheAcceleratorMark)
{
    EXPECT_EQ(CaptionToUTF8("C~hange"), "C&hange");
    EXPECT_EQ(CaptionToUTF8("~Gr\xF6\xDF" "e"), QStringLiteral("&Größe"));
}

TEST(CaptionText, FormatReplacesOnlyTheFirstPlaceholderLiterally)
{
    EXPECT_EQ(FormatShort1("File %s not found", "x.txt"), "File x.txt not found");
    EXPECT_EQ(FormatShort1("No placeholder \xE4", "x"), QStringLiteral("No placeholder ä"));
    EXPECT_EQ(FormatShort1("%s and %s", "a"), "a and %s");
    EXPECT_EQ(FormatShort1("File %s not found", "100%s %n.txt"), "File 100%s %n.txt not found");
}

struct HintCase {
    std::string hint;
    std::string wrapped;
};

// A case prints and is named by its hint's length, never as the bytes of its
// fields.
void PrintTo(const HintCase &c, std::ostream *out) { *out << "a hint of " << c.hint.size() << " characters"; }
std::string HintCaseName(const ::testing::TestParamInfo<HintCase> &info)
{
    return "Case" + std::to_string(info.index) + "_length" + std::to_string(info.param.hint.size());
}

class HintWrap : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintWrap, LongHintsBreakAtBlanks)
{
    EXPECT_EQ(WrapHintText(GetParam().hint), GetParam().wrapped);
}

const std::string a49(49, 'a'), a50(50, 'a'), a51(51, 'a');
INSTANTIATE_TEST_SUITE_P(
    Lengths, HintWrap,
    ::testing::Values(
        HintCase{a49, a49}, HintCase{a50, a50}, HintCase{a51, a51},
        // a blank near the limit: the break lies there and the blank goes
        HintCase{std::string(45, 'a') + " " + std::string(6, 'b'),
                 std::string(45, 'a') + "\r\n" + std::string(6, 'b')},
        // no blank: breaks after 50 and 100 characters
        HintCase{std::string(50, 'a') + std::string(50, 'b') + std::string(20, 'c'),
                 std::string(50, 'a') + "\r\n" + std::string(50, 'b') + "\r\n" + std::string(20, 'c')},
        // a carriage return: the hint is used whole
        HintCase{std::string(40, 'a') + "\r\n" + std::string(40, 'b'),
                 std::string(40, 'a') + "\r\n" + std::string(40, 'b')}),
    HintCaseName);

TEST(CaptionText, HintIsSetConvertedAndSwitchedOn)
{
    QCheckBox box;
    SetHintText(&box, "Gr\xF6\xDF" "e " + std::string(50, 'x'));
    EXPECT_EQ(box.toolTip(), QStringLiteral("Größe\n") + QString(50, 'x'));
    EXPECT_TRUE(box.property("ShowHint").toBool());
}
