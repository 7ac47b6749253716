// Every place the document keeps follows each primitive that changes the
// text: a second view's cursor and its jump-back place, both ends of a stream
// block, a marker and the second view's search match.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Places as line number and column; {0, 0} for a place that went away.
struct Places {
    TEditorPos cursor;     // of the second view
    TEditorPos saved;      // the second view's jump-back place
    TEditorPos blockBegin;
    TEditorPos blockEnd;
    TEditorPos marker;     // marker 1
    TEditorPos matchBegin; // the second view's search match, on one line
    int32_t matchEndCol;
};

bool operator==(const Places &a, const Places &b)
{
    return a.cursor == b.cursor && a.saved == b.saved && a.blockBegin == b.blockBegin && a.blockEnd == b.blockEnd
        && a.marker == b.marker && a.matchBegin == b.matchBegin && a.matchEndCol == b.matchEndCol;
}

std::ostream &operator<<(std::ostream &out, const TEditorPos &p) { return out << p.Line << "," << p.Col; }

std::ostream &operator<<(std::ostream &out, const Places &p)
{
    return out << "cursor " << p.cursor << ", jump-back " << p.saved << ", block " << p.blockBegin << " .. "
               << p.blockEnd << ", marker " << p.marker << ", match " << p.matchBegin << " .. "
               << p.matchEndCol;
}

struct PrimitiveCase {
    const char *name;
    TEditorPos editCursor; // of the view that edits
    std::function<void(TEditor &)> apply;
    std::vector<std::string> after;
    Places before;
    Places expected;
    std::vector<std::string> text = {}; // the text before, when not kText
};

std::ostream &operator<<(std::ostream &out, const PrimitiveCase &c) { return out << c.name; }

const std::vector<std::string> kText = {"alpha beta gamma", "delta epsilon", "zeta eta"};

TEditorPos PlaceOf(const TEditor &e, PLine line, int32_t col)
{
    return line ? TEditorPos{e.NumberOfLine(line), col} : TEditorPos{0, 0};
}

Places PlacesOf(const TEditor &e, const TEditor &other)
{
    TEditorPos marker;
    if (!e.MarkerPosition(1, marker))
        marker = {0, 0};
    const TICB &b = e.Block();
    return Places{PlaceOf(e, other.CursorLine, other.CursorCol),
                  PlaceOf(e, other.SavedCursorLine, other.SavedCol),
                  PlaceOf(e, b.Begin.Line, b.Begin.Col),
                  PlaceOf(e, b.End.Line, b.End.Col),
                  marker,
                  PlaceOf(e, other.SearchMatch.Begin.Line, other.SearchMatch.Begin.Col),
                  other.SearchMatch.Begin.Line ? other.SearchMatch.End.Col : 0};
}

class PlacesFollowPrimitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PlacesFollowPrimitives, Table)
{
    const PrimitiveCase &c = GetParam();
    auto e = MakeEditor(c.text.empty() ? kText : c.text, 10, 40);
    EditorPtr other = MakeView(*e, 10, 40);
    const Places &p = c.before;
    other->CursorLine = e->LineByNumber(p.cursor.Line);
    other->CursorLineNo = p.cursor.Line;
    other->CursorCol = p.cursor.Col;
    other->ScreenRow = p.cursor.Line;
    other->TopLineFromCursor();
    other->SavedCursorLine = e->LineByNumber(p.saved.Line);
    other->SavedCursorLineNo = p.saved.Line;
    other->SavedCol = p.saved.Col;
    e->SetBlock(TICB{{e->LineByNumber(p.blockBegin.Line), p.blockBegin.Col},
                     {e->LineByNumber(p.blockEnd.Line), p.blockEnd.Col}});
    e->SetBlockFlags();
    ASSERT_TRUE(e->SetMarker(1, p.marker));
    PLine matchLine = e->LineByNumber(p.matchBegin.Line);
    other->SearchMatch = TICB{{matchLine, p.matchBegin.Col}, {matchLine, p.matchEndCol}};
    e->SetCursorPos(c.editCursor);
    ASSERT_EQ(PlacesOf(*e, *other), c.before);
    ASSERT_TRUE(CheckEditorInvariants(*e));

