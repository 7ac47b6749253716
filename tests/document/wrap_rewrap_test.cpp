#include "wrap_fixture.h"

#include <gtest/gtest.h>

#include <random>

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

// A rewrap's step gives back the lines as they broke before the first of the
// rewraps that follow an edit, however many came: the older steps find their
// lines, and redo lays them out as the last rewrap did.
TEST(WrapRewrap, OneStepTakesBackAnyNumberOfRewraps)
{
    struct Case {
        const char *name;
        std::vector<Row> rows;
        unsigned char indent;
        std::vector<int32_t> margins;
    };
    const std::vector<Case> cases = {
        {"mixed paragraphs", mixedParagraphs(), 0, {12, 33, 12, 250, 17}},
        {"hanging indent", {Hard("Title"), Soft("\xB0\xB0" "ab cd ef gh "), Soft("\xB0\xB0" "ij kl mn op "),
                            Hard("\xB0\xB0" "qr st"), Soft("1)\xB0" "one two three "), Soft("\xB0\xB0\xB0" "four five "),
                            Hard("\xB0\xB0\xB0" "six")}, 0xB0, {16, 24, 40, 16}},
        {"soft lines without their blank", {Soft("abc"), Soft("def"), Hard("ghi jkl mno pqr stu")}, 0, {8, 30, 9}},
        {"hyphen at a soft end", {Soft("Die Tren\xF0"), Soft("nung bleibt "), Hard("ganz.")}, 0, {12, 40, 12}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(20);
        e->IndentCharacter = c.indent;
        setRows(*e, c.rows);
        const std::vector<Row> loaded = rows(*e);
        e->SetCursorPos(TEditorPos{1, 2});
        char typed = 'Z';
        e->CharTyped(typed, 1);
        const std::vector<Row> edited = rows(*e);
        const TEditorPos cursorEdited = e->CursorPos();
        const size_t editSteps = e->UndoList().size();
        for (int32_t margin : c.margins) {
            e->FixedMargin = margin;
            e->RewrapAll();
            EXPECT_EQ(e->UndoList().size(), editSteps + 1) << "margin " << margin;
        }
        const std::vector<Row> rewrapped = rows(*e);
        e->Undo();
        EXPECT_EQ(rows(*e), edited);
        EXPECT_EQ(e->CursorPos(), cursorEdited);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        while (!e->UndoList().empty())
            e->Undo();
        EXPECT_EQ(rows(*e), loaded);
        // Redo brings back what one undo took: the key with its reformat.
        e->Redo();
        EXPECT_EQ(rows(*e), edited);
        e->Redo();
        EXPECT_EQ(rows(*e), rewrapped);
        EXPECT_TRUE(e->RedoList().empty());
        EXPECT_TRUE(CheckEditorInvariants(*e));
        // And back again.
        e->Undo();
        EXPECT_EQ(rows(*e), edited);
        while (!e->UndoList().empty())
            e->Undo();
        EXPECT_EQ(rows(*e), loaded);
    }
}

// Steps on both sides of a rewrap: each undo gives back the lines its own
// step knew, and a marker stays on its character through them.
TEST(WrapRewrap, EditsBetweenRewrapsAreTakenBackInTurn)
{
    auto e = makeWrapEditor(20);
    setRows(*e, mixedParagraphs());
    std::vector<std::vector<Row>> states{rows(*e)};
    ASSERT_TRUE(e->SetMarker(3, TEditorPos{7, 13})); // the "X"
    const auto typeAt = [&](int32_t line, int32_t col, char ch) {
        e->SetCursorPos(TEditorPos{line, col});
        e->CharTyped(ch, 1);
        states.push_back(rows(*e));
    };
    const auto rewrapAt = [&](int32_t margin) {
        e->FixedMargin = margin;
        e->RewrapAll();
        states.push_back(rows(*e));
    };
    typeAt(1, 5, 'a');
    rewrapAt(13);
    rewrapAt(31);
    typeAt(2, 3, 'b');
    rewrapAt(11);
    typeAt(4, 1, 'c');
    // The two rewraps in a row are one step.
    states.erase(states.begin() + 2);
    ASSERT_EQ(e->UndoList().size(), states.size() - 1);
    for (size_t i = states.size() - 1; i > 0; --i) {
        e->Undo();
        EXPECT_EQ(rows(*e), states[i - 1]) << "after undo to state " << i - 1;
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
    e->GotoMarker(3);
    EXPECT_EQ(charAtCursor(*e), 'X');
    for (size_t i = 1; i < states.size(); ++i) {
        e->Redo();
        EXPECT_EQ(rows(*e), states[i]) << "after redo to state " << i;
    }
}

// The cursor moved between rewraps: the run of moves stays one record, and
// the rewraps one step below it, however many came. Undo first brings the
// cursor and the block back onto the characters they stood on, in the lines
// as they are; then the step gives back the lines as they broke before the
// first rewrap, and the edit goes. Redo lays the lines out as the last
// rewrap did.
TEST(WrapRewrap, CursorMovesBetweenRewrapsAreTakenBackOnTheirCharacters)
{
    const auto placeOf = [](TWrapEditor &e, char ch) {
        const std::vector<Row> now = rows(e);
        for (size_t i = 0; i < now.size(); ++i)
            if (const size_t col = now[i].text.find(ch); col != std::string::npos)
                return TEditorPos{int32_t(i + 1), int32_t(col + 1)};
        return TEditorPos{0, 0};
    };
    const auto blockText = [](TWrapEditor &e) {
        std::string text;
        int32_t length = 0;
        return e.GetBlockText(text, length) ? text : std::string();
    };
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "after an edit" : "no edit");
        auto e = makeWrapEditor(20);
        setRows(*e, mixedParagraphs());
        const std::vector<Row> loaded = rows(*e);
        if (edit) {
            e->SetCursorPos(TEditorPos{1, 5});
            char typed = 'Z';
            e->CharTyped(typed, 1);
        }
        const std::vector<Row> edited = rows(*e);
        const size_t editSteps = e->UndoList().size();
        // Cursor on the X, block from the B to just after the E.
        e->SetCursorPos(placeOf(*e, 'X'));
        TICB block;
        const TEditorPos b = placeOf(*e, 'B');
        const TEditorPos end = placeOf(*e, 'E');
        block.Begin = TLineX{e->LineByNumber(b.Line), b.Col};
        block.End = TLineX{e->LineByNumber(end.Line), end.Col + 1};
        e->SetBlock(block);
        e->SetBlockFlags();
        ASSERT_EQ(blockText(*e), std::string("B here and E\0", 13));

        e->CursorRight();
        e->CursorRight();
        e->FixedMargin = 13;
        e->RewrapAll();
        e->CursorLeft();
        e->FixedMargin = 31;
        e->RewrapAll();
        e->CursorRight();
        e->FixedMargin = 11;
        e->RewrapAll();
        const std::vector<Row> rewrapped = rows(*e);
        EXPECT_EQ(e->UndoList().size(), editSteps + 2);

        e->Undo();
        EXPECT_EQ(rows(*e), rewrapped);
        EXPECT_EQ(charAtCursor(*e), 'X');
        EXPECT_EQ(blockText(*e), std::string("B here and E\0", 13));
        EXPECT_TRUE(CheckEditorInvariants(*e));
        e->Undo();
        EXPECT_EQ(rows(*e), edited);
        EXPECT_EQ(charAtCursor(*e), 'X');
        EXPECT_EQ(blockText(*e), std::string("B here and E\0", 13));
        EXPECT_TRUE(CheckEditorInvariants(*e));
        while (!e->UndoList().empty())
            e->Undo();
        EXPECT_EQ(rows(*e), loaded);
        while (!e->RedoList().empty())
            e->Redo();
        EXPECT_EQ(rows(*e), rewrapped);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        // And back once more.
        while (!e->UndoList().empty())
            e->Undo();
        EXPECT_EQ(rows(*e), loaded);
    }
}

