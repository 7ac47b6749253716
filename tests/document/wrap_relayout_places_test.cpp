// Lines laid out again (a paragraph filled again, the whole text rewrapped at
// a new margin) or indented by ^KI and ^KU keep every place the document
// holds on its character: a second view's cursor and jump-back place, both
// views' jump-back places, a marker, the second view's search match and the
// block's ends.
#include "tests/document/wrap_fixture.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct RelayoutCase {
    const char *name;
    int32_t margin;
    std::vector<Row> before;
    TEditorPos place; // where every place stands before: on the word `word`
    const char *word;
    std::function<void(FixedMarginEditor &)> apply;
    std::vector<Row> after;
    TEditorPos placeAfter;
};

std::ostream &operator<<(std::ostream &out, const RelayoutCase &c) { return out << c.name; }

// A place as "line,column", readable in a failure.
std::string Shown(const TEditorPos &p)
{
    return p.Line > 0 ? std::to_string(p.Line) + "," + std::to_string(p.Col) : "none";
}

std::string At(const TEditor &e, PLine line, int32_t col)
{
    return line ? Shown(TEditorPos{e.NumberOfLine(line), col}) : "none";
}

std::string WordAt(TEditor &e, const TEditorPos &p, size_t length)
{
    if (p.Line < 1 || p.Line > e.LineCount())
        return "(no place)";
    const std::string text(e.LineText(e.LineByNumber(p.Line)));
    return p.Col >= 1 && size_t(p.Col) <= text.size() ? text.substr(size_t(p.Col - 1), length) : "(past the text)";
}

class PlacesFollowRelayout : public ::testing::TestWithParam<RelayoutCase> {};

