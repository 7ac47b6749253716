// Commands of the general editor: ^KM's comment prefix, ^KD and ^KX, paste
// and copy with their options, ^KW of the whole text, the window margin,
// the wheel, the mouse and the mouse cursor.
#include "general_fixture.h"

#include "tests/support/case_names.h"
#include "tests/support/fake_clipboard.h"

#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> AllLines(TEditor &e)
{
    // The work line is flushed first so that the line being edited is included. The loop then
    // follows the Next links from the first line.
    e.FlushWorkLine();
    std::vector<std::string> out;
    for (PLine l = e.FirstLine(); l; l = l->Next)
        out.push_back(e.LineText(l));
    return out;
}

void MarkStream(TEditor &e, int beginLine, int beginCol, int endLine, int endCol)
{
    e.SetBlockBeginAt(e.LineByNumber(beginLine), beginCol);
    e.SetBlockEndAt(e.LineByNumber(endLine), endCol);
    // The block flags are set only after both ends have been placed.
    e.SetBlockFlags();
}

struct CommentCase {
    std::string name;
    std::vector<std::string> before;
    int beginLine, beginCol, endLine, endCol;
    std::vector<std::string> after;
};
std::ostream &operator<<(std::ostream &o, const CommentCase &c) { return o << c.name; }
class CommentPrefix : public ::testing::TestWithParam<CommentCase> {};

TEST_P(CommentPrefix, TogglesTheBlockLines)
{
    const CommentCase &c = GetParam();
    BeepCounter beeps;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {});
    for (std::size_t i = 0; i < c.before.size(); ++i) {
        if (i == 0)
            editor->ReplaceLineAt(1, c.before[i]);
        else
            editor->AddLine(c.before[i]);
    }
    editor->Doc().ClearUndoHistory();
    MarkStream(*editor, c.beginLine, c.beginCol, c.endLine, c.endCol);
    PressKeys(editor.get(), "^K m");
    EXPECT_EQ(AllLines(*editor), c.after);
    // A change comes with no beep, and one Undo brings back every line. A refused toggle leaves
    // the text as it was and records nothing.
    if (c.after != c.before) {
        EXPECT_TRUE(beeps.beeps.empty());
        editor->Undo();
        EXPECT_EQ(AllLines(*editor), c.before) << "one undo step takes the whole toggle back";
    } else {
        EXPECT_EQ(editor->UndoCount(), 0) << "a refused toggle leaves no undo record";
    }
}

const std::string Long254(254, 'x');

// The end line is left out unless the block starts and ends on the same line. When most of the
// covered lines carry the prefix, it is removed from all of them; here two of three have it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentPrefix,
    ::testing::Values(
        CommentCase{"ThreeWholeLines", {"a", "..b", "c", "d"}, 1, 1, 4, 1, {"..a", "..b", "..c", "d"}},
        CommentCase{"RemovedWhenMostHaveIt", {"..a", "..b", "c", "d"}, 1, 1, 4, 1, {"a", "b", "c", "d"}},
        CommentCase{"EndMidLineExcludesThatLine", {"a", "b", "c", "d"}, 1, 1, 4, 3, {"..a", "..b", "..c", "d"}},
        CommentCase{"WithinOneLine", {"a", "bcd", "e"}, 2, 1, 2, 3, {"a", "..bcd", "e"}},
        CommentCase{"TwoLinesFromMidLine", {"abc", "def", "ghi"}, 1, 2, 2, 2, {"..abc", "def", "ghi"}},
        CommentCase{"TooLongALineRefusesAll", {"a", Long254, "c"}, 1, 1, 3, 1, {"a", Long254, "c"}}),
    CaseName());

TEST(CommentPrefix, TogglingTwiceRestoresTheText)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"a", "..b", "c", "d"});
    MarkStream(*editor, 1, 1, 4, 1);
    // One of three lines has the prefix, so the first toggle adds it. Then all three have it, so
    // the second toggle removes it everywhere.
    PressKeys(editor.get(), "^K m");
    EXPECT_EQ(AllLines(*editor), (std::vector<std::string>{"..a", "..b", "..c", "d"}));
    PressKeys(editor.get(), "^K m");
    EXPECT_EQ(AllLines(*editor), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(CommentPrefix, NothingWithoutAStreamBlock)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"a", "b"});
    // Without any block ^K m changes nothing, and a column block is not toggled either.
    PressKeys(editor.get(), "^K m");
    editor->SetBlockMode(smColumnBlock);
    MarkStream(*editor, 1, 1, 2, 2);
    PressKeys(editor.get(), "^K m");
    EXPECT_EQ(AllLines(*editor), (std::vector<std::string>{"a", "b"}));
}

