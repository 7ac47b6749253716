// A new view's defaults and the question before a modified document closes.
#include "view_fixture.h"

#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Lifecycle, ANewEditorStartsWithItsDefaults)
{
    std::unique_ptr<TEditor> editor(makeComponent<TEditor>(nullptr));
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(editor->CursorPos(), MakePosition(1, 1));
    // The edit options are compared as one whole mask, so adding or dropping any default flag
    // fails this line.
    EXPECT_EQ(editor->GetEditOptions(), 0x45Du);
    EXPECT_EQ(editor->GetTabSize(), 8);
    EXPECT_EQ(editor->UndoLimit(), 128);
    EXPECT_TRUE(editor->InsertMode);
    EXPECT_EQ(editor->BlockMode(), smNonInclusiveBlock);
    EXPECT_EQ(editor->Charset(), 1);
    EXPECT_TRUE(editor->AnsiFile());
    EXPECT_EQ(editor->KeystrokeMap, kmWordStar);
    EXPECT_EQ(editor->PendingPrefix, 0);
    EXPECT_EQ(editor->StepCount, 1);
    EXPECT_EQ(editor->FocusState, 0);
    EXPECT_EQ(editor->CursorShape, csUnderline);
    EXPECT_EQ(editor->ScrollBarsMode, 3);
    EXPECT_EQ(editor->MarginLeft, 3);
    // The right margin is three columns plus the vertical scroll bar's width, so it follows the
    // bar's real width instead of a fixed number.
    EXPECT_EQ(editor->MarginRight, editor->VScrollBarWidth() + 3);
    // The block and the search match show white on black.
    EXPECT_EQ(editor->GetPaletteColor(0), QColor(Qt::black));
    EXPECT_EQ(editor->GetPaletteColor(1), QColor(Qt::white));
    EXPECT_EQ(editor->GetPaletteColor(2), QColor(Qt::white));
    EXPECT_EQ(editor->GetPaletteColor(3), QColor(Qt::black));
    EXPECT_EQ(editor->GetPaletteColor(4), QColor(Qt::white));
    EXPECT_EQ(editor->GetPaletteColor(5), QColor(Qt::black));
    EXPECT_EQ(editor->GetPaletteColor(6), QColor(0xD3, 0xD3, 0xD3));
    EXPECT_FALSE(editor->Busy);
}

TEST(Lifecycle, AFirstShowSetsUpTheView)
{
    // After the first show the view is its own active view. Its rows, columns and cell width are
    // checked only against lower bounds, since exact values depend on the widget's size.
    std::unique_ptr<LoggingEditor> editor(MakeShownEditor());
    EXPECT_TRUE(editor->FirstShown);
    EXPECT_EQ(editor->ActiveView(), editor.get());
    EXPECT_GT(editor->VisibleRows, 5);
    EXPECT_GT(editor->VisibleCols, 20);
    EXPECT_GT(editor->CharCellWidth, 0.0);
    EXPECT_EQ(editor->cursor().shape(), Qt::IBeamCursor);
}

TEST(Lifecycle, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    // The driver records every question asked while it exists; its empty message list proves that
    // closing asked nothing.
    ScriptedModalDriver modal;
    std::unique_ptr<TEditor> editor(makeComponent<TEditor>(nullptr));
    EXPECT_TRUE(editor->CanCloseWindow());
    EXPECT_TRUE(modal.messages.empty());
}

TEST(Lifecycle, AModifiedDocumentAsksBeforeClosing)
{
    ScriptedModalDriver modal;
    std::unique_ptr<TEditor> editor(makeComponent<TEditor>(nullptr));
    editor->SetModified(true);
    // The answers are used in order: No lets the first call close without saving, and Cancel makes
    // the second call refuse. Two recorded questions show that answering No leaves the document
    // modified.
    modal.messageAnswers = {mrNo, mrCancel};
    EXPECT_TRUE(editor->CanCloseDocument());
    EXPECT_FALSE(editor->CanCloseDocument());
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_TRUE(modal.messages[0].text.endsWith(" was modified. Save?"));
    EXPECT_EQ(modal.messages[0].buttons, int(mbYesNoCancel));
}

} // namespace