// A window resized again and again: no rewrap keeps a copy of the text for
// undo, and the text blocks a rewrap frees are taken again by the next one
// (joined where they lie side by side, once enough is free to be worth it),
// so once the window has had both its widths twice the line store grows no
// more, whether a key came first or not; nor does the history, also when the
// cursor moves between the resizes (each move's record once made the next
// rewrap keep a step of its own, where every line broke).
namespace {

// Forty thousand lines of prose, four to a paragraph.
std::vector<Row> largeText()
{
    std::vector<Row> text;
    const char *words[] = {"the ", "editor ", "wraps ", "paragraphs ", "at ", "margin ", "and ", "keeps "};
    for (int i = 0; i < 40000; ++i) {
        std::string line;
        for (int w = 0; line.size() < size_t(30 + i % 29); ++w)
            line += words[(i * 7 + w * 3) % 8];
        line.pop_back();
        text.push_back(i % 4 == 3 ? Hard(line) : Soft(line + " "));
    }
    return text;
}

// The entries the history's steps keep of where the lines broke.
size_t layoutEntries(TWrapEditor &e)
{
    size_t n = 0;
    for (const auto &r : e.UndoList())
        n += r->Layout ? r->Layout->Lines.size() : 0;
    return n;
}

} // namespace

TEST(WrapRewrap, RewrapsAfterAnEditKeepNoCopyOfTheText)
{
    const std::vector<Row> text = largeText();
    struct Case {
        const char *name;
        bool keyFirst;
        bool moveBetween;
        // Undo records kept at the end beside the edit's: the rewraps' step
        // and the run of cursor moves.
        size_t kept;
    };
    const Case cases[] = {
        {"no key", false, false, 0},
        {"a key first", true, false, 1},
        {"a cursor key between resizes", false, true, 2},
        {"a key first, a cursor key between resizes", true, true, 2},
    };
    // What the history holds: its records and the lines their steps keep
    // where the lines broke.
    const auto held = [](TWrapEditor &e) {
        size_t layoutLines = 0;
        for (const auto &r : e.UndoList())
            layoutLines += r->Layout ? r->Layout->Lines.size() : 0;
        return std::make_pair(e.UndoList().size(), layoutLines);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(60);
        setRows(*e, text);
        if (c.keyFirst) {
            e->SetCursorPos(TEditorPos{2, 3});
            char typed = 'Z';
            e->CharTyped(typed, 1);
        }
        const size_t editSteps = e->UndoList().size();
        size_t records = 0;
        size_t storage = 0;
        std::pair<size_t, size_t> history;
        for (int round = 0; round < 6; ++round) {
            for (int32_t margin : {40, 60}) {
                if (c.moveBetween) {
                    if (margin == 40)
                        e->CursorRight();
                    else
                        e->CursorLeft();
                }
                e->FixedMargin = margin;
                e->RewrapAll();
            }
            if (round == 0)
                continue;
            if (round == 1) {
                records = LiveLineRecords();
                storage = LineStorageBytes();
                history = held(*e);
            }
            EXPECT_EQ(LiveLineRecords(), records) << "round " << round;
            EXPECT_EQ(LineStorageBytes(), storage) << "round " << round;
            EXPECT_EQ(held(*e), history) << "round " << round << ": undo records and lines of layout kept";
        }
        e->FixedMargin = 40;
        e->RewrapAll();
        EXPECT_EQ(e->UndoList().size(), editSteps + c.kept);
        EXPECT_LE(held(*e).second, text.size() * 2) << "at most one step of where the lines broke";
        if (c.keyFirst) {
            while (!e->UndoList().empty())
                e->Undo();
            EXPECT_EQ(rows(*e), text);
        }
    }
}