TEST_P(PlacesFollowRelayout, Table)
{
    const RelayoutCase &c = GetParam();
    auto e = makeWrapEditor(c.margin);
    std::unique_ptr<FixedMarginEditor> other(makeComponent<FixedMarginEditor>());
    other->FixedMargin = c.margin;
    other->JoinDocumentOf(e.get());
    e->SetActiveView(e.get());
    setRows(*e, c.before);
    const TEditorPos p = c.place;
    const size_t length = std::string(c.word).size();
    ASSERT_EQ(WordAt(*e, p, length), c.word);

    PLine line = e->LineByNumber(p.Line);
    other->CursorLine = other->TopLine = line;
    other->CursorLineNo = p.Line;
    other->CursorCol = p.Col;
    other->ScreenRow = 1;
    other->TopLineFromCursor();
    for (TEditor *view : {static_cast<TEditor *>(e.get()), static_cast<TEditor *>(other.get())}) {
        view->SavedCursorLine = line;
        view->SavedCursorLineNo = p.Line;
        view->SavedCol = p.Col;
    }
    ASSERT_TRUE(e->SetMarker(1, p));
    other->SearchMatch = TICB{{line, p.Col}, {line, p.Col + int32_t(length)}};
    e->SetBlock(TICB{{line, p.Col}, {line, p.Col + int32_t(length)}});
    e->SetBlockFlags();
    e->SetCursorPos(TEditorPos{1, 1});
    ASSERT_TRUE(CheckEditorInvariants(*e));

    c.apply(*e);

    EXPECT_EQ(rows(*e), c.after);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    const TEditorPos want = c.placeAfter;
    EXPECT_EQ(At(*e, other->CursorLine, other->CursorCol), Shown(want)) << "the second view's cursor";
    EXPECT_EQ(other->CursorLineNo, want.Line);
    EXPECT_EQ(At(*e, other->SavedCursorLine, other->SavedCol), Shown(want)) << "the second view's jump-back place";
    EXPECT_EQ(other->SavedCursorLineNo, want.Line);
    EXPECT_EQ(At(*e, e->SavedCursorLine, e->SavedCol), Shown(want)) << "the editing view's jump-back place";
    TEditorPos marker{0, 0};
    e->MarkerPosition(1, marker);
    EXPECT_EQ(Shown(marker), Shown(want)) << "the marker";
    const std::string wantEnd = Shown(TEditorPos{want.Line, want.Col + int32_t(length)});
    EXPECT_EQ(At(*e, other->SearchMatch.Begin.Line, other->SearchMatch.Begin.Col), Shown(want)) << "the match";
    EXPECT_EQ(At(*e, other->SearchMatch.End.Line, other->SearchMatch.End.Col), wantEnd) << "the match's end";
    const TICB &block = e->Block();
    EXPECT_EQ(At(*e, block.Begin.Line, block.Begin.Col), Shown(want)) << "the block's begin";
    EXPECT_EQ(At(*e, block.End.Line, block.End.Col), wantEnd) << "the block's end";
    EXPECT_EQ(WordAt(*e, want, length), c.word);

    // Undo gives back the lines; the places stay places of the text.
    e->Undo();
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

void Reformat(FixedMarginEditor &e) { e.FormatParagraph(1); }

std::function<void(FixedMarginEditor &)> RewrapAt(int32_t margin)
{
    return [margin](FixedMarginEditor &e) {
        e.FixedMargin = margin;
        e.RewrapAll();
    };
}

void ReplaceXByXyz(FixedMarginEditor &e)
{
    ScriptedModalDriver modal;
    e.Replace("x", "xyz", fdForward, foEntireScope, fsGlobal, 0, false, true);
}

std::string Repeated(const std::string &piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

const std::string kWords = Repeated("abcdefgh ", 25); // 225 characters

// Filling a paragraph again joins lines, moves words up and cuts long lines;
// a rewrap does all of that to every paragraph. The places go with their
// word, wherever its line went.
const RelayoutCase kRelayoutCases[] = {
    {"ReformatJoinsTheLineAway", 20, {Soft("alpha "), Hard("beta gamma")}, {2, 6}, "gamma", Reformat,
     {Hard("alpha beta gamma")}, {1, 12}},
    {"ReformatMovesWordsUp", 20, {Soft("alpha beta "), Hard("gamma delta epsilon")}, {2, 7}, "delta", Reformat,
     {Soft("alpha beta gamma "), Hard("delta epsilon")}, {2, 1}},
    {"ReformatCutsTheLine", 20, {Hard("alpha beta gamma delta epsilon")}, {1, 24}, "epsilon", Reformat,
     {Soft("alpha beta gamma "), Hard("delta epsilon")}, {2, 7}},
    {"RewrapNarrower", 40, {Hard("alpha beta gamma delta epsilon")}, {1, 24}, "epsilon", RewrapAt(20),
     {Soft("alpha beta gamma "), Hard("delta epsilon")}, {2, 7}},
    {"RewrapWider", 20, {Soft("alpha beta gamma "), Hard("delta epsilon")}, {2, 7}, "epsilon", RewrapAt(40),
     {Hard("alpha beta gamma delta epsilon")}, {1, 24}},
    // A replacement or a tab that takes the line past 255 characters breaks
    // it at a word: the places behind it go onto the line they are broken
    // onto.
    {"ReplaceBreaksTheLongLine", 250, {Hard(Repeated("x ", 10) + kWords + "omega")}, {1, 246}, "omega",
     ReplaceXByXyz, {Soft(Repeated("xyz ", 10) + kWords.substr(0, 207)), Hard("abcdefgh abcdefgh omega")}, {2, 19}},
    {"TabBreaksTheLongLine", 250, {Hard(Repeated("x ", 10) + kWords + "omega")}, {1, 246}, "omega",
     [](FixedMarginEditor &e) { e.TabKey(); },
     {Soft(std::string(8, ' ') + Repeated("x ", 10) + kWords.substr(0, 216)), Hard("abcdefgh omega")}, {2, 10}},
    // ^KI over the word's block puts a blank before the line's text: the
    // places stay on the word, the block's begin too.
    {"IndentBlockKeepsThePlacesOnTheirWord", 40, {Hard("alpha beta gamma")}, {1, 7}, "beta",
     [](FixedMarginEditor &e) { e.IndentBlock(); }, {Hard(" alpha beta gamma")}, {1, 8}},
    {"UnindentBlockKeepsThePlacesOnTheirWord", 40, {Hard("  alpha beta gamma")}, {1, 9}, "beta",
     [](FixedMarginEditor &e) { e.UnindentBlock(); }, {Hard(" alpha beta gamma")}, {1, 8}},
};

INSTANTIATE_TEST_SUITE_P(Relayout, PlacesFollowRelayout, ::testing::ValuesIn(kRelayoutCases),
                         [](const ::testing::TestParamInfo<RelayoutCase> &i) { return std::string(i.param.name); });

} // namespace

namespace {

// A block moved to the end of a nearly full line makes that line pass 255
// characters; it is broken at a word, and the block stays on the text moved.
TEST(PlacesFollowRelayout, ABlockMovedOntoALongLineStaysOnItsText)
{
    auto e = makeWrapEditor(250);
    const std::string full = Repeated("abcdefgh ", 28); // 252 characters
    setRows(*e, {Hard(full), Hard("omega psi")});
    e->SetBlock(TICB{{e->LineByNumber(2), 1}, {e->LineByNumber(2), 6}});
    e->SetBlockFlags();
    e->SetCursorPos(TEditorPos{1, 253});
    e->MoveBlock();
    EXPECT_TRUE(CheckEditorInvariants(*e));
    std::string text;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(text, length));
    EXPECT_EQ(text, std::string("omega\0", 6));
    const TICB &block = e->Block();
    EXPECT_EQ(At(*e, block.Begin.Line, block.Begin.Col), At(*e, e->CursorLine, e->CursorCol))
        << "the cursor goes to the block's begin";
    e->Undo();
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard(full), Hard("omega psi")}));
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

} // namespace

namespace {

// A deleted block's text takes its marker with it: brought to the joined line
// it would push out, once the paragraph is filled again, a marker whose text
// stays.
TEST(PlacesFollowRelayout, AMarkerBehindADeletedBlockKeepsItsText)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("aaa bbb ccc "), Soft("ddd eee fff "), Soft("ggg hhh iii "), Hard("jjj kkk")});
    ASSERT_TRUE(e->SetMarker(6, {2, 5})); // on "eee", inside the block
    ASSERT_TRUE(e->SetMarker(0, {4, 5})); // on "kkk", after it
    e->SetBlock(TICB{{e->LineByNumber(1), 5}, {e->LineByNumber(3), 5}});
    e->SetBlockFlags();
    e->SetCursorPos({4, 1});
    e->DeleteBlock();
    EXPECT_EQ(allText(*e), "aaa hhh iii jjj kkk");
    TEditorPos kkk;
    ASSERT_TRUE(e->MarkerPosition(0, kkk));
    EXPECT_EQ(e->GetLineTextByNumber(kkk.Line).substr(size_t(kkk.Col - 1), 3), "kkk");
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

} // namespace
