/*
 * Checks font creation from a name string with style words, the two fixed size setters, and
 * fallback to a fixed-pitch face when the named face is missing.
 */
#include "frame/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(Fonts, CreateFontByNameReadsStyleWordsAndDefault)
{
    const QString defaultFace = QFont().family();
    struct Case { const char *name; QString family; bool bold, italic; };
    // Style words match without regard to case and are cut from the name. Only uppercase "DEFAULT"
    // means the default face; a style word at the start leaves an empty name, which also gets the
    // default face.
    const Case cases[] = {
        {"Courier Bold", "Courier", true, false},
        {"Monaco Italic", "Monaco", false, true},
        {"courier bold", "courier", true, false},
        // The italic word lies beyond the name the bold cut left.
        {"Courier Bold Italic", "Courier", true, true},
        {"Courier Italic Bold", "Courier", true, true},
        {"DEFAULT", defaultFace, false, false},
        {"DEFAULT Bold", defaultFace, true, false},
        {"Default", "Default", false, false},
        // The word at the very start leaves no face name at all.
        {"Bold", defaultFace, true, false},
        {"Italic Courier", defaultFace, false, true},
        {"\xC4rial Bold", QString::fromUtf8("\u00C4rial"), true, false},
    };
    for (const Case &c : cases) {
        const QFont font = CreateFontByName(c.name, 11);
        EXPECT_EQ(font.family(), c.family) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
        EXPECT_EQ(font.italic(), c.italic) << c.name;
        EXPECT_EQ(font.pointSize(), 11) << c.name;
    }
}

TEST(Fonts, SizesTwelveAndEight)
{
    QFont font = CreateFontByName("Courier", 20);
    SetFontSize12(font);
    EXPECT_EQ(font.pointSize(), 12);
    SetFontSize8(font);
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(font.family(), "Courier");
}

TEST(Fonts, AFaceTheSystemLacksFallsBackToFixedPitch)
{
    const QFont font = CreateFontByName("Monaco Bold", 12);
    const QFontMetrics metrics(font);
    // Equal advances for 'i' and 'W' show the fallback face is fixed pitch; the bold style
    // survives the fallback.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')) << QFontInfo(font).family().toStdString();
    EXPECT_TRUE(QFontInfo(font).bold());
}
