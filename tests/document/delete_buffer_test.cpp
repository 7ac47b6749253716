// The delete buffer: series of deletions, ^Y ^QY ^T ^QT feeding it and ^U
// putting entries back.
#include "document/delete_buffer.h"
#include "document/general_editor.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"
#include "tests/editor/invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<TGeneralEditor> shownGeneralEditor()
{
    // The cursor may sit past the end of a line, which the cases at column 12 of "abcdefgh" and
    // column 5 of "abc" rely on.
    std::unique_ptr<TGeneralEditor> e(MakeShownEditor<TGeneralEditor>(700, 400));
    e->CursorBoundToText = false;
    return e;
}

void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, k, mods);
}

// Flushes the work line first, so the text is read after the editor has written back the line it
// is editing.
std::string cursorText(TGeneralEditor &e)
{
    e.FlushWorkLine();
    return e.LineText(e.CursorLine);
}

} // namespace

// Each push follows KeyStarts with the same code, so the three entries form one series. Each
// UndeleteCode read steps from the newest entry toward the oldest, and the fourth read wraps round
// to "3".
TEST(DeleteBufferSeries, ThreePushesReadNewestToOldestAndOver)
{
    TDeleteBuffer b;
    for (const char *t : {"1", "2", "3"}) {
        b.KeyStarts(601);
        b.Push(TDeleteEntry{t, true, true});
    }
    std::vector<std::string> read;
    for (int i = 0; i < 4; ++i) {
        b.KeyStarts(TDeleteBuffer::UndeleteCode);
        read.push_back(b.Peek()->Text);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"3", "2", "1", "3"}));
}

// KeyStarts with the Ctrl-alone or Shift-alone code leaves the series open, so "2" joins "1" and
// the size is 2. Any other code, here 40, closes it, and the next push starts a new series holding
// only "3".
TEST(DeleteBufferSeries, CtrlOrShiftAloneKeepTheSeriesAnotherKeyEndsIt)
{
    TDeleteBuffer b;
    b.KeyStarts(601);
    b.Push(TDeleteEntry{"1"});
    b.KeyStarts(TDeleteBuffer::CtrlAloneCode);
    b.KeyStarts(TDeleteBuffer::ShiftAloneCode);
    b.KeyStarts(601);
    b.Push(TDeleteEntry{"2"});
    EXPECT_EQ(b.Size(), 2u);
    b.KeyStarts(40); // a cursor move
    b.KeyStarts(601);
    b.Push(TDeleteEntry{"3"});
    EXPECT_EQ(b.Size(), 1u);
    b.KeyStarts(TDeleteBuffer::UndeleteCode);
    EXPECT_EQ(b.Peek()->Text, "3");
    EXPECT_EQ(b.Peek()->Text, "3");
}

TEST(DeleteBufferSeries, EmptyBufferReadsNothing)
{
    TDeleteBuffer b;
    EXPECT_EQ(b.Peek(), nullptr);
}

// Three ^Y delete "1", "2" and "3" as one series. Each ^U puts the next entry as a line above the
// cursor line and leaves the cursor on it, so the rows grow as [3,x], [2,3,x], [1,2,3,x] and then
// [3,1,2,3,x].
TEST(DeleteBufferKeys, ThreeCtrlYThenFourCtrlUGiveThreeTwoOneThree)
{
    auto e = shownGeneralEditor();
    setRows(*e, {Hard("1"), Hard("2"), Hard("3"), Hard("x")});
    PressKeys(e.get(), "^Y ^Y ^Y");
    ASSERT_EQ(rows(*e), (std::vector<Row>{Hard("x")}));
    std::vector<std::string> back;
    for (int i = 0; i < 4; ++i) {
        PressKeys(e.get(), "^U");
        back.push_back(cursorText(*e));
    }
    EXPECT_EQ(back, (std::vector<std::string>{"3", "2", "1", "3"}));
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("3"), Hard("1"), Hard("2"), Hard("3"), Hard("x")}));
}

