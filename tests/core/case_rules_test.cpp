// Upper and lower case in code pages 850 and 1252, and word characters.
#include "editor/case_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Upper-case code mapped to lower-case code for code page 850 above 127. Every code that is
// neither a key nor a value must stay unchanged.
const std::map<int, int> Oem850UpperToLower = {
    {128, 135}, {142, 132}, {143, 134}, {144, 130}, {146, 145}, {153, 148}, {154, 129},
    {157, 155}, {165, 164}, {181, 160}, {182, 131}, {183, 133}, {199, 198}, {210, 136},
    {211, 137}, {212, 138}, {214, 161}, {215, 140}, {216, 139}, {222, 141}, {224, 162},
    {226, 147}, {227, 149}, {229, 228}, {233, 163}, {234, 150}, {235, 151}, {237, 236},
};

TEST(CaseRules, Oem850LowerCaseIsExactlyTheListedPairsAndAsciiLetters)
{
    // All 256 codes are checked: A..Z gain 32, map keys take their value, and everything else is
    // returned unchanged.
    for (int c = 0; c < 256; ++c) {
        int expected = c;
        if (c >= 'A' && c <= 'Z')
            expected = c + 32;
        else if (auto it = Oem850UpperToLower.find(c); it != Oem850UpperToLower.end())
            expected = it->second;
        EXPECT_EQ(LowerCaseOf(false, static_cast<unsigned char>(c)), expected) << c;
    }
    // 209 and 232 appear neither as key nor as value, so both keep their code.
    EXPECT_EQ(LowerCaseOf(false, 209), 209);
    EXPECT_EQ(LowerCaseOf(false, 232), 232);
}

TEST(CaseRules, Oem850UpperCaseIsTheFirstCodeWhoseLowerCaseMatches)
{
    // The expected upper case is the lowest key whose value is c. Since no value appears twice in
    // the map, this is also the only such key.
    for (int c = 0; c < 256; ++c) {
        int expected = c;
        if (c >= 'a' && c <= 'z') {
            expected = c - 32;
        } else if (c >= 128) {
            for (int u = 128; u < 256; ++u) {
                auto it = Oem850UpperToLower.find(u);
                if (it != Oem850UpperToLower.end() && it->second == c) {
                    expected = u;
                    break;
                }
            }
        }
        EXPECT_EQ(UpperCaseOf(false, static_cast<unsigned char>(c)), expected) << c;
    }
    // The map holds {183, 133} and {154, 129}, so 133 rises to 183 and 129 to 154.
    EXPECT_EQ(UpperCaseOf(false, 133), 183);
    EXPECT_EQ(UpperCaseOf(false, 129), 154);
    EXPECT_EQ(UpperCaseOf(false, 209), 209);
}

TEST(CaseRules, Ansi1252PairsLettersButNotTimesAndDivide)
{
    for (int c = 0; c < 256; ++c) {
        int lower = c, upper = c;
        // In 1252, 192..221 lower by 32 except 215, and 224..253 rise by 32 except 247. Both
        // boundaries matter: 222 and 255 have no partner.
        if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 221 && c != 215))
            lower = c + 32;
        if ((c >= 'a' && c <= 'z') || (c >= 224 && c <= 253 && c != 247))
            upper = c - 32;
        EXPECT_EQ(LowerCaseOf(true, static_cast<unsigned char>(c)), lower) << c;
        EXPECT_EQ(UpperCaseOf(true, static_cast<unsigned char>(c)), upper) << c;
    }
    // 255 lies just past the upper range 224..253, and 222 just past 192..221, so both stay as
    // they are.
    EXPECT_EQ(UpperCaseOf(true, 255), 255);
    EXPECT_EQ(LowerCaseOf(true, 222), 222);
    EXPECT_EQ(LowerCaseOf(true, 215), 215);
    EXPECT_EQ(UpperCaseOf(true, 247), 247);
}

TEST(CaseRules, UpperAndLowerAreInverseForLettersInBothCodePages)
{
    // Every code that changes must change back. This holds only because each lower-case code has a
    // single upper-case partner.
    for (bool ansi : {false, true}) {
        for (int c = 0; c < 256; ++c) {
            const auto ch = static_cast<unsigned char>(c);
            const unsigned char lo = LowerCaseOf(ansi, ch);
            const unsigned char up = UpperCaseOf(ansi, ch);
            if (lo != ch) {
                EXPECT_EQ(UpperCaseOf(ansi, lo), ch) << ansi << " " << c;
            }
            if (up != ch) {
                EXPECT_EQ(LowerCaseOf(ansi, up), ch) << ansi << " " << c;
            }
        }
    }
    // The in-place variants change the char passed by reference: 'a' becomes 'A' in 1252, then 'a'
    // again in 850.
    char ch = 'a';
    CharToUpper(true, ch);
    EXPECT_EQ(ch, 'A');
    CharToLower(false, ch);
    EXPECT_EQ(ch, 'a');
}

TEST(CaseRules, WordCharactersAreDigitsLettersAndSharpS)
{
    for (bool ansi : {false, true}) {
        for (int c = '0'; c <= '9'; ++c)
            EXPECT_TRUE(IsWordCharacter(ansi, static_cast<unsigned char>(c)));
        EXPECT_TRUE(IsWordCharacter(ansi, 'a'));
        EXPECT_TRUE(IsWordCharacter(ansi, 'Z'));
        EXPECT_FALSE(IsWordCharacter(ansi, ' '));
        EXPECT_FALSE(IsWordCharacter(ansi, '_'));
        EXPECT_FALSE(IsWordCharacter(ansi, 0));
    }
    // 225 in code page 850 and 223 in 1252 have no case partner in the tests above, yet they count
    // as word characters.
    EXPECT_TRUE(IsWordCharacter(false, 225));
    EXPECT_TRUE(IsWordCharacter(true, 223));
    EXPECT_TRUE(IsWordCharacter(false, 133)); // à in code page 850
    EXPECT_TRUE(IsWordCharacter(true, 224));  // à in code page 1252
    // The codes left out of the 1252 case ranges (215, 247) and 209 in code page 850, which is
    // unchanged by case, are not word characters.
    EXPECT_FALSE(IsWordCharacter(true, 215));
    EXPECT_FALSE(IsWordCharacter(true, 247));
    EXPECT_FALSE(IsWordCharacter(false, 209));
}

} // namespace
