/*
 * Checks how the wrap editor's InsertStreamText lays out text typed or pasted into a document:
 * line ends, tabs, cuts at the margin or at 255 characters, the indent character, and the block
 * and end position it reports. Each InsertCase gives the rows before, the cursor, the text and
 * settings, and the rows and beep count after. insertCase builds the editor from a case, inserts,
 * and checks what every case shares, then hands the editor back so each test can check its own
 * part: the cursor, the end position or the marked block.
 */
#include "wrap_fixture.h"

#include <gtest/gtest.h>

namespace {

struct InsertCase {
    const char *name;
    std::vector<Row> before;
    // Where the insertion starts; with no block marked, the first test expects the cursor to be
    // here again after the insert.
    TEditorPos cursor;
    std::string text;
    int32_t margin;
    // Goes to IndentCharacter; 0 in most cases, so only the cases that set it test indent runs.
    unsigned char indent;
    bool unwrapped;
    std::vector<Row> after;
    // Beeps heard during the insert; only the unwrapped cases that must cut a line expect one.
    size_t beeps;
};

// Inserts the case's text into its document and checks what every case
// shares: the lines, the beeps, and the editor's invariants.
std::unique_ptr<FixedMarginEditor> insertCase(const InsertCase &c, bool mark, TLineX &end)
{
    auto e = makeWrapEditor(c.margin);
    e->IndentCharacter = c.indent;
    e->UnwrappedMode = c.unwrapped;
    setRows(*e, c.before);
    e->SetCursorPos(c.cursor);
    // Made just before the insert, so beeps from setting up the editor are not counted.
    BeepCounter beeps;
    // mark asks for a block over the inserted text; end receives the position just after it.
    e->InsertStreamText(c.text, mark, end);
    EXPECT_EQ(rows(*e), c.after);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    EXPECT_EQ(beeps.beeps.size(), c.beeps);
    return e;
}

} // namespace