// "1" and "2" fall into one series across the lone Ctrl and Shift. Down then moves to "4" and ends
// that series, so ^Y ^Y collect "4" and "5" in a new one. Each ^U goes above the cursor line:
// [3,5,x], then [3,4,5,x], then [3,5,4,5,x].
TEST(DeleteBufferKeys, CursorMoveStartsANewSeriesCtrlAloneDoesNot)
{
    auto e = shownGeneralEditor();
    setRows(*e, {Hard("1"), Hard("2"), Hard("3"), Hard("4"), Hard("5"), Hard("x")});
    PressKeys(e.get(), "^Y");
    key(e.get(), Qt::Key_Control, Qt::ControlModifier);
    key(e.get(), Qt::Key_Shift, Qt::ShiftModifier);
    PressKeys(e.get(), "^Y");
    key(e.get(), Qt::Key_Down);
    PressKeys(e.get(), "^Y ^Y");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("3"), Hard("x")}));
    // Only the deletions after the move come back: 5, 4, then 5 again.
    PressKeys(e.get(), "^U ^U ^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("3"), Hard("5"), Hard("4"), Hard("5"), Hard("x")}));

    // Without the lone Ctrl ending the series, the second ^U reads "1" after "2", which rebuilds
    // the original [1,2,x].
    setRows(*e, {Hard("1"), Hard("2"), Hard("x")});
    PressKeys(e.get(), "^Y");
    key(e.get(), Qt::Key_Control, Qt::ControlModifier);
    PressKeys(e.get(), "^Y ^U ^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("1"), Hard("2"), Hard("x")}));
}

// ^Q y at column 4 takes " def" up to the line end. This entry is not a whole line, so ^U inserts
// it inside the line at column 1 instead of as a new line.
TEST(DeleteBufferKeys, CtrlQYKeepsTheLineEnd)
{
    auto e = shownGeneralEditor();
    setRows(*e, {Hard("abc def")});
    e->SetCursorPos(TEditorPos{1, 4});
    PressKeys(e.get(), "^Q y");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("abc")}));
    e->SetCursorPos(TEditorPos{1, 1});
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard(" defabc")}));
}

struct DeleteWordCase {
    const char *name;
    int mode;
    const char *line;
    int col;
    std::vector<Row> after;
    std::string pushed; // "<none>" when nothing is pushed
};

void PrintTo(const DeleteWordCase &c, std::ostream *os) { *os << c.name; }

class CtrlT : public ::testing::TestWithParam<DeleteWordCase> {};

TEST_P(CtrlT, DeletesAndKeeps)
{
    const DeleteWordCase &w = GetParam();
    auto e = shownGeneralEditor();
    // The "next" line lets the case behind the text show whether ^T joins the following line.
    e->GeneralDoc().DeleteWordMode = uint8_t(w.mode);
    setRows(*e, {Hard(w.line), Hard("next")});
    e->SetCursorPos(TEditorPos{1, w.col});
    PressKeys(e.get(), "^T");
    std::vector<Row> want = w.after;
    EXPECT_EQ(rows(*e), want);
    if (w.pushed == "<none>") {
        EXPECT_TRUE(e->DeleteBuffer.Empty());
    } else {
        ASSERT_FALSE(e->DeleteBuffer.Empty());
        EXPECT_EQ(e->PeekDeleted(), w.pushed);
        // A word entry must not be flagged as a whole line, or ^U would insert it as a line of its
        // own.
        EXPECT_FALSE(e->NextEntryIsLine);
    }
}

