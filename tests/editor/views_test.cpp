// Several views of one document: a change through one view never leaves
// another holding a line that has gone.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

struct TwoViews {
    EditorPtr a = MakeEditor(Numbered(100), 20, 80);
    EditorPtr b = MakeView(*a, 20, 80);
    TwoViews()
    {
        // Each view is made active before its own setup; A is active at the end, so every edit
        // through A happens while B is idle.
        b->SetActiveView(b.get());
        b->SetCursorPos({50, 5}); // B shows lines 41..60
        b->SavedCursorLine = b->CursorLine;
        b->SavedCursorLineNo = b->CursorLineNo;
        b->SavedTopLine = b->TopLine;
        b->SavedTopLineNo = 41;
        a->SetActiveView(a.get());
    }
    // Reads everything view B would paint and moves its cursor.
    void touchB()
    {
        std::string painted;
        PLine l = b->TopLine;
        // The painting loop goes through every row from B's top line, stops at the end of the
        // text, and then reads the cursor and saved lines. Any line that was freed under B would
        // be read here.
        for (int row = 1; row <= b->VisibleRows && l; ++row, l = l->Next)
            painted += b->LineText(l);
        painted += b->LineText(b->CursorLine) + b->LineText(b->SavedCursorLine) + b->LineText(b->SavedTopLine);
        EXPECT_FALSE(painted.empty());
        // Moving down, up and a page down makes B work from its stored line pointers.
        b->MoveDown();
        b->MoveUp();
        b->MovePageDown();
    }
};

TEST(Views, TheSecondViewSharesTheDocument)
{
    TwoViews v;
    EXPECT_EQ(&v.a->Doc(), &v.b->Doc());
    EXPECT_EQ(v.b->MasterEditor, v.a.get());
    EXPECT_EQ(v.a->ViewList().size(), 2u);
    v.a->ReplaceLineAt(1, "changed");
    EXPECT_EQ(v.b->GetLineTextByNumber(1), "changed");
}

TEST(Views, DeletingTheLinesViewBShowsLineByLine)
{
    TwoViews v;
    for (int i = 0; i < 40; ++i)
        v.a->DeleteLineAt(35);
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
    v.touchB();
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
}

TEST(Views, DeletingTheLinesViewBShowsAsABlock)
{
    TwoViews v;
    v.a->SetBlockBeginAt(v.a->LineByNumber(30), 1);
    v.a->SetBlockEndAt(v.a->LineByNumber(80), 3);
    ASSERT_TRUE(v.a->DeleteMarkedBlock());
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
    v.touchB();
    // Undo brings the lines back as other records; redo removes them again.
    v.a->Undo();
    // The Undo restores all 100 lines, but as new records, so B's view is read again after each
    // step.
    EXPECT_EQ(v.a->LineCount(), 100);
    v.touchB();
    v.a->Redo();
    v.touchB();
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
}

TEST(Views, UndoThroughOneViewReplacesTheLinesTheOtherShows)
{
    TwoViews v;
    // Every line B shows is edited, so undoing all of them gives back their original texts.
    for (int n = 41; n <= 60; ++n)
        v.a->ReplaceLineAt(n, "edited " + std::to_string(n));
    while (v.a->UndoCount() > 0)
        v.a->Undo();
    v.touchB();
    EXPECT_EQ(v.b->GetLineTextByNumber(50), "line 50");
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
}

TEST(Views, TheOpenLineOfOneViewIsStoredWhenAnotherEdits)
{
    TwoViews v;
    v.b->SetActiveView(v.b.get());
    v.b->InsertInWorkLine(1, ">");
    v.a->SetActiveView(v.a.get());
    v.a->DeleteLineAt(50);
    EXPECT_EQ(v.a->GetLineTextByNumber(50), "line 51");
    v.a->Undo();
    // The Undo brings back the text with B's insert, which shows it was stored before A's
    // deletion.
    EXPECT_EQ(v.a->GetLineTextByNumber(50), ">line 50");
    EXPECT_TRUE(CheckEditorInvariants(*v.a));
}

TEST(Views, AViewThatBecomesActiveFindsItsLineNumberAgain)
{
    TwoViews v;
    // Five lines inserted above B's cursor move its line from number 50 to number 55.
    for (int i = 0; i < 5; ++i)
        v.a->InsertLineAt(1, "above");
    PLine line = v.b->CursorLine;
    v.b->SetActiveView(v.b.get());
    // Becoming active keeps the same line pointer and works out its number again.
    EXPECT_EQ(v.b->CursorLine, line);
    EXPECT_EQ(v.b->CursorLineNo, 55);
    EXPECT_TRUE(CheckEditorInvariants(*v.b));
    v.b->DeleteLineAt(v.b->CursorLineNo);
    v.b->Undo();
    EXPECT_EQ(v.b->GetLineTextByNumber(55), "line 50");
    EXPECT_TRUE(CheckEditorInvariants(*v.b));
}

TEST(Views, ClosingTheFirstViewLeavesTheTextWithTheOther)
{
    TwoViews v;
    // Closing A leaves B as the owner of the document, with all 100 lines.
    v.a.reset();
    EXPECT_TRUE(v.b->OwnsDocument());
    EXPECT_EQ(v.b->LineCount(), 100);
    v.b->DeleteLineAt(1);
    EXPECT_TRUE(CheckEditorInvariants(*v.b));
}

} // namespace