TEST(WrapInsert, StreamTextIsWrappedAsItComesIn)
{
    const std::string x300(300, 'x');
    // Tabs stop every eight columns: "abc" fills columns 1 to 3, so the tab adds five blanks and x
    // lands in column 9. For 300 x in unwrapped mode the first line is cut at 251 characters and
    // the remaining 49 go onto a hard line, with one beep.
    const InsertCase cases[] = {
        {"hard end, then the old end kind", {Soft("x "), Hard("y")}, {1, 1}, "aaa bbb\r\nccc", 20, 0, false,
         {Hard("aaa bbb"), Soft("cccx "), Hard("y")}, 0},
        {"tab at the start", {Hard("")}, {1, 1}, "\tx", 20, 0, false, {Hard("        x")}, 0},
        {"tab after three", {Hard("")}, {1, 1}, "abc\tx", 20, 0, false, {Hard("abc     x")}, 0},
        {"wrap at the last blank", {Hard("")}, {1, 1}, "aaaa bbbb cccc dddd eeee ffff", 20, 0, false,
         {Soft("aaaa bbbb cccc dddd "), Hard("eeee ffff")}, 0},
        {"word longer than the margin", {Hard("")}, {1, 1}, "abcdefghijklmno", 10, 0, false,
         {Forced("abcdefghij"), Hard("klmno")}, 0},
        {"unwrapped long line", {Hard("")}, {1, 1}, x300, 20, 0, true,
         {Forced(std::string(251, 'x')), Hard(std::string(49, 'x'))}, 1},
        {"lone CR stays a byte", {Hard("")}, {1, 1}, "a\rb", 20, 0, false, {Hard("a\rb")}, 0},
        {"tab blank tab with an indent character", {Hard("")}, {1, 1}, "\t\tx", 20, 0xB0, false,
         {Hard("\t \tx")}, 0},
        // A run of them that reaches back to the line's first character
        // goes on past the margin: cut inside, the next line would start
        // with them, where its indent stands.
        {"indent characters of the text past the margin stay on their line", {Hard("")}, {1, 1},
         "x" + std::string(12, '\xB0') + "y z", 10, 0xB0, false, {Forced("x" + std::string(12, '\xB0')), Hard("y z")},
         0},
        {"continuation lines take the indent", {Hard("")}, {1, 1}, "\xB0\xB0" "ab cd ef gh ij kl mn", 10, 0xB0, false,
         {Soft("\xB0\xB0" "ab cd ef "), Soft("\xB0\xB0" "gh ij kl "), Hard("\xB0\xB0" "mn")}, 0},
        {"into the middle of a line", {Hard("abcdef")}, {1, 4}, "XY\r\nZ", 20, 0, false,
         {Hard("abcXY"), Hard("Zdef")}, 0},
        {"cursor beyond the end pads", {Hard("ab")}, {1, 5}, "Z", 20, 0, false, {Hard("ab  Z")}, 0},
        {"empty lines", {Hard("")}, {1, 1}, "\r\n\r\n", 20, 0, false, {Hard(""), Hard(""), Hard("")}, 0},
        {"tab ending at the margin", {Hard("")}, {1, 1}, "abcdefg\tx", 8, 0, false, {Soft("abcdefg "), Hard("x")}, 0},
        {"tab past the margin stays whole", {Hard("")}, {1, 1}, "abcdefghi\tx", 10, 0, false,
         {Soft("abcdefghi       "), Hard("x")}, 0},
        {"blanks past the margin stay on the line", {Hard("")}, {1, 1}, "aaaa  bbbb", 5, 0, false,
         {Soft("aaaa  "), Hard("bbbb")}, 0},
        {"the text before the cursor counts for no margin", {Hard("ab cd")}, {1, 6}, "efghijklmnop", 10, 0, false,
         {Forced("ab cdefghijklmn"), Hard("op")}, 0},
        {"a line of 255 characters breaks at its last blank", {Hard(std::string(250, 'y') + "yyyyy")}, {1, 251},
         "ab cd", 250, 0, false, {Soft(std::string(250, 'y') + "ab "), Hard("cdyyyyy")}, 0},
        {"a line of 255 characters in unwrapped mode", {Hard(std::string(250, 'y') + "yyyyy")}, {1, 251}, "ab cd",
         250, 0, true, {Forced(std::string(250, 'y') + "a"), Hard("b cdyyyyy")}, 1},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(c.name);
        TLineX end;
        auto e = insertCase(c, false, end);
        // Cursor line and column are compared with the case's start, not with the end of the
        // inserted text.
        EXPECT_EQ(e->CursorLineNo, c.cursor.Line);
        EXPECT_EQ(e->CursorCol, c.cursor.Col);
    }
}

TEST(WrapInsert, EndPositionAndMarkedBlockCoverTheInsertedText)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Hard("abcdef")});
    e->SetCursorPos(TEditorPos{1, 4});
    TLineX end;
    e->InsertStreamText("XY\r\nZ", true, end);
    EXPECT_EQ(end.Line, e->LineByNumber(2));
    EXPECT_EQ(end.Col, 2);
    std::string block;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(block, length));
    // The expected block text is six bytes long: the inserted text followed by a NUL byte.
    EXPECT_EQ(block, std::string("XY\r\nZ\0", 6));
}