// A letter typed before each rewrap (a writer who types and now and then
// resizes or tiles the window): each rewrap's step keeps only the lines that
// broke otherwise than the rewrap before it broke them (the typed letter's
// paragraph), not one entry for every line, and the line store holds no more
// than the typing; so any number of such rewraps keeps what the second kept
// and what the edits themselves hold. Undoing everything gives back the text
// byte for byte, line ends included; redoing everything, the last rewrap.
TEST(WrapRewrap, RewrapsWithAnEditBetweenKeepWhatTheEditsChanged)
{
    const std::vector<Row> text = largeText();
    auto e = makeWrapEditor(60);
    setRows(*e, text);
    e->SetUndoLimit(-1);
    size_t records = 0;
    size_t entries = 0;
    size_t storage = 0;
    size_t lineRecords = 0;
    int rewraps = 0;
    for (int round = 0; round < 8; ++round) {
        for (int32_t margin : {40, 60}) {
            e->SetCursorPos(TEditorPos{int32_t(1 + (round * 2 + margin / 60) * 2917 % 30000), 3});
            char typed = 'q';
            e->CharTyped(typed, 1);
            e->FixedMargin = margin;
            e->RewrapAll();
            ++rewraps;
        }
        if (round == 0) {
            records = e->UndoList().size();
            entries = layoutEntries(*e);
            storage = LineStorageBytes();
            lineRecords = LiveLineRecords();
            rewraps = 0;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Each rewrap: the letter's record (and its reformat's), one step.
        EXPECT_LE(e->UndoList().size() - records, size_t(rewraps) * 3);
        EXPECT_LE(layoutEntries(*e) - entries, size_t(rewraps) * 12) << "lines of layout kept";
        EXPECT_LE(LiveLineRecords(), lineRecords + size_t(rewraps) * 12);
        EXPECT_LE(LineStorageBytes(), storage + 256 * 1024);
    }
    const std::vector<Row> last = rows(*e);
    while (!e->UndoList().empty())
        e->Undo();
    EXPECT_EQ(rows(*e), text);
    while (!e->RedoList().empty())
        e->Redo();
    EXPECT_EQ(rows(*e), last);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// Hard lines of 28 to 83 characters of prose, as a long text file has them:
// at the margins below most take two or three lines, some one.
std::vector<Row> proseLines()
{
    std::vector<Row> text;
    const char *words[] = {"the", "editor", "wraps", "paragraphs", "at", "margin", "and", "keeps",
                           "soft", "hard", "line", "ends", "Morvel", "writes", "text", "files"};
    std::mt19937 random(12345);
    for (int i = 0; i < 30000; ++i) {
        std::string line;
        const size_t want = 28 + random() % 56;
        while (line.size() < want) {
            if (!line.empty())
                line += ' ';
            line += words[random() % 16];
        }
        text.push_back(Hard(line));
    }
    return text;
}

// A window resized back and forth many times: the texts of following lines
// stay in order in memory and the store keeps its size, so that the hundredth
// rewrap reads memory as the second did and costs what it cost. Before, each
// rewrap left a few more lines' texts away from their neighbours for good
// (those that did not fit where they were when their line grew), with and
// without a letter typed in between.
TEST(WrapRewrap, TextsStayInOrderInMemoryHoweverOftenTheWindowIsResized)
{
    for (bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "a letter typed before each rewrap" : "rewraps alone");
        auto e = makeWrapEditor(72);
        setRows(*e, proseLines());
        e->SetUndoLimit(1000);
        size_t second = 0;
        size_t storage = 0;
        for (int rewrap = 1; rewrap <= 16; ++rewrap) {
            if (typing) {
                e->SetCursorPos(TEditorPos{int32_t(1 + rewrap * 2917 % 30000), 3});
                char typed = 'q';
                e->CharTyped(typed, 1);
            }
            e->FixedMargin = rewrap % 2 ? 60 : 40;
            e->RewrapAll();
            if (rewrap == 2) {
                second = TextsOutOfOrder(e->FirstLine());
                storage = LineStorageBytes();
            }
        }
        EXPECT_LE(TextsOutOfOrder(e->FirstLine()), second + e->LineCount() / 200) << "of " << e->LineCount() << " lines";
        EXPECT_LE(LineStorageBytes(), storage);
    }
}

