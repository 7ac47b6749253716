// Print controls, ^KP, the character map and the soft-space mark.
#include "tests/wordstar/dispatch_fixture.h"

#include "tests/support/case_names.h"

namespace {

// One table row: name becomes the test name, markerLine picks which of the two documents is
// opened, letter is typed after the print-control key, and inserted is the text expected between
// "a" and "b".
struct PrintControlCase {
    const char *name;
    bool markerLine; // a Tarn&Vale document (".WIN" first line)
    char letter;
    std::string inserted;
};

// Google Test calls this overload when it prints a parameter, so a failing row is reported by its
// name rather than by the bytes of its fields.
void PrintTo(const PrintControlCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each row runs in a fresh DispatchTest editor, so no row sees the text or state another row left
// behind.
class PrintControlTable : public DispatchTest, public ::testing::WithParamInterface<PrintControlCase> {};

TEST_P(PrintControlTable, InsertsByDocumentKind)
{
    const PrintControlCase &c = GetParam();
    if (c.markerLine)
        Open("tv.txt", ".WIN\r\nab");
    else
        Open("doc.ws", "x\r\nab");
    e->GotoPosition(TEditorPos{2, 2});
    e->Key(592); // ^P
    // The rows use both lower- and upper-case letters.
    e->Type(std::string(1, c.letter));
    // A WordStar document expects a single control byte. A marker-line document expects a caret
    // plus the upper-case letter, so 'z' gives "^Z". Rows with empty inserted ('j', 'm') expect
    // "ab" unchanged.
    EXPECT_EQ(e->GetLineTextByNumber(2), "a" + c.inserted + "b");
    // No row, including 'j' and 'm', may split the line or add one.
    EXPECT_EQ(e->LineCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, PrintControlTable,
    ::testing::Values(PrintControlCase{"WordStarB", false, 'b', "\x02"},
                      PrintControlCase{"WordStarY", false, 'Y', "\x19"},
                      PrintControlCase{"WordStarZ", false, 'z', "\x10"},
                      PrintControlCase{"WordStarJ", false, 'j', ""},
                      PrintControlCase{"WordStarM", false, 'm', ""},
                      PrintControlCase{"MarkerLineB", true, 'b', "^B"},
                      PrintControlCase{"MarkerLineZ", true, 'z', "^Z"},
                      PrintControlCase{"MarkerLineM", true, 'M', "^M"}),
    CaseName());

// After a ".PC #" line, the marker-line document uses '#' in place of the caret, so typing 'b' at
// {3,2} gives "a#Bb".
TEST_F(DispatchTest, MarkerLineUsesThePrintControlCharacterInForce)
{
    Open("tv.txt", ".WIN\r\n.PC #\r\nab");
    e->GotoPosition(TEditorPos{3, 2});
    e->Key(592);
    e->Type("b");
    EXPECT_EQ(e->GetLineTextByNumber(3), "a#Bb");
}

// The insertion is called directly here, not through the key, to show the read-only check sits in
// the method itself.
TEST_F(DispatchTest, PrintControlOnReadOnlyDocumentInsertsNothing)
{
    Open("doc.ws", "ab");
    e->SetReadOnly(true);
    e->InsertPrinterControl(2);
    EXPECT_EQ(e->GetLineTextByNumber(1), "ab");
}

TEST_F(DispatchTest, KpPutsAConditionalPageLineBeforeTheBlock)
{
    Open("doc.ws", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    e->MarkBlockBegin(TEditorPos{3, 1});
    e->MarkBlockEnd(TEditorPos{7, 2});
    // The assert stops the test if marking failed, so the expectations below only ever judge the
    // command.
    ASSERT_TRUE(e->BlockMarked());
    e->Key(587);
    e->Type("p");
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"1", "2", ".CP4", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 1}));
    // The block is hidden once the dot line is in place.
    EXPECT_FALSE(e->BlockVisible());
    // One undo step takes it back.
    e->Undo();
    EXPECT_EQ(e->LineCount(), 8);
}

// PageBreakForBlock with no block marked leaves both lines as they were.
TEST_F(DispatchTest, KpWithoutVisibleBlockDoesNothing)
{
    Open("doc.ws", "1\r\n2");
    e->PageBreakForBlock();
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DispatchTest, CharacterMapIsFiveCommentLines)
{
    Open("doc.ws", "first");
    e->InsertCharacterMap();
    const std::vector<std::string> lines = e->Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "..Character map");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(lines[std::size_t(i)].size(), 131u) << i;
        EXPECT_EQ(lines[std::size_t(i)].substr(0, 2), "..");
    }
    // Column of 200: its digits and the byte itself.
    const std::size_t at = 2 + (200 - 127);
    // By the offset 2 + (byte - 127), byte 200 sits at index 75. Rows 1 to 3 hold its hundreds,
    // tens and units digits, and row 4 holds the byte itself.
    EXPECT_EQ(lines[1][at], '2');
    EXPECT_EQ(lines[2][at], '0');
    EXPECT_EQ(lines[3][at], '0');
    EXPECT_EQ(static_cast<unsigned char>(lines[4][at]), 200);
    EXPECT_EQ(lines[5], "first");
    // A single undo removes all five inserted lines.
    e->Undo();
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"first"});
}

