// When reformatting happens: the profile's wrap modes, the keys that never
// trigger it, the pass limit, and paragraph numbers seen from another view.
#include "wrap_fixture.h"

#include <gtest/gtest.h>

namespace {

// The window and the wrap margin apart, so that "past the window margin" can
// be told from "past the wrap margin".
class TwoMarginEditor : public TWrapEditor {
public:
    int32_t Window = 30;
    int32_t Wrap = 20;
    void CalcWindowMargin() override { WindowMargin = Window; }
    void UpdateRightMargin(PLine) override { WrapMargin = Wrap; }
};

std::unique_ptr<TwoMarginEditor> makeTwoMarginEditor()
{
    std::unique_ptr<TwoMarginEditor> e(makeComponent<TwoMarginEditor>());
    e->resize(800, 600);
    e->CalcWindowMargin();
    e->UpdateRightMargin(nullptr);
    return e;
}

std::string wordsOfLength(size_t length)
{
    std::string s;
    while (s.size() < length)
        s += "word ";
    s.resize(length);
    if (s.back() == ' ')
        s.back() = 'x';
    return s;
}

} // namespace

TEST(WrapChecks, WrapModesDecideWhenAParagraphIsReformatted)
{
    struct Case {
        const char *name;
        int mode;
        bool typing;
        int32_t col;
        size_t lineLength;
        bool reformatted;
        bool pending;
    };
    const Case cases[] = {
        {"mode 1 always", 1, false, 5, 29, true, false},
        {"mode 1 typing", 1, true, 5, 29, true, false},
        {"mode 3 never, typing past the window", 3, true, 31, 40, false, false},
        {"mode 3 never, long line", 3, false, 5, 252, false, false},
        {"mode 0 typing past the window: at once", 0, true, 31, 40, true, false},
        {"mode 0 typing inside the window: later", 0, true, 10, 29, false, true},
        {"mode 0 other edit past the window: later", 0, false, 31, 40, false, true},
        {"mode 2 typing past the window", 2, true, 31, 40, true, false},
        {"mode 2 typing inside the window", 2, true, 10, 29, false, false},
        {"mode 2 other edit past the window", 2, false, 31, 40, false, false},
        {"mode 2 line over 250 characters", 2, false, 5, 252, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeTwoMarginEditor();
        e->SetWrapMode(c.mode);
        const std::vector<Row> text{Hard(wordsOfLength(c.lineLength))};
        setRows(*e, text);
        e->SetCursorPos(TEditorPos{1, c.col});
        e->CheckWrap(c.typing);
        EXPECT_EQ(rows(*e) != text, c.reformatted);
        EXPECT_EQ(e->ReformatPending, c.pending);
        EXPECT_EQ(allText(*e), text[0].text);
    }
}

// Undo and redo keys restore text without a reformat following them, and a
// bare modifier key leaves the cursor where it stands.
TEST(WrapChecks, UndoKeysAndBareModifiersAreNoEdits)
{
    for (TCommandCode undoKey : {520, 2056}) {
        SCOPED_TRACE(undoKey);
        auto e = makeWrapEditor(20);
        const std::vector<Row> text{Hard("aaaa bbbb cccc dddd eeee ffff")};
        setRows(*e, text);
        e->ReplaceLineAt(1, "short");
        TCommandCode key = undoKey;
        e->KeyPressed(key, 1);
        EXPECT_EQ(rows(*e), text); // restored as it was, not reformatted
    }

    auto e = makeWrapEditor(20);
    setRows(*e, {Hard("abc"), Hard("defghijkl")});
    e->CursorBoundToText = true;
    e->SetCursorPos(TEditorPos{1, 9});
    for (TCommandCode bare : {529, 1024, 2066}) {
        TCommandCode key = bare;
        e->KeyPressed(key, 1);
        EXPECT_EQ(e->CursorCol, 9) << bare;
    }
    TCommandCode down = 0x28; // cursor down: the cursor keeps to the text
    e->SetCursorPos(TEditorPos{2, 15});
    e->KeyPressed(down, 1);
    EXPECT_EQ(e->CursorLineNo, 2);
    EXPECT_EQ(e->CursorCol, 10);
}

TEST(WrapChecks, AReformatStopsAfterItsPassLimit)
{
    auto e = makeWrapEditor(20);
    e->SetUndoLimit(-1); // the whole reformat stays one undoable step
    std::vector<Row> text(10100, Soft("a "));
    text.back() = Hard("a");
    setRows(*e, text);
    const std::string before = allText(*e);
    BeepCounter beeps;
    e->FormatParagraph(1);
    ASSERT_EQ(beeps.beeps.size(), 1u);
    EXPECT_EQ(beeps.beeps[0], std::make_pair(100, 200));
    // The paragraph stays as far as it got: all text is there, nothing doubled.
    EXPECT_EQ(allText(*e), before);
    EXPECT_GT(e->LineCount(), 1);
    EXPECT_LT(e->LineCount(), 10100);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    EXPECT_FALSE(e->Modified());
    e->Undo();
    EXPECT_EQ(e->LineCount(), 10100);
    EXPECT_EQ(allText(*e), before);
}

// The paragraph number a view remembers is dropped when another view of the
// same document adds or removes lines or line ends.
TEST(WrapChecks, ParagraphNumbersFollowEditsMadeThroughAnotherView)
{
    auto a = makeWrapEditor(20);
    std::unique_ptr<FixedMarginEditor> b(makeComponent<FixedMarginEditor>());
    b->JoinDocumentOf(a.get());
    std::vector<Row> text;
    for (int i = 0; i < 60; ++i)
        text.push_back(i % 2 == 0 ? Soft("a ") : Hard("b"));
    setRows(*a, text);

    EXPECT_EQ(b->ParagraphOfLine(50), 25);
    a->SetHardLineEndAt(9, true);
    EXPECT_EQ(b->ParagraphOfLine(50), 26);
    a->InsertLineAt(3, "new paragraph"); // a paragraph of its own before line 50
    EXPECT_EQ(b->ParagraphOfLine(50), 27);
    EXPECT_EQ(b->ParagraphOfLine(52), 28);
    a->Undo();
    EXPECT_EQ(b->ParagraphOfLine(52), 27);
    a->Redo();
    EXPECT_EQ(b->ParagraphOfLine(52), 28);
    b->DeleteLineAt(3);
    EXPECT_EQ(a->ParagraphOfLine(50), 26);
    b->Undo();
    EXPECT_EQ(a->ParagraphOfLine(50), 27);
}

// Rewrapping through the document's owner after edits made in another view
// puts the owner's cursor back on its own text.
TEST(WrapChecks, RewrapAfterEditsInAnotherViewKeepsTheCursorOnItsText)
{
    auto a = makeWrapEditor(20);
    std::unique_ptr<FixedMarginEditor> b(makeComponent<FixedMarginEditor>());
    b->JoinDocumentOf(a.get());
    std::vector<Row> text;
    for (int i = 0; i < 30; ++i) {
        text.push_back(Soft("para" + std::to_string(i) + " "));
        text.push_back(Hard("end" + std::to_string(i)));
    }
    setRows(*a, text);
    a->SetCursorPos(TEditorPos{40, 2}); // the "n" of "end19"
    ASSERT_EQ(a->ParagraphOfLine(40), 20);
    b->SetActiveView(b.get());
    b->SetHardLineEndAt(5, true); // "para2 " now ends its own paragraph
    a->SetActiveView(a.get());
    a->FixedMargin = 30;
    a->RewrapAll();
    EXPECT_EQ(a->LineText(a->CursorLine), "para19 end19");
    EXPECT_EQ(a->CursorCol, 9);
}
