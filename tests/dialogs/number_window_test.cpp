// The page and paragraph windows: what the user does posts, what the editor
// sets does not.
#include "dialogs/number_window.h"
#include "tests/support/recording_sink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {


// Gives back every message the sink recorded, with its code and both arguments, after letting the
// posted ones arrive, and clears the sink for the next check.
std::vector<RecordedMessage> delivered(RecordingSink &sink)
{
    QApplication::processEvents();
    std::vector<RecordedMessage> messages = sink.messages;
    sink.messages.clear();
    return messages;
}

} // namespace

TEST(NumberWindow, ThePageFieldPostsOnEveryChangeTheUserMakes)
{
    MainSink sink;
    std::unique_ptr<TForm4> form(makeComponent<TForm4>(TForm4::nkPage));
    form->SetMaximum(20);
    form->SetPosition(3);
    form->show();
    // The one message a page window posts for a change: editor command 4 with a zero argument.
    const std::vector<RecordedMessage> page{{umEditorCommand, 4, 0}};

    // Clearing the field is itself a change, so its post is drained here and the check below sees
    // only the one for "7".
    form->Edit1->clear();
    delivered(sink);
    QTest::keyClicks(form->Edit1, "7");
    EXPECT_EQ(form->Position(), 7);
    EXPECT_EQ(delivered(sink), page);

    form->Edit1->selectAll();
    // Each of the three letters changes the text and posts, even though no number comes of it.
    QTest::keyClicks(form->Edit1, "abc");
    EXPECT_EQ(form->Position(), 7) << "no number leaves the position";
    EXPECT_EQ(delivered(sink).size(), 3u) << "one post per change";

    // These calls set the maximum, label and position for the editor without posting, so they
    // cannot echo back as if the user had made a change.
    form->SetMaximum(12);
    form->SetLabel("max 12");
    form->SetPosition(9);
    EXPECT_EQ(form->Edit1->text(), "9");
    EXPECT_EQ(form->Label1->text(), "max 12");
    EXPECT_TRUE(delivered(sink).empty()) << "the editor's own updates post nothing";

    // The steps start from the 9 set above: Next gives 10, two Previous clicks give 8, and the Up
    // key in the field gives 9, each step posting once.
    form->Next->click();
    EXPECT_EQ(form->Position(), 10);
    EXPECT_EQ(delivered(sink), page);
    form->Previous->click();
    form->Previous->click();
    EXPECT_EQ(form->Position(), 8) << "left is back, right is on";
    EXPECT_EQ(delivered(sink).size(), 2u);
    QTest::keyClick(form->Edit1, Qt::Key_Up);
    EXPECT_EQ(form->Position(), 9);
    EXPECT_EQ(delivered(sink), page);
}

TEST(NumberWindow, TheParagraphWindowPostsItsOwnCode)
{
    MainSink sink;
    std::unique_ptr<TForm4> form(makeComponent<TForm4>(TForm4::nkParagraph));
    form->show();
    form->Next->click();
    // The paragraph kind posts command 14 where the page kind posts 4.
    EXPECT_EQ(delivered(sink), (std::vector<RecordedMessage>{{umEditorCommand, 14, 0}}));
    EXPECT_EQ(form->windowTitle(), "Paragr.");
}

TEST(NumberWindow, TheRangeKeepsThePositionWithinOneAndTheMaximum)
{
    std::unique_ptr<TForm4> form(makeComponent<TForm4>(TForm4::nkPage));
    // A maximum of 0 is raised to 1, so the position is held at 1 and Previous cannot take it
    // lower.
    form->SetMaximum(0);
    EXPECT_EQ(form->Maximum(), 1);
    EXPECT_EQ(form->Edit1->text(), "1");
    form->Previous->click();
    EXPECT_EQ(form->Position(), 1);
    form->SetMaximum(5);
    // A position above the maximum, whether set or typed, ends at the maximum: 9 and 40 both give
    // 5.
    form->SetPosition(9);
    EXPECT_EQ(form->Position(), 5);
    form->Edit1->selectAll();
    QTest::keyClicks(form->Edit1, "40");
    EXPECT_EQ(form->Position(), 5);
}