TEST_F(DispatchTest, CharacterMapTitleInGerman)
{
    // The language is set before Open, and language 1 gives the German title.
    SetLanguage(1);
    Open("doc.ws", "first");
    e->InsertCharacterMap();
    EXPECT_EQ(e->GetLineTextByNumber(1), "..Zeichensatztabelle");
}

TEST_F(DispatchTest, SoftSpaceMarkChangesOnlyThePainting)
{
    Open("doc.ws", "x");
    // IndentChar(nullptr) returns the byte stored for a soft space; in this .ws document it is
    // 176.
    const char soft = char(e->IndentChar(nullptr));
    ASSERT_EQ(static_cast<unsigned char>(soft), 176);
    e->InsertString("a");
    e->PutSoftSpace();
    // The literal is split because "\xFFb" would be read as one hex escape that swallows the 'b'.
    e->InsertString("\xFF" "b");
    const std::string stored = e->GetLineTextByNumber(1);
    std::string painted = stored;
    // While the mark is shown, painting leaves every stored byte as it is.
    e->ShowControlChars(painted);
    EXPECT_EQ(painted, stored);

    e->Key(591); // ^O
    e->Type("b");
    // Typing 'b' after ^O turns the mark off.
    EXPECT_FALSE(e->WordstarDoc().SoftSpaceMarkShown);
    EXPECT_EQ(e->GetLineTextByNumber(1), stored);
    // Whatever the modified flag says, the stored line must be unchanged.
    EXPECT_FALSE(e->Modified() && e->GetLineTextByNumber(1) != stored);
    painted = stored;
    e->ShowControlChars(painted);
    // With the mark hidden, the soft-space byte is painted as a blank, while 0xFF and the letters
    // keep their look.
    EXPECT_EQ(painted, "a \xFF" "bx");

    // Toggling again brings back the painting of the mark.
    e->ToggleSoftSpaceMark();
    painted = stored;
    e->ShowControlChars(painted);
    EXPECT_EQ(painted, stored);
}

// A shade (176) typed into the text is text: the soft spaces get another
// byte, which is painted with the look of the mark, and hidden as a blank,
// while the typed character is shown as it is.
TEST_F(DispatchTest, TypedSoftSpaceByteIsTextAndTheMarkKeepsItsLook)
{
    Open("doc.ws", "\xA0\xA0x");
    // On loading, each of the two leading bytes becomes 0xB0, the soft-space byte at that point.
    ASSERT_EQ(e->GetLineTextByNumber(1), "\xB0\xB0x");
    // Typing 0xB0 as text makes the editor pick another soft-space byte. The two soft spaces
    // already in the line are rewritten with it.
    e->InsertString("\xB0");
    const auto soft = static_cast<unsigned char>(e->IndentChar(nullptr));
    EXPECT_NE(soft, 0xB0);
    const std::string stored = e->GetLineTextByNumber(1);
    EXPECT_EQ(stored, "\xB0" + std::string(2, char(soft)) + "x");
    std::string painted = stored;
    e->ShowControlChars(painted);
    // With the mark shown, both soft spaces are painted as 0xB0, the same as the typed byte.
    EXPECT_EQ(painted, "\xB0\xB0\xB0x");
    e->ToggleSoftSpaceMark();
    painted = stored;
    e->ShowControlChars(painted);
    // With the mark hidden, only the soft spaces turn blank.
    EXPECT_EQ(painted, "\xB0  x");
    // The undo record holds the line with the new mark.
    e->Undo();
    // After undo the typed byte is gone, but the soft spaces keep the new byte.
    EXPECT_EQ(e->GetLineTextByNumber(1), std::string(2, char(soft)) + "x");
}