    c.apply(*e);

    EXPECT_EQ(Lines(*e), c.after);
    EXPECT_EQ(PlacesOf(*e, *other), c.expected);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// Text that goes in at the block's begin goes into it; at its end it stays
// out. A split carries what stood behind the cut, but other views' cursors
// keep their lines; a join carries everything on the lower line. Inserted
// lines move nothing; a removed line takes its marker and matches with it,
// its block ends go to the next line, and cursors find the line of its number.
const PrimitiveCase kPrimitiveCases[] = {
    {"InsertTextAt", {1, 7}, [](TEditor &e) { e.InsertTextAt(7, "new "); },
     {"alpha new beta gamma", "delta epsilon", "zeta eta"},
     {{1, 12}, {1, 3}, {1, 7}, {1, 12}, {1, 14}, {1, 12}, 17},
     {{1, 16}, {1, 3}, {1, 7}, {1, 16}, {1, 18}, {1, 16}, 21}},
    {"InsertTextAtTheBlockEnd", {1, 7}, [](TEditor &e) { e.InsertTextAt(7, "new "); },
     {"alpha new beta gamma", "delta epsilon", "zeta eta"},
     {{1, 7}, {1, 8}, {1, 3}, {1, 7}, {1, 7}, {1, 7}, 11},
     {{1, 7}, {1, 12}, {1, 3}, {1, 7}, {1, 7}, {1, 7}, 15}},
    {"DeleteTextAt", {1, 7}, [](TEditor &e) { e.DeleteTextAt(7, 5); },
     {"alpha gamma", "delta epsilon", "zeta eta"},
     {{1, 9}, {1, 17}, {1, 3}, {1, 14}, {1, 12}, {1, 12}, 17},
     {{1, 7}, {1, 12}, {1, 3}, {1, 9}, {1, 7}, {1, 7}, 12}},
    {"SplitLine", {1, 7},
     [](TEditor &e) {
         const std::string tail = e.BeginLineSplit(7);
         e.CompleteLineSplit(e.CursorLine, 7, tail, 3);
     },
     {"alpha", "  beta gamma", "delta epsilon", "zeta eta"},
     {{1, 12}, {1, 9}, {1, 3}, {1, 14}, {1, 12}, {1, 12}, 17},
     {{1, 12}, {1, 9}, {1, 3}, {2, 10}, {2, 8}, {2, 8}, 13}},
    // A longer replacement: the block's end at the line's end stays at the
    // end of the longer line.
    {"ReplaceInLineLonger", {1, 1}, [](TEditor &e) { e.ReplaceInLine(e.FirstLine(), 7, 4, "BETA-X"); },
     {"alpha BETA-X gamma", "delta epsilon", "zeta eta"},
     {{1, 12}, {1, 12}, {1, 12}, {1, 17}, {1, 12}, {1, 12}, 17},
     {{1, 14}, {1, 14}, {1, 14}, {1, 19}, {1, 14}, {1, 14}, 19}},
    {"JoinLines", {1, 17},
     [](TEditor &e) {
         PLine upper = e.CursorLine;
         PLine lower = upper->Next;
         const std::string rest = e.LineText(lower);
         e.BeginLineJoin(upper, lower, 2, 16, 17);
         e.CompleteLineJoin(lower, 17, rest, false);
     },
     {"alpha beta gammadelta epsilon", "zeta eta"},
     {{2, 7}, {2, 1}, {1, 3}, {2, 7}, {2, 3}, {2, 7}, 14},
     {{1, 23}, {1, 17}, {1, 3}, {1, 23}, {1, 19}, {1, 23}, 30}},
    {"InsertLines", {1, 1},
     [](TEditor &e) { e.InsertLineAt(2, "new"); },
     {"alpha beta gamma", "new", "delta epsilon", "zeta eta"},
     {{2, 7}, {3, 2}, {1, 3}, {2, 7}, {2, 3}, {3, 1}, 5},
     {{3, 7}, {4, 2}, {1, 3}, {3, 7}, {3, 3}, {4, 1}, 5}},
    {"RemoveLines", {1, 1}, [](TEditor &e) { e.DeleteLineRecord(e.LineByNumber(2)); },
     {"alpha beta gamma", "zeta eta"},
     {{2, 7}, {2, 2}, {1, 3}, {2, 7}, {2, 3}, {2, 1}, 5},
     {{2, 7}, {2, 2}, {1, 3}, {2, 1}, {0, 0}, {0, 0}, 0}},
    // A moved block takes the places in it along, and the text it leaves
    // behind and the text it goes into take theirs; the lines it relinks
    // keep theirs.
    {"MoveBlockBelow", {3, 6}, [](TEditor &e) { e.MoveBlock(); },
     {"alpha epsilon", "zeta beta gamma", "delta eta"},
     {{2, 7}, {3, 7}, {1, 7}, {2, 7}, {1, 12}, {2, 1}, 6},
     {{1, 7}, {3, 8}, {2, 6}, {3, 7}, {2, 11}, {3, 1}, 6}},
    {"MoveBlockLeftOnItsLine", {1, 1}, [](TEditor &e) { e.MoveBlock(); },
     {"betaalpha  gamma", "delta epsilon", "zeta eta"},
     {{1, 12}, {1, 3}, {1, 7}, {1, 11}, {1, 9}, {1, 1}, 6},
     {{1, 12}, {1, 7}, {1, 1}, {1, 5}, {1, 3}, {1, 5}, 10}},
    {"MoveBlockOfOneLineUp", {1, 7}, [](TEditor &e) { e.MoveBlock(); },
     {"alpha deltabeta gamma", " epsilon", "zeta eta"},
     {{1, 12}, {2, 7}, {2, 1}, {2, 6}, {2, 3}, {3, 1}, 5},
     {{1, 17}, {2, 2}, {1, 7}, {1, 12}, {1, 9}, {3, 1}, 5}},
    // A deleted block: what stood after it joins what stood before it, and
    // the places in it go to where it was.
    {"DeleteBlock", {3, 1}, [](TEditor &e) { e.DeleteMarkedBlock(); },
     {"alpha epsilon", "zeta eta"},
     {{2, 8}, {1, 3}, {1, 7}, {2, 7}, {1, 9}, {2, 7}, 14},
     {{1, 8}, {1, 3}, {1, 7}, {1, 7}, {1, 7}, {1, 7}, 14}},
    // The lines wholly inside a deleted block take the cursors and jump-back
    // places on them along to where the block was, as the deleted ends of
    // its first and last lines do; a marker or a match there leaves with its
    // text.
    {"DeleteBlockOverAWholeLine", {3, 1}, [](TEditor &e) { e.DeleteMarkedBlock(); },
     {"alpha eta"},
     {{2, 10}, {2, 1}, {1, 7}, {3, 6}, {2, 3}, {2, 7}, 14},
     {{1, 7}, {1, 7}, {1, 7}, {1, 7}, {0, 0}, {0, 0}, 0}},
    {"DeleteBlockOfWholeLines", {3, 1}, [](TEditor &e) { e.DeleteMarkedBlock(); },
     {"zeta eta"},
     {{2, 14}, {3, 6}, {1, 1}, {3, 1}, {2, 3}, {2, 1}, 6},
     {{1, 1}, {1, 6}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, 0}},
    {"DeleteColumnBlock", {3, 1},
     [](TEditor &e) {
         e.SetBlockMode(smColumnBlock);
         e.DeleteMarkedBlock();
     },
     {"beta gamma", "epsilon", "zeta eta"},
     {{2, 9}, {1, 3}, {1, 1}, {2, 7}, {1, 12}, {1, 7}, 11},
     {{2, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 6}, {1, 1}, 5}},
    // A line's text replaced whole: what it shares with the old text at its
    // start keeps its places, what it shares at its end takes them along,
    // and a place on a replaced character keeps its column among the new
    // ones. The block's end right after the replaced word stays right after
    // the new one; its begin where the change starts stays there.
    {"ReplaceLineAt", {3, 1}, [](TEditor &e) { e.ReplaceLineAt(1, "alpha BETA-X gamma"); },
     {"alpha BETA-X gamma", "delta epsilon", "zeta eta"},
     {{1, 12}, {1, 3}, {1, 7}, {1, 11}, {1, 9}, {1, 12}, 17},
     {{1, 14}, {1, 3}, {1, 7}, {1, 13}, {1, 9}, {1, 14}, 19}},
    // A shorter text: a place on a character that went goes to the first
    // one after the new text, a place past the line's end moves back.
    {"StoreLineThroughWorkLine", {3, 1},
     [](TEditor &e) { e.StoreLineThroughWorkLine(e.LineByNumber(2), "delta eta"); },
     {"alpha beta gamma", "delta eta", "zeta eta"},
     {{2, 11}, {2, 14}, {1, 7}, {2, 12}, {2, 3}, {2, 7}, 14},
     {{2, 10}, {2, 10}, {1, 7}, {2, 10}, {2, 3}, {2, 7}, 10}},
    // Text put in front of a line: its places go along, but the block's
    // begin at column 1 takes the new text in.
    {"SetLineText", {1, 1}, [](TEditor &e) { e.SetLineText(e.LineByNumber(3), "   zeta eta"); },
     {"alpha beta gamma", "delta epsilon", "   zeta eta"},
     {{3, 1}, {3, 6}, {3, 1}, {3, 5}, {3, 6}, {3, 6}, 9},
     {{3, 4}, {3, 9}, {3, 1}, {3, 8}, {3, 9}, {3, 9}, 12}},
    // ^KI puts a blank before the text of the block's lines: every place on
    // them stays on its character (a marker on the first one too), the
    // block's ends with the text they stand at.
    {"IndentBlock", {3, 1}, [](TEditor &e) { e.IndentBlock(); },
     {" alpha beta gamma", " delta epsilon", "zeta eta"},
     {{1, 1}, {2, 13}, {1, 7}, {2, 7}, {2, 1}, {1, 12}, 17},
     {{1, 2}, {2, 14}, {1, 8}, {2, 8}, {2, 2}, {1, 13}, 18}},
    // Whole lines marked: the indents go into the block, whose ends stay.
    {"IndentBlockOfWholeLines", {3, 1}, [](TEditor &e) { e.IndentBlock(); },
     {" alpha beta gamma", " delta epsilon", "zeta eta"},
     {{3, 1}, {1, 1}, {1, 1}, {3, 1}, {2, 1}, {2, 7}, 14},
     {{3, 1}, {1, 2}, {1, 1}, {3, 1}, {2, 2}, {2, 8}, 15}},
    // ^KU takes the first blank off: the places behind it move left with
    // their characters, a place on the blank itself stays at column 1.
    {"UnindentBlock", {1, 1}, [](TEditor &e) { e.UnindentBlock(); },
     {" alpha beta gamma", " delta epsilon", "zeta eta"},
     {{3, 2}, {1, 1}, {1, 5}, {3, 4}, {2, 5}, {2, 9}, 16},
     {{3, 1}, {1, 1}, {1, 4}, {3, 3}, {2, 4}, {2, 8}, 15},
     {"  alpha beta gamma", "  delta epsilon", " zeta eta"}},
    {"UnindentBlockWithTheMarkerInTheIndent", {1, 1}, [](TEditor &e) { e.UnindentBlock(); },
     {" alpha beta gamma", " delta epsilon", "zeta eta"},
     {{2, 2}, {3, 1}, {1, 1}, {3, 4}, {2, 1}, {1, 3}, 8},
     {{2, 1}, {3, 1}, {1, 1}, {3, 3}, {2, 1}, {1, 2}, 7},
     {"  alpha beta gamma", "  delta epsilon", " zeta eta"}},
    // Columns pasted move what stands right of them on their lines; the
    // block is the pasted columns.
    {"InsertColumnText", {1, 7}, [](TEditor &e) { e.InsertColumnText("new \r\nnew "); },
     {"alpha new beta gamma", "delta new epsilon", "zeta eta"},
     {{2, 7}, {1, 3}, {3, 1}, {3, 5}, {2, 8}, {1, 7}, 11},
     {{2, 11}, {1, 3}, {1, 7}, {2, 11}, {2, 12}, {1, 11}, 15}},
};

INSTANTIATE_TEST_SUITE_P(Primitives, PlacesFollowPrimitives, ::testing::ValuesIn(kPrimitiveCases),
                         [](const ::testing::TestParamInfo<PrimitiveCase> &i) { return std::string(i.param.name); });

} // namespace