// A letter typed at a soft line end joins the next line's first word, and
// the window is resized: undo takes back the resize, then the letter with
// the wrap it made; redo brings back the letter with its wrap at once, then
// the resize.
TEST(WrapRewrap, RedoAfterAResizeBringsTheTypingBack)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("The quick brown fox "), Hard("least of all")});
    const std::vector<Row> loaded = rows(*e);
    e->SetCursorPos(TEditorPos{1, 21});
    char typed = 'q';
    e->CharTyped(typed, 1);
    const std::vector<Row> edited = rows(*e);
    ASSERT_EQ(allText(*e), "The quick brown fox qleast of all");
    e->FixedMargin = 13;
    e->RewrapAll();
    const std::vector<Row> rewrapped = rows(*e);
    e->Undo();
    EXPECT_EQ(rows(*e), edited);
    e->Undo();
    EXPECT_EQ(rows(*e), loaded);
    EXPECT_TRUE(e->UndoList().empty());
    e->Redo();
    EXPECT_EQ(rows(*e), edited);
    EXPECT_EQ(allText(*e), "The quick brown fox qleast of all");
    e->Redo();
    EXPECT_EQ(rows(*e), rewrapped);
    EXPECT_TRUE(e->RedoList().empty());
    EXPECT_TRUE(CheckEditorInvariants(*e));
    // And undone again as it was done: the resize, then the letter.
    e->Undo();
    EXPECT_EQ(rows(*e), edited);
    e->Undo();
    EXPECT_EQ(rows(*e), loaded);
}

// Lines that break otherwise than the wrap would break them (a soft line
// made short by an edit) go into the step of the next rewrap as runs, the
// rest as the wrap's margins: undo gives back those lines as they were, and
// redo the rewrap.
TEST(WrapRewrap, AStepKeptAsRunsGivesBackLinesTheWrapWouldNotMake)
{
    auto e = makeWrapEditor(20);
    setRows(*e, mixedParagraphs());
    e->RewrapAll();
    const std::vector<Row> wrapped = rows(*e);
    ASSERT_TRUE(e->UndoList().empty());
    ASSERT_EQ(wrapped[0], Soft("The quick brown fox "));
    e->ReplaceLineAt(1, "The ");
    const std::vector<Row> edited = rows(*e);
    ASSERT_EQ(edited[0], Soft("The "));
    e->FixedMargin = 13;
    e->RewrapAll();
    const std::vector<Row> rewrapped = rows(*e);
    ASSERT_TRUE(e->UndoList().back()->Layout);
    const TLineLayout &step = *e->UndoList().back()->Layout;
    EXPECT_TRUE(step.Wrap.has_value());
    EXPECT_FALSE(step.Runs.empty());
    EXPECT_LT(step.Lines.size(), edited.size());
    e->Undo();
    EXPECT_EQ(rows(*e), edited);
    e->Undo();
    EXPECT_EQ(rows(*e), wrapped);
    e->Redo();
    EXPECT_EQ(rows(*e), edited);
    e->Redo();
    EXPECT_EQ(rows(*e), rewrapped);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}
