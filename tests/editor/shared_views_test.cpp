// Two windows on one document: both show one text, each keeps its own place,
// and either may close first.
#include "view_fixture.h"

#include <gtest/gtest.h>

namespace {

struct SharedViewsTest : ::testing::Test {
    void SetUp() override
    {
        a = MakeShownEditor();
        b = MakeShownEditor();
        SetLines(*a, {"one", "two", "three", "four", "five"});
        a->ShareDocumentOf(b);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete b;
        delete a;
    }
    void Type(TEditor *view, const std::string &text)
    {
        for (char c : text) {
            char ch = c;
            view->CharTyped(ch, 1);
        }
    }
    LoggingEditor *a = nullptr;
    LoggingEditor *b = nullptr;
};

TEST_F(SharedViewsTest, BothViewsShowOneText)
{
    EXPECT_EQ(b->MasterEditor, a);
    EXPECT_EQ(a->ViewList().size(), 2u);
    EXPECT_EQ(b->OtherViewCount(), 1);
    EXPECT_EQ(b->ActiveView(), b);

    b->SetCursorPos(MakePosition(2, 4));
    Type(b, "!");
    a->ActivateView();
    EXPECT_EQ(a->ActiveView(), a);
    EXPECT_EQ(Line(*a, 2), "two!");
    Type(a, "<");
    EXPECT_EQ(Line(*b, 1), "<one");
}

TEST_F(SharedViewsTest, EachViewKeepsItsCursor)
{
    b->SetCursorPos(MakePosition(4, 3));
    a->ActivateView();
    a->SetCursorPos(MakePosition(2, 2));
    b->ActivateView();
    EXPECT_EQ(b->CursorLineNo, 4);
    EXPECT_EQ(b->CursorCol, 3);
    a->ActivateView();
    EXPECT_EQ(a->CursorLineNo, 2);
    EXPECT_EQ(a->CursorCol, 2);
}

TEST_F(SharedViewsTest, ALineDeletedThroughTheOtherViewIsNeverTouched)
{
    b->SetCursorPos(MakePosition(5, 2));
    a->ActivateView();
    a->DeleteLineAt(5);
    a->DeleteLineAt(4);
    b->repaint(); // paints from its own remembered lines
    QApplication::processEvents();
    b->ActivateView();
    EXPECT_GE(b->CursorLineNo, 1);
    EXPECT_LE(b->CursorLineNo, b->LineCount());
    EXPECT_EQ(b->CursorLine, b->LineByNumber(b->CursorLineNo));
    Type(b, "x");
    EXPECT_EQ(b->LineCount(), 3);
}

TEST_F(SharedViewsTest, TheOwnerMayCloseFirst)
{
    Type(b, "kept ");
    delete a;
    a = nullptr;
    EXPECT_EQ(b->MasterEditor, b);
    EXPECT_EQ(Line(*b, 1), "kept one");
    Type(b, "x");
    b->repaint();
}

TEST_F(SharedViewsTest, TheFurtherViewMayCloseFirst)
{
    Type(b, "b");
    delete b;
    b = nullptr;
    a->ActivateView();
    Type(a, "a");
    EXPECT_EQ(a->ViewList().size(), 1u);
    EXPECT_EQ(Line(*a, 1), "abone");
    a->repaint();
}

TEST_F(SharedViewsTest, RemovingAFurtherViewLeavesTheOwner)
{
    EXPECT_TRUE(b->RemoveFromViews());
    EXPECT_EQ(a->ViewList().size(), 1u);
    EXPECT_FALSE(a->RemoveFromViews());
}

// The active view that goes hands the document to the first view at that
// view's own place, found again after the text changed; a command that moves
// it there before its window comes forward is not undone by the activation.
TEST_F(SharedViewsTest, TheActiveViewThatLeavesHandsTheDocumentToTheFirstAtItsPlace)
{
    a->ActivateView();
    a->SetCursorPos(MakePosition(3, 2));
    b->ActivateView();
    b->SetCursorPos(MakePosition(1, 1));
    b->DeleteLineAt(1);
    ActiveEditor = b;
    ASSERT_TRUE(b->RemoveFromViews());
    EXPECT_EQ(a->ActiveView(), a);
    EXPECT_EQ(ActiveEditor, a) << "the current editor was the view that left";
    EXPECT_EQ(a->CursorLineNo, 2);
    EXPECT_EQ(a->CursorCol, 2);
    EXPECT_EQ(a->LineText(a->CursorLine), "three");
    a->SetCursorPos(MakePosition(4, 1));
    a->FocusWindow();
    EXPECT_EQ(a->CursorLineNo, 4);
    EXPECT_EQ(a->CursorCol, 1);
    a->CheckInvariants("after the hand-over");
}

// A view of one document that closes while another document is being edited
// leaves that document's editor the current one.
TEST_F(SharedViewsTest, AViewThatLeavesKeepsAnotherDocumentsEditorCurrent)
{
    LoggingEditor *other = MakeShownEditor();
    ActiveEditor = other;
    ASSERT_EQ(b->ActiveView(), b);
    ASSERT_TRUE(b->RemoveFromViews());
    EXPECT_EQ(a->ActiveView(), a);
    EXPECT_EQ(ActiveEditor, other);
    delete other;
}

} // namespace

// A view's search match on a line that another view deletes goes with the
// line: it never points at the freed record (nor at a new line that got its
// address), and the view colours its block again.
TEST_F(SharedViewsTest, ASearchMatchOnADeletedLineIsDropped)
{
    b->ActivateView();
    b->SearchMatch = TICB{{b->LineByNumber(4), 1}, {b->LineByNumber(4), 5}};
    a->ActivateView();
    a->DeleteLineAt(4);
    EXPECT_EQ(b->SearchMatch.Begin.Line, nullptr);
    EXPECT_EQ(b->SearchMatch.End.Line, nullptr);
    a->InsertLineAt(4, "new line");
    b->repaint();
    QApplication::processEvents();
    EXPECT_EQ(b->SearchMatch.Begin.Line, nullptr);
}