namespace {

// The view that edits keeps a jump-back place too (what a new window opens
// at): text typed before it moves it along like anyone else's.
TEST(PlacesFollowPrimitives, TheEditingViewsJumpBackPlaceMovesWithItsText)
{
    auto e = MakeEditor(kText, 10, 40);
    e->SavedCursorLine = e->FirstLine();
    e->SavedCursorLineNo = 1;
    e->SavedCol = 12; // on "gamma"
    e->SetCursorPos({1, 7});
    e->InsertTextAt(7, "new ");
    EXPECT_EQ(e->SavedCol, 16);
    e->DeleteTextAt(1, 6);
    EXPECT_EQ(e->SavedCol, 10);
    EXPECT_EQ(e->SavedCursorLine, e->FirstLine());
    // Its line joined onto the one above: it goes along.
    e->SavedCursorLine = e->LineByNumber(3);
    e->SavedCursorLineNo = 3;
    e->SavedCol = 6; // on "eta"
    e->SetCursorPos({2, 14});
    PLine upper = e->CursorLine;
    PLine lower = upper->Next;
    const std::string rest(e->LineText(lower));
    e->BeginLineJoin(upper, lower, 3, 13, 14);
    e->CompleteLineJoin(lower, 14, rest, false);
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"new beta gamma", "delta epsilonzeta eta"}));
    EXPECT_EQ(e->SavedCursorLine, upper);
    EXPECT_EQ(e->SavedCursorLineNo, 2);
    EXPECT_EQ(e->SavedCol, 19);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

} // namespace