// On "abc def, ghi" at the d, mode 2 also removes a blank so the comma follows "abc", mode 1
// removes just "def", and mode 0 takes the comma and blank as well. A lone comma, or ^T behind the
// text, which joins "next" with a blank, pushes nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, CtrlT,
    ::testing::Values(
        DeleteWordCase{"Mode2WordBeforeComma", 2, "abc def, ghi", 5, {Hard("abc, ghi"), Hard("next")}, "def "},
        DeleteWordCase{"Mode1WordBeforeComma", 1, "abc def, ghi", 5, {Hard("abc , ghi"), Hard("next")}, "def"},
        DeleteWordCase{"Mode0WordAndComma", 0, "abc def, ghi", 5, {Hard("abc ghi"), Hard("next")}, "def, "},
        DeleteWordCase{"Mode0FirstWord", 0, "abc def", 1, {Hard("def"), Hard("next")}, "abc "},
        DeleteWordCase{"Mode2LastWord", 2, "abc def", 5, {Hard("abc "), Hard("next")}, "def"},
        DeleteWordCase{"Mode2FullStopEndingTheLineGoesWithTheWord", 2, "abc def.", 5, {Hard("abc "), Hard("next")}, "def."},
        DeleteWordCase{"Mode1StopsBeforeACommaInsideAWord", 1, "abc,def x", 1, {Hard(",def x"), Hard("next")}, "abc"},
        DeleteWordCase{"Mode0TakesACommaInsideAWord", 0, "abc,def x", 1, {Hard("x"), Hard("next")}, "abc,def "},
        DeleteWordCase{"Mode0BlanksBeforeAWord", 0, "abc   def", 4, {Hard("abcdef"), Hard("next")}, "   "},
        DeleteWordCase{"Mode2CommaAloneGoes", 2, "abc, ghi", 4, {Hard("abc ghi"), Hard("next")}, "<none>"},
        DeleteWordCase{"BehindTheTextJoins", 2, "abc", 5, {Hard("abc next")}, "<none>"}),
    [](const auto &info) { return std::string(info.param.name); });

// The word goes back in front of the comma, and the cursor stays at column 4.
TEST(Undelete, WordComesBackBeforeTheComma)
{
    auto e = shownGeneralEditor();
    setRows(*e, {Hard("abc def, ghi")});
    e->SetCursorPos(TEditorPos{1, 5});
    PressKeys(e.get(), "^T");
    ASSERT_EQ(rows(*e), (std::vector<Row>{Hard("abc, ghi")}));
    e->SetCursorPos(TEditorPos{1, 4});
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("abc def, ghi")}));
    EXPECT_EQ(e->CursorCol, 4);
}

