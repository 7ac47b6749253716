// The emphasis items: the code at the cursor, or around the block with the
// emphasis closed and reopened at each paragraph end inside it; control
// bytes in a WordStar document, '^' and a letter in one with a marker line.
#include "tests/wordstar/menu_fixture.h"

#include <algorithm>

namespace {

using TextLines = std::vector<std::string>;

// Positions count lines and columns from 1 in kText. For a marker document the test shifts every
// line by one past the ".WIN" line.
struct EmphasisCase {
    const char *name;
    bool markerLine;       // a ".WIN" document instead of a WordStar one
    TMenuCommand item;
    TEditorPos cursor;
    TEditorPos begin;      // no block when Line is 0
    TEditorPos end;
    TextLines expected;        // the lines of the text, marker line left out
};

// The text of both documents: two one-line paragraphs, an empty line, a dot
// line, a last paragraph. Line numbers below count from its first line.
const TextLines kText{"Alpha beta", "Gamma delta", "", ".PA", "Epsilon"};

// The MenuTest fixture supplies the editor e, Open and Build, and WithParamInterface adds the
// table row.
class EmphasisTable : public MenuTest, public ::testing::WithParamInterface<EmphasisCase> {};

TEST_P(EmphasisTable, PutsTheCodesWhereTheBlockAsks)
{
    const EmphasisCase &c = GetParam();
    // The file is the optional ".WIN" marker line and then each line of kText ended with CR LF.
    // The name, ".txt" or ".ws", decides the document kind.
    std::string bytes = c.markerLine ? ".WIN\r\n" : "";
    for (const std::string &line : kText)
        bytes += line + "\r\n";
    Open(c.markerLine ? "a.txt" : "a.ws", bytes);
    // Both kinds are checked first: a ".ws" file is a WordStar document, and a marked ".txt" file
    // is not taken as plain text either.
    ASSERT_EQ(e->IsWordStarKind(), !c.markerLine);
    ASSERT_FALSE(e->IsPlainTextDocument());
    // The offset lets both kinds of document share the same coordinates in the rows.
    const int32_t offset = c.markerLine ? 1 : 0;
    if (c.begin.Line > 0) {
        e->MarkBlockBegin(TEditorPos{c.begin.Line + offset, c.begin.Col});
        e->MarkBlockEnd(TEditorPos{c.end.Line + offset, c.end.Col});
        ASSERT_TRUE(e->BlockMarked());
    }
    e->GotoPosition(TEditorPos{c.cursor.Line + offset, c.cursor.Col});
    // The menu is built after the text, block and cursor are in place. The item is then taken from
    // the bar menu and triggered.
    Build();
    e->MenuItem(c.item, TWordstarEditor::mkBar)->trigger();
    e->FlushWorkLine();
    TextLines lines;
    // Reading starts below the marker line, so the expected lines never hold it.
    for (int32_t n = 1 + offset; n <= e->LineCount(); ++n)
        lines.push_back(e->GetLineTextByNumber(n));
    // Empty trailing lines are dropped only while there are more lines than expected, so an
    // expected empty last line still counts.
    while (!lines.empty() && lines.back().empty() && lines.size() > c.expected.size())
        lines.pop_back();
    EXPECT_EQ(lines, c.expected);
    // Subscript, right and centered put one code at the cursor even with a block marked, so only
    // the other items are expected to hide the block.
    if (c.begin.Line > 0 && c.item != mcSubscript && c.item != mcRight && c.item != mcCentered) {
        EXPECT_FALSE(e->BlockVisible()) << "the block is hidden afterwards";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmphasisTable,
    ::testing::Values(
        EmphasisCase{"BoldAtTheCursor", false, mcBold, {1, 7}, {0, 0}, {0, 0},
                     {"Alpha \x02" "beta", "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"BoldInOneLine", false, mcBold, {2, 1}, {1, 1}, {1, 6},
                     {"\x02" "Alpha\x02 beta", "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"BoldItalicInOneLine", false, mcBoldItalic, {2, 1}, {1, 7}, {1, 11},
                     {"Alpha \x02\x19" "beta\x02\x19", "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"BoldAcrossAParagraphEnd", false, mcBold, {1, 1}, {1, 7}, {2, 6},
                     {"Alpha \x02" "beta\x02", "\x02" "Gamma\x02 delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"BoldEndingAtColumnOne", false, mcBold, {1, 1}, {1, 7}, {5, 1},
                     {"Alpha \x02" "beta\x02", "\x02" "Gamma delta\x02", "", ".PA", "Epsilon"}},
        EmphasisCase{"OnlyDotAndEmptyLinesAboveTheEnd", false, mcBold, {1, 1}, {3, 1}, {5, 1},
                     {"Alpha beta", "Gamma delta", "\x02", ".PA", "\x02\x02" "Epsilon"}},
        EmphasisCase{"CenteredGoesToTheLineStart", false, mcCentered, {2, 4}, {0, 0}, {0, 0},
                     {"Alpha beta", "\x0B" "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"SubscriptOnceWithABlock", false, mcSubscript, {2, 3}, {1, 1}, {2, 6},
                     {"Alpha beta", "Ga\x16" "mma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"RightIsByteSixteen", false, mcRight, {1, 11}, {1, 1}, {1, 6},
                     {"Alpha beta\x10", "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"MarkerBoldInOneLine", true, mcBold, {2, 1}, {1, 1}, {1, 6},
                     {"^BAlpha^B beta", "Gamma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"MarkerBoldAcrossAParagraphEnd", true, mcUnderline, {1, 1}, {1, 7}, {2, 6},
                     {"Alpha ^Sbeta^S", "^SGamma^S delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"MarkerItalicEndingAtColumnOne", true, mcItalic, {1, 1}, {1, 7}, {5, 1},
                     {"Alpha ^Ybeta^Y", "^YGamma delta^Y", "", ".PA", "Epsilon"}},
        // The opening code makes the empty first line a text line, where the
        // end then goes.
        EmphasisCase{"MarkerOnlyDotAndEmptyLinesAboveTheEnd", true, mcBold, {1, 1}, {3, 1}, {5, 1},
                     {"Alpha beta", "Gamma delta", "^B^B", ".PA", "Epsilon"}},
        EmphasisCase{"MarkerSubscriptOnceWithABlock", true, mcSubscript, {2, 3}, {1, 1}, {2, 6},
                     {"Alpha beta", "Ga^Vmma delta", "", ".PA", "Epsilon"}},
        EmphasisCase{"MarkerCenteredAtTheCursor", true, mcCentered, {2, 4}, {0, 0}, {0, 0},
                     {"Alpha beta", "Gam^Kma delta", "", ".PA", "Epsilon"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Even with InsertMode off, the italic code goes in before "Alpha" without overwriting 'A', and
// overwrite mode is still on afterwards. This case uses the popup menu instead of the bar.
TEST_F(MenuTest, EmphasisIsInsertedAlsoInOverwriteMode)
{
    Open("a.ws", "Alpha\r\n");
    Build();
    e->InsertMode = false;
    e->GotoPosition(TEditorPos{1, 1});
    e->MenuItem(mcItalic, TWordstarEditor::mkPopup)->trigger();
    e->FlushWorkLine();
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x19" "Alpha");
    EXPECT_FALSE(e->InsertMode);
}

// eoOverwriteBlock is set with "Alpha" marked. The bold codes go around the block instead of
// replacing it, and the option is set again afterwards.
TEST_F(MenuTest, EmphasisNeverTakesThePlaceOfTheBlock)
{
    Open("a.ws", "Alpha beta\r\n");
    Build();
    e->SetEditOptions(e->GetEditOptions() | eoOverwriteBlock);
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{1, 6});
    e->MenuItem(mcBold, TWordstarEditor::mkBar)->trigger();
    e->FlushWorkLine();
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x02" "Alpha\x02 beta");
    EXPECT_TRUE(e->HasOption(eoOverwriteBlock)) << "the options come back";
}

} // namespace

namespace {

// Thirty words plus "end" form one long paragraph line. RewrapAll splits it into soft lines, so
// the block runs over soft line ends as well as one real paragraph end.
TEST_F(MenuTest, EmphasisClosesOnlyAtParagraphEndsNotAtSoftLineEnds)
{
    std::string paragraph;
    for (int i = 0; i < 30; ++i)
        paragraph += "word" + std::to_string(i) + " ";
    paragraph += "end";
    Open("a.ws", paragraph + "\r\nDelta\r\n");
    e->RewrapAll();
    e->FlushWorkLine();
    // Only the last word is "end" and no "wordN" holds that text, so the first line containing it
    // is the last line of the paragraph.
    int32_t last = 1; // the last line of the wrapped paragraph
    while (e->GetLineTextByNumber(last).find("end") == std::string::npos)
        ++last;
    ASSERT_GT(last, 1) << "the paragraph wraps into several lines";
    ASSERT_EQ(e->GetLineTextByNumber(last + 1), "Delta");
    e->MarkBlockBegin(TEditorPos{1, 1});
    // Column 6 is just past the five letters of "Delta", so the block covers the whole of it.
    e->MarkBlockEnd(TEditorPos{last + 1, 6});
    Build();
    e->MenuItem(mcBold, TWordstarEditor::mkBar)->trigger();
    e->FlushWorkLine();
    // The lines are joined with '|' so that one count covers the whole wrapped paragraph.
    std::string all;
    for (int32_t n = 1; n <= last; ++n)
        all += e->GetLineTextByNumber(n) + "|";
    EXPECT_EQ(all.front(), '\x02');
    // Exactly two 0x02 bytes in the paragraph: the one opening at its first column and the one
    // closing at its last soft line. No code is added at the soft line ends between them.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\x02'), 2) << "opened once, closed at the paragraph end";
    EXPECT_EQ(e->GetLineTextByNumber(last).back(), '\x02');
    // Delta is a paragraph of its own, so bold is opened again at its start and closed at its end.
    EXPECT_EQ(e->GetLineTextByNumber(last + 1), "\x02" "Delta\x02");
}

} // namespace