struct LayoutCase {
    const char *name;
    const char *line;
    bool layout;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class LayoutLines : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutLines, Recognised)
{
    // The rows show that a layout command is recognised in either case and may carry an argument.
    // ".P" is too short, ".XX" is unknown, a ".." comment is not a command, and a line without a
    // leading dot is rejected.
    EXPECT_EQ(TWordstarEditor::IsLayoutDotCommand(GetParam().line), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Lines, LayoutLines,
                         ::testing::Values(LayoutCase{"PaperLength", ".pl 66", true},
                                           LayoutCase{"PageLower", ".pa", true},
                                           LayoutCase{"ConditionalPage", ".CP4", true},
                                           LayoutCase{"HeaderUpper", ".HH Title", true},
                                           LayoutCase{"MarginTop", ".mt 3", true},
                                           LayoutCase{"LineHeight", ".LH 8", true},
                                           LayoutCase{"ThreeCharacters", ".PA", true},
                                           LayoutCase{"OnlyTwo", ".P", false},
                                           LayoutCase{"Unknown", ".XX 1", false},
                                           LayoutCase{"Comment", "..PA", false},
                                           LayoutCase{"NoDot", "PA 1", false}),
                         CaseName());

TEST_F(DispatchTest, PrinterCharsCountedByDocumentKind)
{
    // A WordStar line counts raw bytes: two 0x02 and two 0x13 give 4.
    Open("doc.ws", "a\x02" "b\x02 \x13x\x13\r\n");
    EXPECT_EQ(e->CountPrinterChars(e->LineByNumber(1)), 4);
    // Opening again replaces the document. In the marker-line document the two "^B" pairs count,
    // while "^ " followed by a space does not, giving 2.
    Open("tv.txt", ".WIN\r\n^Bbold^B and ^ x");
    EXPECT_EQ(e->CountPrinterChars(e->LineByNumber(2)), 2);
}

} // namespace

namespace {

// One row: unwrapped mode, highlighting, the frame before and after an input, and the redraw
// expected for them.
struct RedrawCase {
    const char *name;
    bool unwrapped;
    bool highlighting;
    TWordstarEditor::TInputFrame before;
    TWordstarEditor::TInputFrame after;
    TWordstarEditor::TInputRedraw redraw;
};

void PrintTo(const RedrawCase &c, std::ostream *os)
{
    *os << c.name;
}

class RedrawAfterInput : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawAfterInput, ByLineKindAndPrintControls)
{
    const RedrawCase &c = GetParam();
    // In unwrapped mode, true in the first frame field before or after gives irAll, and a change
    // only in the second field gives irNone. In wrapped mode the first field alone gives irNone,
    // and a change in the second field gives irParagraph only when highlighting is on.
    EXPECT_EQ(TWordstarEditor::RedrawAfterInput(c.unwrapped, c.highlighting, c.before, c.after), c.redraw);
}

using F = TWordstarEditor::TInputFrame;
INSTANTIATE_TEST_SUITE_P(
    Frames, RedrawAfterInput,
    ::testing::Values(RedrawCase{"LayoutLineUnwrapped", true, true, F{true, 0}, F{true, 0}, TWordstarEditor::irAll},
                      RedrawCase{"BecameLayoutLine", true, false, F{false, 0}, F{true, 0}, TWordstarEditor::irAll},
                      RedrawCase{"WasLayoutLine", true, false, F{true, 0}, F{false, 0}, TWordstarEditor::irAll},
                      RedrawCase{"PlainLineUnwrapped", true, true, F{false, 0}, F{false, 1},
                                 TWordstarEditor::irNone},
                      RedrawCase{"LayoutLineWrapped", false, false, F{true, 0}, F{true, 0}, TWordstarEditor::irNone},
                      RedrawCase{"ToggleAdded", false, true, F{false, 1}, F{false, 2},
                                 TWordstarEditor::irParagraph},
                      RedrawCase{"ToggleAddedNoHighlighting", false, false, F{false, 1}, F{false, 2},
                                 TWordstarEditor::irNone},
                      RedrawCase{"SameToggles", false, true, F{false, 2}, F{false, 2}, TWordstarEditor::irNone}),
    CaseName());

} // namespace