// A marker behind the place moves with the word that comes back, whatever the
// block mode: a column block keeps its columns, but the marker keeps its text.
TEST(Undelete, MarkerBehindTheWordMovesInEveryBlockMode)
{
    // In "abc, ghi" the g is at column 6. After the four characters come back the line is "abc
    // def, ghi", where the g is at column 10, and the marker must follow it in both modes.
    for (const TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        SCOPED_TRACE(int(mode));
        auto e = shownGeneralEditor();
        setRows(*e, {Hard("abc def, ghi")});
        e->SetBlockMode(mode);
        e->SetCursorPos(TEditorPos{1, 5});
        PressKeys(e.get(), "^T");
        ASSERT_EQ(rows(*e), (std::vector<Row>{Hard("abc, ghi")}));
        ASSERT_TRUE(e->SetMarker(1, TEditorPos{1, 6})); // at the g
        e->SetCursorPos(TEditorPos{1, 4});
        PressKeys(e.get(), "^U");
        ASSERT_EQ(rows(*e), (std::vector<Row>{Hard("abc def, ghi")}));
        TEditorPos marker;
        ASSERT_TRUE(e->MarkerPosition(1, marker));
        EXPECT_EQ(marker, (TEditorPos{1, 10}));
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

struct LineCase {
    const char *name;
    int col;
    std::vector<Row> after;
    int cursorLine;
};

void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class UndeleteLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(UndeleteLine, WholeLineEntry)
{
    const LineCase &c = GetParam();
    auto e = shownGeneralEditor();
    setRows(*e, {Hard("gone"), Hard("abcdefgh"), Soft("end "), Hard("more")});
    PressKeys(e.get(), "^Y");
    e->SetCursorPos(TEditorPos{1, c.col});
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e), c.after);
    EXPECT_EQ(e->CursorLineNo, c.cursorLine);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, UndeleteLine,
    ::testing::Values(
        LineCase{"AtColumnOneAbove", 1, {Hard("gone"), Hard("abcdefgh"), Soft("end "), Hard("more")}, 1},
        LineCase{"AtColumnFiveSplits", 5, {Hard("abcdgone"), Hard("efgh"), Soft("end "), Hard("more")}, 1},
        LineCase{"BehindTheTextGetsABlank", 12, {Hard("abcdefgh gone"), Hard(""), Soft("end "), Hard("more")}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Undelete, SplitLineTakesTheBlockEndAlongWithItsText)
{
    auto e = shownGeneralEditor();
    e->SetEditOptions(e->GetEditOptions() | eoPersistentBlocks);
    setRows(*e, {Hard("gone"), Hard("abcdefgh"), Hard("x")});
    PressKeys(e.get(), "^Y");
    e->SetBlockMode(smNonInclusiveBlock);
    e->MarkBlockBegin(TEditorPos{1, 2});
    e->MarkBlockEnd(TEditorPos{1, 7});
    e->SetCursorPos(TEditorPos{1, 5});
    PressKeys(e.get(), "^U");
    ASSERT_EQ(rows(*e), (std::vector<Row>{Hard("abcdgone"), Hard("efgh"), Hard("x")}));
    TEditorPos begin, end;
    ASSERT_TRUE(e->BlockBeginPos(begin));
    ASSERT_TRUE(e->BlockEndPos(end));
    EXPECT_EQ(begin, (TEditorPos{1, 2}));
    EXPECT_EQ(end, (TEditorPos{2, 3})); // still before the g
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

TEST(Undelete, LineTooLongIsRefusedAndTheEntryStays)
{
    ScriptedModalDriver modal;
    BeepRecorder beeps;
    auto e = shownGeneralEditor();
    const std::string longLine(250, 'a');
    setRows(*e, {Hard("abcdefgh"), Hard(longLine)});
    e->SetCursorPos(TEditorPos{1, 1});
    PressKeys(e.get(), "^Q y");
    e->SetCursorPos(TEditorPos{2, 250});
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard(""), Hard(longLine)}));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "Line would be too long.");
    EXPECT_FALSE(beeps.beeps.empty());
    e->SetCursorPos(TEditorPos{1, 1});
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("abcdefgh"), Hard(longLine)}));
}

struct SentenceCase {
    const char *name;
    std::vector<Row> before;
    int col;
    std::vector<Row> after;
    std::string pushed;
};

void PrintTo(const SentenceCase &c, std::ostream *os) { *os << c.name; }

class CtrlQT : public ::testing::TestWithParam<SentenceCase> {};

// ^Q t deletes from the cursor up to the sentence's punctuation, which itself stays in the text.
TEST_P(CtrlQT, DeletesToThePunctuation)
{
    const SentenceCase &s = GetParam();
    auto e = shownGeneralEditor();
    setRows(*e, s.before);
    e->SetCursorPos(TEditorPos{1, s.col});
    PressKeys(e.get(), "^Q t");
    EXPECT_EQ(rows(*e), s.after);
    ASSERT_FALSE(e->DeleteBuffer.Empty());
    EXPECT_EQ(e->PeekDeleted(), s.pushed);
}

// With no punctuation the text is unchanged, yet an empty entry is still pushed. Across a soft
// end, "abc " and "def" come back as one entry, "abc def", and the two lines become one.
INSTANTIATE_TEST_SUITE_P(
    Sentences, CtrlQT,
    ::testing::Values(
        SentenceCase{"InTheLine", {Hard("abc def. ghi")}, 1, {Hard(". ghi")}, "abc def"},
        SentenceCase{"NoPunctuationPushesEmpty", {Hard("abc def")}, 1, {Hard("abc def")}, ""},
        SentenceCase{"AcrossASoftEnd", {Soft("abc "), Hard("def. ghi")}, 1, {Hard(". ghi")}, "abc def"}),
    [](const auto &info) { return std::string(info.param.name); });

