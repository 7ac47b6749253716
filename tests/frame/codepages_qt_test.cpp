/*
 * Tests conversion between single-byte code pages and QString, the flag choosing the OEM page
 * (true) or the other page (false). Each of the 256 bytes must survive a round trip in both pages,
 * and characters a page lacks become one '?' each, or nothing with Unmappable::Drop.
 */
#include "frame/codepages_qt.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace {

// Builds bytes from ints so values above 127 need no escapes in the literal.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

} // namespace

TEST(CodePageTables, EveryByteOfBothPagesSurvivesQString)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    for (bool oem : {true, false}) {
        const QString q = toQString(all, oem);
        EXPECT_EQ(q.size(), 256);
        EXPECT_EQ(fromQString(q, oem), all) << "oem " << oem;
    }
    EXPECT_EQ(toQString(bytes({0xD5, 0x84, 0xC4}), true), QString::fromUtf8("\u20AC\u00E4\u2500"));
    EXPECT_EQ(toQString(bytes({0x80, 0x84, 0x99}), false), QString::fromUtf8("\u20AC\u201E\u2122"));
}

TEST(CodePageTables, QStringCharactersOutsideThePageBecomeOneQuestionMarkOrNothing)
{
    // An arrow, a character beyond the 16-bit plane and a lone surrogate.
    QString text = QString::fromUtf8("a\u2192b\U0001F600c");
    text.append(QChar(0xD800));
    // The character beyond the 16-bit plane is a surrogate pair in QString, yet it gives a single
    // '?'.
    EXPECT_EQ(fromQString(text, false), "a?b?c?");
    EXPECT_EQ(fromQString(text, true), "a?b?c?");
    EXPECT_EQ(fromQString(text, false, Unmappable::Drop), "abc");
    EXPECT_EQ(fromQString(QString::fromUtf8("\u2500\u20AC"), true), bytes({0xC4, 0xD5}));
    EXPECT_EQ(fromQString(QString::fromUtf8("\u2500\u20AC"), false), bytes({'?', 0x80}));
}
