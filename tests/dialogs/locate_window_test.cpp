// The locate window: the words it hands over, its messages, and the colour
// of its field by the editor's answers.
#include "dialogs/locate_window.h"
#include "document/both_editor.h"
#include "tests/support/recording_sink.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {


// Lets the posted messages reach the sink first, then hands back only their command codes and
// empties the sink, so each call sees just what was posted since the one before.
std::vector<intptr_t> deliveredCommands(RecordingSink &sink)
{
    QApplication::processEvents();
    std::vector<intptr_t> codes = sink.commands();
    sink.messages.clear();
    return codes;
}

// Types each character as a key with its text (also those no key name has).
void typeText(QWidget *field, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

TEST(LocateWindow, TheEditorsAnswerColoursTheField)
{
    std::unique_ptr<TForm11> form(makeComponent<TForm11>());
    const HWND window = handleOfWindow(form.get());
    struct Case {
        WPARAM code;
        LPARAM value;
        QColor colour;
    };
    const QColor red(255, 191, 191), white(255, 255, 255);
    // Each pair is posted and the field's colour read back: the pairs with equal code and value, 1
    // and 1 or 2 and 2, leave it white, and every unequal pair, 1 and 2, 2 and 1 or 1 and 7, turns
    // it red.
    for (const Case &c : {Case{1, 2, red}, Case{2, 1, red}, Case{1, 1, white}, Case{2, 2, white}, Case{1, 7, red}}) {
        PostMsg(window, WM_USER + 7, c.code, c.value);
        QApplication::processEvents();
        EXPECT_EQ(form->FieldColour(), c.colour) << c.code << " " << c.value;
    }
}

TEST(LocateWindow, WordsGoOverInCodePage1252AndEveryStepPosts)
{
    MainSink sink;
    std::unique_ptr<TForm11> form(makeComponent<TForm11>());
    LocateModeOn = false;
    form->show();
    // Showing the window is what turns locate mode on, and it posts command 121 once.
    EXPECT_TRUE(LocateModeOn);
    EXPECT_EQ(deliveredCommands(sink), (std::vector<intptr_t>{121}));
    typeText(form->LocateEdit1, QStringLiteral("Müller;Bär"));
    // ü and ä each go over as one byte of code page 1252, 0xFC and 0xE4, not as their UTF-8 pairs.
    EXPECT_EQ(LocateString, "M\xFCller;B\xE4r");
    // The ten characters typed, counting ü and ä as one each, give ten posts: one per change of
    // the field.
    EXPECT_EQ(deliveredCommands(sink).size(), 10u);
    form->SpeedButton1->click();
    form->SpeedButton2->click();
    EXPECT_EQ(deliveredCommands(sink), (std::vector<intptr_t>{122, 123}));
    QTest::keyClick(form->LocateEdit1, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(LocateModeOn);
    // Escape both hides the window and ends locate mode, posting 121 and then 120.
    EXPECT_EQ(deliveredCommands(sink), (std::vector<intptr_t>{121, 120}));
}