// The sentence runs 200 a's, a blank, 200 b's, a blank and a c before the full stop. The entry
// keeps 201 + 51 = 252 characters and ends in three asterisks, 255 in all.
TEST(CtrlQTLong, LongSentenceIsKeptAsTwoHundredFiftyFiveCharacters)
{
    auto e = shownGeneralEditor();
    const std::string a(200, 'a'), b(200, 'b');
    setRows(*e, {Soft(a + " "), Soft(b + " "), Hard("c.")});
    PressKeys(e.get(), "^Q t");
    ASSERT_FALSE(e->DeleteBuffer.Empty());
    const std::string kept = e->PeekDeleted();
    EXPECT_EQ(kept.size(), 255u);
    EXPECT_EQ(kept, a + " " + std::string(51, 'b') + "***");
}

// Every command of the delete buffer keeps the block's line flags true to
// its ends, wherever the block lies around the lines it changes.
struct BlockFlagCase {
    // Each step places the cursor and then presses its keys, and the invariants are checked after
    // every step, not only at the end.
    const char *name;
    TSelectMode mode;
    TEditorPos begin, end;
    std::vector<std::pair<TEditorPos, const char *>> steps; // cursor, keys
};

void PrintTo(const BlockFlagCase &c, std::ostream *os) { *os << c.name; }

class DeleteBufferBlockFlags : public ::testing::TestWithParam<BlockFlagCase> {};