TEST(SaveAndClose, AnUnchangedDocumentGivesTheNoticeAndCloses)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"text"});
    editor->SetModified(false);
    // An unchanged document shows the notice and closes. ^K x closes it as well.
    PressKeys(editor.get(), "^K d");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("File has not been changed."));
    EXPECT_EQ(editor->Closed, 1);
    PressKeys(editor.get(), "^K x");
    EXPECT_EQ(editor->Closed, 2);
}

TEST(SaveAndClose, AFailedSaveKeepsTheWindowAndTheChanges)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"precious text"});
    // The folder does not exist, so the save fails. The window stays open, the text and Modified
    // flag remain, and a message reports the failure.
    editor->SetFileName(dir.filePath(QStringLiteral("missing/folder/notes.txt")));
    editor->SetUntitled(false);
    editor->SetModified(true);
    PressKeys(editor.get(), "^K d");
    EXPECT_EQ(editor->Closed, 0);
    EXPECT_TRUE(editor->Modified());
    EXPECT_EQ(Line(*editor, 1), "precious text");
    EXPECT_FALSE(modal.messages.empty()) << "the failure is reported";
}

TEST(SaveAndClose, AModifiedDocumentIsSavedThenClosed)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"saved text"});
    const QString name = dir.filePath(QStringLiteral("notes.txt"));
    editor->SetFileName(name);
    editor->SetUntitled(false);
    editor->SetModified(true);
    PressKeys(editor.get(), "^K x");
    EXPECT_EQ(editor->Closed, 1);
    EXPECT_FALSE(editor->Modified());
    std::ifstream in(name.toStdString(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // A single line is written with no line end after it.
    EXPECT_EQ(content.str(), "saved text");
}

TEST(Paste, TheCursorGoesToTheBlockEndOrBeginAndTheMarkFollowsTheOption)
{
    struct Case {
        bool toBegin;
        bool markAfter;
        TEditorPos cursor;
        bool marked;
    };
    // "XYZ" is pasted at column 4, so its end is column 7. CursorToBlockBegin puts the cursor back
    // at 4, and MarkAfterPaste alone decides whether the pasted text stays marked.
    for (const Case c : {Case{false, true, MakePosition(1, 7), true}, Case{true, true, MakePosition(1, 4), true},
                         Case{false, false, MakePosition(1, 7), false}}) {
        ScriptedModalDriver modal;
        FakeClipboard clipboard;
        auto editor = MakeGeneralEditor();
        SetLines(*editor, {"abcdef"});
        editor->SetCursorPos(MakePosition(1, 4));
        editor->CursorToBlockBegin = c.toBegin;
        editor->MarkAfterPaste = c.markAfter;
        // Four bytes go to the clipboard, the three letters and the terminating NUL. The paste
        // inserts only the letters.
        ASSERT_TRUE(editor->BufferToClipboard(std::string("XYZ", 4), 4));
        ASSERT_TRUE(editor->ClipboardPaste());
        EXPECT_EQ(Line(*editor, 1), "abcXYZdef");
        EXPECT_EQ(editor->CursorPos(), c.cursor) << c.toBegin << c.markAfter;
        EXPECT_EQ(editor->BlockMarked(), c.marked) << c.toBegin << c.markAfter;
    }
}

TEST(CopyBlock, TheSourceStaysMarkedWithTheOption)
{
    for (const bool stays : {false, true}) {
        auto editor = MakeGeneralEditor();
        SetLines(*editor, {"copy me", "", "target"});
        MarkStream(*editor, 1, 1, 1, 5);
        editor->CopySourceStaysMarked = stays;
        editor->SetCursorPos(MakePosition(3, 1));
        PressKeys(editor.get(), "^K c");
        EXPECT_EQ(Line(*editor, 3), "copytarget");
        ASSERT_TRUE(editor->BlockMarked());
        EXPECT_EQ(editor->NumberOfLine(editor->GetBlock().Begin.Line), stays ? 1 : 3) << stays;
        EXPECT_FALSE(editor->CopyingBlock);
    }
}

TEST(WriteBlock, WithoutABlockTheWholeTextIsWritten)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("all.txt"));
    modal.fileAnswers = {FileDialogAnswer{name, 0}};
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"one", "two"});
    PressKeys(editor.get(), "^K w");
    std::ifstream in(name.toStdString(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // With no block, ^K w writes all lines joined by CR LF, with none after the last.
    EXPECT_EQ(content.str(), "one\r\ntwo");
}

// Wraps at the window margin once asked to; a wider window rewraps wider.
TEST(WindowMargin, ParagraphsWrapAtTheWindowMarginAndFollowItsWidth)
{
    auto editor = MakeGeneralEditor(500, 300);
    std::string paragraph;
    for (int i = 0; i < 30; ++i)
        paragraph += "word" + std::to_string(i) + " ";
    editor->InsertText(paragraph, false);
    // 30 words take 200 characters: ten of six characters and twenty of seven. That is below
    // column 250, so the text stays on one line.
    EXPECT_EQ(editor->LineCount(), 1) << "column 250 is the margin until asked otherwise";
    editor->SetWrapAtWindow(true);
    EXPECT_TRUE(editor->WrapAtWindow());
    const int32_t narrow = editor->WindowMargin;
    ASSERT_LT(narrow, 100);
    ASSERT_GT(editor->LineCount(), 2);
    // A soft-ended row keeps the blank after its last word.
    auto textLength = [&](PLine l) { return editor->LineLength(l) - (editor->LineText(l).ends_with(' ') ? 1 : 0); };
    for (PLine l = editor->FirstLine(); l; l = l->Next)
        EXPECT_LE(textLength(l), narrow);
    const int32_t narrowFirst = editor->LineLength(editor->FirstLine());
    editor->resize(900, 300);
    // Processing events lets the resize reach the editor. The margin then grows and the first row
    // holds more text.
    QApplication::processEvents();
    ASSERT_GT(editor->WindowMargin, narrow);
    EXPECT_GT(editor->LineLength(editor->FirstLine()), narrowFirst);
    for (PLine l = editor->FirstLine(); l; l = l->Next)
        EXPECT_LE(textLength(l), editor->WindowMargin);
    editor->SetWrapAtWindow(false);
    // Turning window wrapping off joins the paragraph back into one line.
    EXPECT_EQ(editor->LineCount(), 1);
}

struct WheelCase {
    std::string name;
    std::vector<int> deltas;
    int topLineMove; // negative: towards the start
};
std::ostream &operator<<(std::ostream &o, const WheelCase &c) { return o << c.name; }
class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, ScrollsThreeLinesPerNotch)
{
    auto editor = MakeGeneralEditor(500, 200);
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i)
        editor->AddLine("line " + std::to_string(i));
    editor->GotoPosition(MakePosition(50, 1));
    const int32_t top = editor->TopLineNo();
    // 120 units scroll three lines and 40 units one line. Small steps add up, so three steps of 40
    // equal one notch, and positive deltas move the top line towards the start.
    for (const int delta : GetParam().deltas) {
        QWheelEvent event(QPointF(10, 10), editor->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor.get(), &event);
    }
    EXPECT_EQ(editor->TopLineNo() - top, GetParam().topLineMove);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wheel,
                         ::testing::Values(WheelCase{"OneNotchUp", {120}, -3}, WheelCase{"TwoNotchesDown", {-240}, 6},
                                           WheelCase{"SmallStepsAddUp", {40, 40, 40}, -3},
                                           WheelCase{"OneSmallStepIsALine", {40}, -1},
                                           WheelCase{"BackAndForth", {120, -120}, 0}),
                         CaseName());

