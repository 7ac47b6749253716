#include "wrap_fixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<Row> mixedParagraphs()
{
    return {
        Soft("The quick brown fox "), Soft("jumps over the lazy "), Hard("dog."),
        Hard(""),
        Forced("Donaudampfschiff"), Soft("fahrtsgesellschaft "), Hard("und Kapit\xE4n X."),
        Hard("  indented line with   inner blanks  "),
        Soft("Short "), Soft("lines "), Soft("that "), Hard("join B here and E there."),
        Hard(std::string(200, 'w') + " " + std::string(40, 'v')),
    };
}

char charAtCursor(TWrapEditor &e)
{
    e.FlushWorkLine();
    const std::string &t = e.LineText(e.CursorLine);
    return e.CursorCol <= int32_t(t.size()) ? t[size_t(e.CursorCol - 1)] : '\0';
}

} // namespace

TEST(WrapRewrap, RewrappingKeepsTextCursorAndBlock)
{
    for (int32_t margin : {12, 20, 33, 60, 250}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        auto e = makeWrapEditor(20);
        setRows(*e, mixedParagraphs());
        const std::string before = allText(*e);
        // Cursor on the X, block from the B to just after the E.
        e->SetCursorPos(TEditorPos{7, 13});
        ASSERT_EQ(charAtCursor(*e), 'X');
        TICB block;
        block.Begin = TLineX{e->LineByNumber(12), 6};
        block.End = TLineX{e->LineByNumber(12), 18};
        e->SetBlock(block);
        e->SetBlockFlags();
        std::string blockBefore;
        int32_t length = 0;
        ASSERT_TRUE(e->GetBlockText(blockBefore, length));
        ASSERT_EQ(blockBefore, std::string("B here and E\0", 13));
        e->SetModified(false);

        e->FixedMargin = margin;
        e->RewrapAll();

        EXPECT_EQ(allText(*e), before);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(charAtCursor(*e), 'X');
        std::string blockAfter;
        ASSERT_TRUE(e->GetBlockText(blockAfter, length));
        EXPECT_EQ(blockAfter, blockBefore);
        EXPECT_TRUE(e->UndoList().empty());
        EXPECT_FALSE(e->Modified());
        for (const Row &r : rows(*e)) {
            if (r.soft && !r.forced) {
                EXPECT_LE(int32_t(r.text.size()), margin + 1) << r;
            }
        }
    }
}

// Continuation lines carry the hanging indent; rewrapping at other margins
// keeps the text, and cursor and block on the characters they stood on.
TEST(WrapRewrap, IndentedParagraphsKeepTextCursorAndBlock)
{
    for (int32_t margin : {16, 24, 40, 250}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        auto e = makeWrapEditor(20);
        e->IndentCharacter = 0xB0;
        setRows(*e, {Hard("Title"),
                     Soft("\xB0\xB0" "ab cd ef gh "), Soft("\xB0\xB0" "ij kl mn op "), Hard("\xB0\xB0" "qr st"),
                     Soft("1)\xB0" "one two three "), Soft("\xB0\xB0\xB0" "four five "), Hard("\xB0\xB0\xB0" "six")});
        const std::string before = allText(*e);
        e->SetCursorPos(TEditorPos{3, 6}); // the "k"
        ASSERT_EQ(charAtCursor(*e), 'k');
        TICB block;
        block.Begin = TLineX{e->LineByNumber(3), 9}; // "mn"
        block.End = TLineX{e->LineByNumber(6), 8};   // after "four"
        e->SetBlock(block);
        e->SetBlockFlags();
        std::string blockBefore;
        int32_t length = 0;
        ASSERT_TRUE(e->GetBlockText(blockBefore, length));
        ASSERT_EQ(blockBefore, std::string("mn op qr st\r\n1)\xB0" "one two three four") + '\0');

        e->FixedMargin = margin;
        e->RewrapAll();

        EXPECT_EQ(allText(*e), before);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(charAtCursor(*e), 'k');
        std::string blockAfter;
        ASSERT_TRUE(e->GetBlockText(blockAfter, length));
        EXPECT_EQ(blockAfter, blockBefore);
    }
}

// A soft-ended line that lost its closing blank (an edit took it away) comes
// out with a blank added; cursor and block count that blank too, so they stay
// on their characters.
TEST(WrapRewrap, SoftLinesWithoutTheirBlankKeepCursorAndBlockInPlace)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("abc"), Soft("def"), Hard("ghi jkl")});
    e->SetCursorPos(TEditorPos{3, 5}); // the "j"
    TICB block;
    block.Begin = TLineX{e->LineByNumber(2), 2}; // "ef"
    block.End = TLineX{e->LineByNumber(3), 4};   // up to "ghi"
    e->SetBlock(block);
    e->SetBlockFlags();
    std::string blockBefore;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(blockBefore, length));
    ASSERT_EQ(blockBefore, std::string("ef ghi") + '\0');

    e->RewrapAll();

    EXPECT_EQ(allText(*e), "abc def ghi jkl");
    EXPECT_EQ(charAtCursor(*e), 'j');
    std::string blockAfter;
    ASSERT_TRUE(e->GetBlockText(blockAfter, length));
    EXPECT_EQ(blockAfter, blockBefore);
}

// A word broken at the in-text hyphen stays one word however often the
// document is rewrapped (a resize rewraps it each time).
TEST(WrapRewrap, WordBrokenAtTheInTextHyphenStaysWhole)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("Die Tren\xF0"), Soft("nung bleibt "), Hard("ganz.")});
    e->SetCursorPos(TEditorPos{3, 1}); // the "g"
    const std::string before = allText(*e);
    ASSERT_EQ(before, "Die Tren\xF0nung bleibt ganz.");
    for (int32_t margin : {12, 40, 12}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        e->FixedMargin = margin;
        e->RewrapAll();
        EXPECT_EQ(allText(*e), before);
        EXPECT_EQ(charAtCursor(*e), 'g');
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

// A new margin (another font, another window width) keeps the history: the
// rewrap is one more step, and undoing everything gives back the text as it
// was before the edits, at its old breaks; redoing everything, the rewrap.
TEST(WrapRewrap, TheHistoryStaysOverANewMargin)
{
    for (int32_t margin : {12, 33, 250}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        auto e = makeWrapEditor(20);
        setRows(*e, mixedParagraphs());
        const std::vector<Row> loaded = rows(*e);
        e->SetCursorPos(TEditorPos{1, 5});
        char typed = 'Z';
        e->CharTyped(typed, 1);
        const std::vector<Row> edited = rows(*e);
        ASSERT_FALSE(e->UndoList().empty());
        e->FixedMargin = margin;
        e->RewrapAll();
        const std::vector<Row> rewrapped = rows(*e);
        ASSERT_FALSE(e->UndoList().empty());
        e->Undo();
        EXPECT_EQ(rows(*e), edited);
        while (!e->UndoList().empty())
            e->Undo();
        EXPECT_EQ(rows(*e), loaded);
        while (!e->RedoList().empty())
            e->Redo();
        EXPECT_EQ(rows(*e), rewrapped);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}