TEST_P(DeleteBufferBlockFlags, StayTrueToTheBlock)
{
    const BlockFlagCase &c = GetParam();
    auto e = shownGeneralEditor();
    e->SetEditOptions(e->GetEditOptions() | eoPersistentBlocks);
    setRows(*e, {Hard("one two, three."), Soft("four five "), Hard("six. seven"), Hard("eight"), Hard("end")});
    e->SetBlockMode(c.mode);
    e->MarkBlockBegin(c.begin);
    e->MarkBlockEnd(c.end);
    ASSERT_TRUE(CheckEditorInvariants(*e));
    for (const auto &[at, keys] : c.steps) {
        e->SetCursorPos(at);
        PressKeys(e.get(), keys);
        ASSERT_TRUE(CheckEditorInvariants(*e)) << "after " << keys;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DeleteBufferBlockFlags,
    ::testing::Values(
        BlockFlagCase{"CtrlYOnTheBlockBegin", smNonInclusiveBlock, {2, 3}, {4, 2}, {{{2, 1}, "^Y ^Y"}}},
        BlockFlagCase{"CtrlYOnTheBlockEnd", smNonInclusiveBlock, {2, 3}, {4, 2}, {{{4, 1}, "^Y"}}},
        BlockFlagCase{"CtrlUAboveTheBlockBegin", smNonInclusiveBlock, {2, 3}, {3, 2},
                      {{{5, 1}, "^Y"}, {{2, 1}, "^U"}}},
        BlockFlagCase{"CtrlUSplitsTheBlockEnd", smNonInclusiveBlock, {2, 3}, {3, 6},
                      {{{5, 1}, "^Y"}, {{3, 4}, "^U"}}},
        BlockFlagCase{"CtrlUSplitsTheBlockBegin", smNonInclusiveBlock, {2, 3}, {3, 6},
                      {{{5, 1}, "^Y"}, {{2, 2}, "^U"}}},
        BlockFlagCase{"CtrlUSplitsAColumnBlock", smColumnBlock, {2, 2}, {4, 4},
                      {{{5, 1}, "^Y"}, {{3, 3}, "^U"}}},
        BlockFlagCase{"CtrlUWordIntoTheBlock", smNonInclusiveBlock, {1, 5}, {2, 3},
                      {{{1, 5}, "^T"}, {{2, 1}, "^U"}}},
        BlockFlagCase{"CtrlQTJoinsIntoTheBlock", smNonInclusiveBlock, {2, 6}, {3, 3}, {{{1, 17}, "^Q t"}, {{2, 1}, "^Q t"}}},
        BlockFlagCase{"CtrlTJoinsTheBlockBegin", smNonInclusiveBlock, {2, 1}, {3, 3}, {{{1, 16}, "^T ^T"}}},
        BlockFlagCase{"CtrlQYOnTheBlock", smNonInclusiveBlock, {2, 3}, {3, 3}, {{{2, 2}, "^Q y"}, {{3, 1}, "^Q y ^U"}}},
        BlockFlagCase{"BoxLinesDownPastTheEnd", smNonInclusiveBlock, {4, 1}, {5, 2},
                      {{{5, 2}, "^A+Down ^A+Right ^A+Up"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// One undo takes back a whole command, however many lines it touched.
struct UndoCase {
    // The prepare keys run before the rows are recorded, so an entry such as one pushed by ^Y
    // exists but is not part of what Undo must revert.
    const char *name;
    std::vector<Row> text;
    TEditorPos prepareAt;
    const char *prepare; // keys whose result is kept
    TEditorPos at;
    const char *command;
};

void PrintTo(const UndoCase &c, std::ostream *os) { *os << c.name; }

class DeleteBufferUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(DeleteBufferUndo, OneStepTakesTheCommandBack)
{
    const UndoCase &c = GetParam();
    auto e = shownGeneralEditor();
    e->Doc().Charset = 0;
    setRows(*e, c.text);
    e->SetCursorPos(c.prepareAt);
    PressKeys(e.get(), c.prepare);
    const std::vector<Row> before = rows(*e);
    e->SetCursorPos(c.at);
    PressKeys(e.get(), c.command);
    // This check keeps the test meaningful: a command that changed nothing would pass the undo
    // check trivially.
    ASSERT_NE(rows(*e), before);
    e->Undo();
    EXPECT_EQ(rows(*e), before);
}

// In "CtrlUGivesASoftEndBack", ^Y on "paragraphs" first leaves "hard " as the paragraph's last
// line. A single Undo of the ^U must then restore both the line and that soft end.
INSTANTIATE_TEST_SUITE_P(
    Commands, DeleteBufferUndo,
    ::testing::Values(
        UndoCase{"CtrlTWithTheBlankFix", {Hard("abc def, ghi")}, {1, 1}, "", {1, 5}, "^T"},
        UndoCase{"CtrlTInAWrappedParagraph", {Soft("abc def "), Soft("ghi jkl "), Hard("mno")}, {1, 1}, "", {1, 5}, "^T"},
        UndoCase{"CtrlQYInAWrappedParagraph", {Soft("abc def "), Soft("ghi jkl "), Hard("mno")}, {1, 1}, "", {1, 5}, "^Q y"},
        UndoCase{"CtrlQTAcrossASoftEnd", {Soft("abc "), Soft("def "), Hard("ghi. x")}, {1, 1}, "", {1, 1}, "^Q t"},
        UndoCase{"CtrlUSplitsALine", {Hard("gone"), Hard("abcdefgh")}, {1, 1}, "^Y", {1, 5}, "^U"},
        UndoCase{"CtrlUAboveALine", {Hard("gone"), Hard("abcdefgh")}, {1, 1}, "^Y", {1, 1}, "^U"},
        UndoCase{"CtrlUWordBeforeAComma", {Hard("abc def, ghi")}, {1, 5}, "^T", {1, 4}, "^U"},
        UndoCase{"CtrlUGivesASoftEndBack", {Soft("hard "), Hard("paragraphs"), Hard("next")}, {2, 1}, "^Y", {2, 1},
                 "^U"},
        UndoCase{"BoxLineDownFromTheLastLine", {Hard("x")}, {1, 1}, "", {1, 2}, "^A+Down"},
        UndoCase{"BoxLineRight", {Hard(""), Hard("")}, {1, 1}, "", {1, 1}, "^A+Right"}),
    [](const auto &info) { return std::string(info.param.name); });

// ^U right after ^Y gives back exactly what ^Y took: the line, its end, and
// the soft end of the line above when the deleted line ended the paragraph
// (which moved the paragraph's end up a line), also after the text was laid
// out anew at another width between the two.
class NarrowGeneralEditor : public TGeneralEditor {
public:
    using TGeneralEditor::TGeneralEditor;
    // Both the window margin and the wrap margin are taken from Margin instead of the window's
    // width. Setting Margin and calling RewrapAll therefore lays the text out at exactly that
    // width.
    int32_t Margin = 12;
    void CalcWindowMargin() override { WindowMargin = Margin; }
    void UpdateRightMargin(PLine) override { WrapMargin = Margin; }
};

struct GiveBackCase {
    const char *name;
    // The rows must already be a stable layout at both widths, so rewrapping between the ^Y and ^U
    // does not alter them.
    std::vector<Row> text; // wrapped at 12 and at 14 columns
    TEditorPos at;
    const char *deletes; // the ^Y keys; as many ^U follow
    bool rewrap = false; // laid out at 14 columns between them
};

void PrintTo(const GiveBackCase &c, std::ostream *os) { *os << c.name; }

class UndeleteGivesBack : public ::testing::TestWithParam<GiveBackCase> {};

TEST_P(UndeleteGivesBack, WhatCtrlYTook)
{
    const GiveBackCase &c = GetParam();
    std::unique_ptr<NarrowGeneralEditor> e(MakeShownEditor<NarrowGeneralEditor>(700, 400));
    e->CursorBoundToText = false;
    setRows(*e, c.text);
    // The rows are recorded straight after setRows, so every ^Y and ^U in the case is measured
    // against the original text.
    const std::vector<Row> before = rows(*e);
    e->SetCursorPos(c.at);
    PressKeys(e.get(), c.deletes);
    ASSERT_NE(rows(*e), before);
    if (c.rewrap) {
        e->Margin = 14;
        e->RewrapAll();
    }
    std::string undeletes;
    // Counting the 'Y's gives the number of deletions: "^Y ^Y" yields 2 and builds " ^U ^U".
    for (size_t n = std::count(c.deletes, c.deletes + std::strlen(c.deletes), 'Y'); n > 0; --n)
        undeletes += " ^U";
    PressKeys(e.get(), undeletes);
    EXPECT_EQ(rows(*e), before);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// In "WholeParagraphs", the two ^U put back "two" and then "one" above it, rebuilding [one,two,x].
// In the paragraph cases, removing "paragraphs" makes "hard " or "hard-" the paragraph's end, and
// ^U must restore its soft end.
INSTANTIATE_TEST_SUITE_P(
    Lines, UndeleteGivesBack,
    ::testing::Values(
        GiveBackCase{"LastLineOfAParagraph", {Soft("hard "), Hard("paragraphs"), Hard("next")}, {2, 1}, "^Y"},
        GiveBackCase{"LastLineOfAParagraphLaidOutAnew", {Soft("hard "), Hard("paragraphs"), Hard("next")}, {2, 1},
                     "^Y", true},
        GiveBackCase{"LineInsideAParagraph", {Soft("alphabet "), Soft("bravissimo "), Hard("charlie"), Hard("x")},
                     {2, 1}, "^Y"},
        GiveBackCase{"TwoLinesToTheParagraphEnd", {Soft("alphabet "), Soft("bravissimo "), Hard("charlie"), Hard("x")},
                     {2, 1}, "^Y ^Y"},
        GiveBackCase{"LastLineOfAParagraphWithoutABlank", {Soft("hard-"), Hard("paragraphs"), Hard("next")}, {2, 1},
                     "^Y"},
        GiveBackCase{"WholeParagraphs", {Hard("one"), Hard("two"), Hard("x")}, {1, 1}, "^Y ^Y"}),
    [](const auto &info) { return std::string(info.param.name); });