// The inserted text is found again however the lines around it were cut:
// the block covers it, and the end position is just after it.
TEST(WrapInsert, TheInsertedTextIsFoundThroughTheCuts)
{
    struct Case {
        InsertCase insert;
        // Expected block begin; the expected end is used both for the end position and for the
        // block's end.
        TEditorPos begin, end;
    };
    const std::string y240(240, 'y'), y9(9, 'y');
    const Case cases[] = {
        {{"one line", {Hard("abcdef")}, {1, 4}, "XY", 20, 0, false, {Hard("abcXYdef")}, 0}, {1, 4}, {1, 6}},
        {{"wrapped within the text", {Hard("ab")}, {1, 3}, " cdef ghij klmn", 10, 0, false,
          {Soft("ab cdef ghij "), Hard("klmn")}, 0},
         {1, 3}, {2, 5}},
        {{"the line before the text cut at its blank", {Hard(y240 + " " + y9)}, {1, 251}, "abcdefgh", 250, 0, false,
          {Soft(y240 + " "), Hard(y9 + "abcdefgh")}, 0},
         {2, 10}, {2, 18}},
        {{"the end of the text on a forced cut", {Hard(std::string(255, 'y'))}, {1, 255}, "x", 250, 0, false,
          {Forced(std::string(254, 'y') + "x"), Hard("y")}, 0},
         {1, 255}, {2, 1}},
        {{"the end followed by a tail that is cut off", {Hard("ab " + std::string(250, 'z'))}, {1, 3}, "cde", 250, 0,
          false, {Soft("abcde "), Hard(std::string(250, 'z'))}, 0},
         {1, 3}, {1, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.insert.name);
        TLineX end;
        auto e = insertCase(c.insert, true, end);
        // The end position is a line pointer, so it is turned into a line number before comparing.
        EXPECT_EQ(e->NumberOfLine(end.Line), c.end.Line);
        EXPECT_EQ(end.Col, c.end.Col);
        const TICB block = e->GetBlock();
        EXPECT_EQ(e->NumberOfLine(block.Begin.Line), c.begin.Line);
        EXPECT_EQ(block.Begin.Col, c.begin.Col);
        EXPECT_EQ(e->NumberOfLine(block.End.Line), c.end.Line);
        EXPECT_EQ(block.End.Col, c.end.Col);
    }
}

// Text pasted into a line that cannot hold it goes on in further lines; not
// a character is lost, and no line grows past 255 characters.
TEST(WrapInsert, PastingIntoALongLineLosesNothing)
{
    // Margin, unwrapped mode, and the column the paste goes in at.
    struct Case {
        int32_t margin;
        bool unwrapped;
        int32_t col;
    };
    std::string line;
    // Pieces "wordN " with N taken from the length so far, then cut to exactly 240 characters.
    while (line.size() < 240)
        line += "word" + std::to_string(line.size() % 10) + " ";
    line.resize(240);
    std::string paste;
    // Twelve words, 98 characters with their blanks, so 240 plus the paste makes 338, past the
    // 255-character limit in every case.
    for (int i = 0; i < 12; ++i)
        paste += "pasted" + std::to_string(i) + " ";
    // Columns 241 and 1 paste just after the end and at the start; margin 60 cuts many lines;
    // unwrapped mode cuts only at the limit.
    for (const Case c : {Case{250, false, 241}, Case{250, false, 100}, Case{60, false, 200}, Case{250, true, 120},
                         Case{250, false, 1}}) {
        SCOPED_TRACE(testing::Message() << "margin " << c.margin << " col " << c.col << " unwrapped " << c.unwrapped);
        auto e = makeWrapEditor(c.margin);
        e->UnwrappedMode = c.unwrapped;
        setRows(*e, {Hard(line)});
        e->SetCursorPos(TEditorPos{1, c.col});
        BeepCounter beeps;
        TLineX end;
        e->InsertStreamText(paste, true, end);
        // Unwrapped lines are real lines: cutting one is signalled.
        EXPECT_EQ(beeps.beeps.size(), c.unwrapped ? 1u : 0u);
        std::string expected = line;
        // The paste spliced in at byte col-1 of the original line is the whole expected text, so a
        // dropped or doubled character shows here.
        expected.insert(size_t(c.col - 1), paste);
        EXPECT_EQ(allText(*e), expected);
        for (const Row &r : rows(*e))
            EXPECT_LE(r.text.size(), 255u);
        std::string block;
        int32_t length = 0;
        ASSERT_TRUE(e->GetBlockText(block, length));
        // The block must cover exactly the pasted text, followed by a NUL byte as in the other
        // block checks.
        EXPECT_EQ(block, paste + std::string(1, '\0'));
    }
}