TEST(MouseCursor, TheHourglassKeepsTheCursorToRestore)
{
    auto editor = MakeGeneralEditor();
    editor->SetCursor(Qt::CrossCursor);
    // The cross is remembered as the cursor to restore.
    EXPECT_EQ(editor->RestoreCursor, Qt::CrossCursor);
    editor->SetCursor(Qt::WaitCursor);
    EXPECT_EQ(editor->cursor().shape(), Qt::WaitCursor);
    // The hourglass is shown without replacing the remembered cursor.
    EXPECT_EQ(editor->RestoreCursor, Qt::CrossCursor);
    editor->SetCursor(Qt::ArrowCursor);
    // Setting an arrow after the hourglass brings back the remembered cross, not an arrow.
    EXPECT_EQ(editor->cursor().shape(), Qt::CrossCursor);
}

TEST(Mouse, TheRightButtonReleaseOpensThePopupAtTheScreenPoint)
{
    auto editor = MakeGeneralEditor();
    QTest::mouseClick(editor.get(), Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
    ASSERT_EQ(editor->Popups.size(), 1u);
    // The popup opens at the click point mapped to screen coordinates, and PopupPoint keeps that
    // point. After the release no button counts as down.
    EXPECT_EQ(editor->Popups[0], editor->mapToGlobal(QPoint(30, 40)));
    EXPECT_EQ(editor->PopupPoint, editor->Popups[0]);
    EXPECT_FALSE(editor->MouseButtonIsDown);
}

TEST(Mouse, SelectionWaitsUntilTheMouseRests)
{
    // With 0 rest ticks the drag marks nothing; with 2 a block is marked by the time of the
    // release. The first click only gives the editor focus.
    for (const int restTicks : {0, 2}) {
        auto editor = MakeGeneralEditor();
        SetLines(*editor, {"some text to mark with the mouse"});
        editor->SelectWhenMouseRests = true;
        QTest::mouseClick(editor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); // takes the focus
        editor->MouseRestTicks = restTicks;
        QTest::mousePress(editor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        editor->MouseRestTicks = restTicks;
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 10), editor->mapToGlobal(QPointF(150, 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.get(), &move);
        QTest::mouseRelease(editor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        EXPECT_EQ(editor->BlockMarked(), restTicks > 0) << restTicks;
    }
}

} // namespace
