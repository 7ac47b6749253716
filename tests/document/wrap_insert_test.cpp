#include "wrap_fixture.h"

#include <gtest/gtest.h>

namespace {

struct InsertCase {
    const char *name;
    std::vector<Row> before;
    TEditorPos cursor;
    std::string text;
    int32_t margin;
    unsigned char indent;
    bool unwrapped;
    std::vector<Row> after;
    size_t beeps;
};

} // namespace

TEST(WrapInsert, StreamTextIsWrappedAsItComesIn)
{
    const std::string x300(300, 'x');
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
        {"continuation lines take the indent", {Hard("")}, {1, 1}, "\xB0\xB0" "ab cd ef gh ij kl mn", 10, 0xB0, false,
         {Soft("\xB0\xB0" "ab cd ef "), Soft("\xB0\xB0" "gh ij kl "), Hard("\xB0\xB0" "mn")}, 0},
        {"into the middle of a line", {Hard("abcdef")}, {1, 4}, "XY\r\nZ", 20, 0, false,
         {Hard("abcXY"), Hard("Zdef")}, 0},
        {"cursor beyond the end pads", {Hard("ab")}, {1, 5}, "Z", 20, 0, false, {Hard("ab  Z")}, 0},
        {"empty lines", {Hard("")}, {1, 1}, "\r\n\r\n", 20, 0, false, {Hard(""), Hard(""), Hard("")}, 0},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(c.margin);
        e->IndentCharacter = c.indent;
        e->UnwrappedMode = c.unwrapped;
        setRows(*e, c.before);
        e->SetCursorPos(c.cursor);
        BeepCounter beeps;
        TLineX end;
        e->InsertStreamText(c.text, false, end);
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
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
    EXPECT_EQ(block, std::string("XY\r\nZ\0", 6));
}

// Text pasted into a line that cannot hold it goes on in further lines; not
// a character is lost, and no line grows past 255 characters.
TEST(WrapInsert, PastingIntoALongLineLosesNothing)
{
    struct Case {
        int32_t margin;
        bool unwrapped;
        int32_t col;
    };
    std::string line;
    while (line.size() < 240)
        line += "word" + std::to_string(line.size() % 10) + " ";
    line.resize(240);
    std::string paste;
    for (int i = 0; i < 12; ++i)
        paste += "pasted" + std::to_string(i) + " ";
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
        expected.insert(size_t(c.col - 1), paste);
        EXPECT_EQ(allText(*e), expected);
        for (const Row &r : rows(*e))
            EXPECT_LE(r.text.size(), 255u);
        std::string block;
        int32_t length = 0;
        ASSERT_TRUE(e->GetBlockText(block, length));
        EXPECT_EQ(block, paste + std::string(1, '\0'));
    }
}
