// Translation hints: with ^OT on, the word under the mouse shows its
// translation as the window's hint, as plain text.
#include "document/both_editor.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"
#include "tests/support/mouse_move.h"
#include "tests/support/scripted_modal.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

class HintEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    // The path TranslationFileName returns; SetUp points it at the fixture's file.
    std::string Dictionary;
    std::string TranslationFileName() const override { return Dictionary; }
};

class TranslationHint : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    // Declared after modal, so the editor is created while the modal driver exists.
    std::unique_ptr<HintEditor> e{MakeShownEditor<HintEditor>(600, 200)};

    void SetUp() override
    {
        const std::string name = dir.filePath("trans.txt").toStdString();
        // Each line holds a word, "~" and its translation; the lines end in CR LF.
        std::ofstream(name, std::ios::binary) << "house~ Haus\r\nbold~ <b>x</b>\r\n";
        e->Dictionary = name;
        setRows(*e, {Hard("houses and bold words")});
    }

    // The plain text of the hint after the mouse went to column Col of row 1.
    QString hintAt(int32_t Col)
    {
        // The rectangle of column Col on row 1; the mouse goes to its centre.
        const QRect cell = e->TextRangeRect(1, 1, Col, Col);
        MoveMouseTo(e.get(), cell.center());
        // Lets the editor handle the mouse move and set its hint before the tooltip is read.
        QApplication::processEvents();
        QTextDocument shown;
        // Renders the hint as a user would see it: if it were rich text, its markup would vanish,
        // which the markup test below would catch.
        if (Qt::mightBeRichText(e->toolTip()))
            shown.setHtml(e->toolTip());
        else
            shown.setPlainText(e->toolTip());
        return shown.toPlainText();
    }
};

TEST_F(TranslationHint, TheWordUnderTheMouseShowsItsTranslation)
{
    PressKeys(e.get(), "^O t");
    ASSERT_TRUE(e->TranslationOn());
    EXPECT_TRUE(e->hasMouseTracking());
    // Column 3 lies in "houses", whose hint is the entry for "house".
    EXPECT_EQ(hintAt(3), "house = Haus");
    // "and" has no entry, and its hint is "?".
    EXPECT_EQ(hintAt(9), "?"); // "and"
    PressKeys(e.get(), "^O t");
    // Switching off clears the hint and stops mouse tracking.
    EXPECT_TRUE(e->toolTip().isEmpty());
    EXPECT_FALSE(e->hasMouseTracking());
}

TEST_F(TranslationHint, MarkupInADictionaryLineShowsAsItsCharacters)
{
    PressKeys(e.get(), "^O t");
    EXPECT_EQ(hintAt(13), "bold = <b>x</b>");
}

TEST_F(TranslationHint, AMissingDictionaryIsReportedAndTranslationGoesOff)
{
    e->Dictionary = dir.filePath("none.txt").toStdString();
    PressKeys(e.get(), "^O t");
    ASSERT_EQ(modal.messages.size(), 1u);
    // Only one message appears, and translation stays off.
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Translation file " + e->Dictionary + " not found");
    EXPECT_FALSE(e->TranslationOn());
    // The next switch-on reads the file again.
    e->Dictionary = dir.filePath("trans.txt").toStdString();
    PressKeys(e.get(), "^O t");
    EXPECT_TRUE(e->TranslationOn());
    EXPECT_EQ(modal.messages.size(), 1u);
}

TEST_F(TranslationHint, ReadingALongDictionaryShowsTheCountInTheCaption)
{
    const std::string name = dir.filePath("big.txt").toStdString();
    {
        std::ofstream out(name, std::ios::binary);
        // 10001 entries are written, but the caption reports 10000 words.
        for (int i = 0; i < 10001; ++i)
            out << "w" << i << "~ x\n";
    }
    e->Dictionary = name;
    PressKeys(e.get(), "^O t");
    EXPECT_EQ(StatusMessage, "10000 words read");
}

} // namespace