namespace {

// A deleted stream block puts a second view's places on the joined line while
// the lines above it are still there; its window and the numbers it keeps
// must be counted once they are gone, or a later delete of the joined line
// finds the jump-back place again by a wrong number.
TEST(PlacesFollowPrimitives, ASecondViewCountsItsLinesAfterABlockDelete)
{
    auto e = MakeEditor(Numbered(20), 10, 40);
    EditorPtr other = MakeView(*e, 10, 40);
    other->CursorLine = e->LineByNumber(12);
    other->CursorLineNo = 12;
    other->CursorCol = 2;
    other->ScreenRow = 8;
    other->TopLineFromCursor();
    other->SavedCursorLine = e->LineByNumber(11);
    other->SavedCursorLineNo = 11;
    other->SavedCol = 4;
    e->SetBlock(TICB{{e->LineByNumber(10), 3}, {e->LineByNumber(14), 3}});
    e->SetBlockFlags();
    e->SetCursorPos({18, 1});
    ASSERT_TRUE(e->DeleteMarkedBlock());
    ASSERT_EQ(e->NumberOfLine(other->CursorLine), 10);
    EXPECT_EQ(other->ScreenRow, 10 - e->NumberOfLine(other->TopLine) + 1);
    EXPECT_TRUE(CheckEditorInvariants(*e));

    e->SetCursorPos({10, 1});
    e->DeleteLine();
    EXPECT_EQ(e->NumberOfLine(other->SavedCursorLine), 10);
    EXPECT_EQ(e->NumberOfLine(other->CursorLine), 10);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

} // namespace
