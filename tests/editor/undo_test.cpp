// Undo and redo: records, groups, the limit, Modified and markers.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Typing as the key handling does it: one record per run of characters.
void typeText(TEditor &e, const std::string &text)
{
    // A new record starts only when the last one was not typing, so back-to-back calls form one
    // run.
    if (e.UndoTag() != ugInsertChar) {
        e.SaveLinesForUndo(e.CursorLine, e.CursorLine);
        e.SetUndoTag(ugInsertChar);
    }
    e.EnsureWorkLineLoaded();
    e.InsertInWorkLine(e.CursorCol, text);
    // Cursor and screen column both move by the text length; this assumes the view does not scroll
    // sideways.
    e.CursorCol += int32_t(text.size());
    e.ScreenCol += int32_t(text.size());
    e.ClearRedoList();
}

// A cursor move as the navigation commands record it.
void moveTo(TEditor &e, TEditorPos pos)
{
    // Only the first move of a series pushes a record, so one undo takes back the whole series.
    if (e.UndoTag() != ugCursorMove)
        e.PushCursorUndo();
    e.SetCursorPos(pos);
}

TEST(Undo, TheCursorComesBackBeforeTheWord)
{
    auto e = MakeEditor({"", "second"});
    typeText(*e, "word");
    moveTo(*e, {2, 3});
    e->Undo();
    // The first Undo takes back the move and leaves the text: "word" typed from column 1 left the
    // cursor at column 5.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 5}));
    EXPECT_EQ(Lines(*e), (Strings{"word", "second"}));
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"", "second"}));
    // The second Undo takes back the run. The text equals the unsaved original, so Modified is
    // false again.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    EXPECT_FALSE(e->Modified());
    EXPECT_EDITOR_OK(e);
}

TEST(Undo, LikeStepsAreUndoneTogetherOnlyWithUndoGroups)
{
    for (bool groups : {true, false}) {
        auto e = MakeEditor({"a", "b", "c", "d"});
        if (!groups)
            e->SetEditOptions(e->GetEditOptions() & ~eoUndoGroups);
        e->DeleteLineAt(1);
        e->DeleteLineAt(1);
        e->DeleteLineAt(1);
        // With groups the three deletions form one record, so {"d"} becomes all four lines.
        // Without groups only the last deletion comes back, which gives {"c", "d"}.
        e->Undo();
        if (groups) {
            EXPECT_EQ(Lines(*e), (Strings{"a", "b", "c", "d"}));
        } else {
            EXPECT_EQ(Lines(*e), (Strings{"c", "d"}));
        }
        EXPECT_EDITOR_OK(e);
    }
}

TEST(Undo, MultiStepRecordsGoWithTheRecordBeforeThem)
{
    auto e = MakeEditor({"a", "b"});
    e->SetEditOptions(e->GetEditOptions() & ~eoUndoGroups);
    e->ReplaceLineAt(1, "first");
    e->ReplaceLineAt(2, "command");
    e->SetMultiStep(true);
    e->InsertLineAt(3, "step 2");
    e->DeleteLineAt(1);
    e->SetMultiStep(false);
    EXPECT_EQ(e->UndoTag(), ugGroup);
    // Without groups, the insertion and deletion between the SetMultiStep calls join the "command"
    // replacement.
    e->Undo(); // the two grouped steps and the command's first record
    EXPECT_EQ(Lines(*e), (Strings{"first", "b"}));
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"a", "b"}));
    // Redo does again what each undo took back: the first record, then the
    // whole command, which one undo takes back again.
    e->Redo();
    EXPECT_EQ(Lines(*e), (Strings{"first", "b"}));
    e->Redo();
    EXPECT_EQ(Lines(*e), (Strings{"command", "step 2"}));
    EXPECT_TRUE(e->RedoList().empty());
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"first", "b"}));
    EXPECT_EDITOR_OK(e);
}

TEST(Undo, Limit)
{
    auto e = MakeEditor({"x"});
    e->SetEditOptions(e->GetEditOptions() & ~eoUndoGroups);
    e->SetUndoLimit(3);
    for (int i = 0; i < 5; ++i)
        e->ReplaceLineAt(1, "edit " + std::to_string(i));
    EXPECT_EQ(e->UndoCount(), 3);
    e->Undo();
    e->Undo();
    EXPECT_EQ(e->RedoList().size(), 2u);
    // Two undos leave one undo record and two redo records. A limit of 1 keeps that one undo
    // record and cuts the redo list to one as well.
    e->SetUndoLimit(1);
    EXPECT_EQ(e->UndoCount(), 1);
    EXPECT_EQ(e->RedoList().size(), 1u);
    e->SetUndoLimit(-1);
    for (int i = 0; i < 300; ++i)
        e->ReplaceLineAt(1, "more " + std::to_string(i));
    // 301 is the one record kept before plus the 300 new ones.
    EXPECT_EQ(e->UndoCount(), 301);
    EXPECT_EDITOR_OK(e);
}

TEST(Undo, LimitZeroRecordsNothingAndLosesNothing)
{
    auto e = MakeEditor({"one", "two", "three", "four"});
    e->SetUndoLimit(0);
    e->SetBlockBeginAt(e->LineByNumber(1), 2);
    e->SetBlockEndAt(e->LineByNumber(3), 2);
    ASSERT_TRUE(e->DeleteMarkedBlock());
    EXPECT_EQ(Lines(*e), (Strings{"ohree", "four"}));
    e->DeleteLineAt(1);
    e->InsertLineAt(1, "new");
    e->SetCursorPos({1, 1});
    e->InsertColumnText("ab\r\ncd");
    EXPECT_EQ(e->UndoCount(), 0);
    e->Undo();
    e->Redo();
    // With nothing recorded, Undo and Redo change nothing. The column text put "ab" and "cd" in
    // front of the lines "new" and "four".
    EXPECT_EQ(Lines(*e), (Strings{"abnew", "cdfour"}));
    EXPECT_EDITOR_OK(e);
}

TEST(Undo, BoundaryRecords)
{
    {
        auto e = MakeEditor({"a", "b"});
        e->InsertLineAt(1, "new");
        e->Undo();
        EXPECT_EQ(Lines(*e), (Strings{"a", "b"}));
        EXPECT_EDITOR_OK(e);
        e->Redo();
        EXPECT_EQ(Lines(*e), (Strings{"new", "a", "b"}));
        EXPECT_EDITOR_OK(e);
    }
    {
        auto e = MakeEditor({"a", "b", "c"});
        e->SetCursorPos({3, 1});
        e->DeleteLineAt(3);
        // Deleting the last line while the cursor is on it moves the cursor to the line above.
        EXPECT_EQ(e->CursorLineNo, 2);
        e->Undo();
        EXPECT_EQ(Lines(*e), (Strings{"a", "b", "c"}));
        EXPECT_EDITOR_OK(e);
    }
    {
        auto e = MakeEditor({"only"});
        e->DeleteLineAt(1);
        e->Undo();
        EXPECT_EQ(Lines(*e), (Strings{"only"}));
        e->Redo();
        // Deleting the only line leaves one empty line, never zero lines.
        EXPECT_EQ(Lines(*e), (Strings{""}));
        EXPECT_EDITOR_OK(e);
    }
}

TEST(Undo, UndoRedoUndoGivesTheSameTextAndModified)
{
    auto e = MakeEditor({"a"});
    e->ReplaceLineAt(1, "b");
    e->Undo();
    const Strings once = Lines(*e);
    const bool modified = e->Modified();
    e->Redo();
    e->Undo();
    EXPECT_EQ(Lines(*e), once);
    EXPECT_EQ(e->Modified(), modified);
    // The single undo takes the text back to the unsaved original, so Modified is false both
    // times.
    EXPECT_FALSE(modified);
}

TEST(Undo, ModifiedFollowsTheSavePoint)
{
    auto e = MakeEditor({"text"});
    e->SetEditOptions(e->GetEditOptions() & ~eoUndoGroups);
    e->ReplaceLineAt(1, "X");     // step 1
    e->SetModified(false);         // saved here
    // The save point is taken after step 1, so Modified depends on being at that step and not on
    // any record count.
    e->MarkSavePoint();
    e->ReplaceLineAt(1, "Y");     // step 2
    EXPECT_TRUE(e->Modified());
    e->Undo();                     // back at the saved state
    EXPECT_FALSE(e->Modified());
    e->Undo();                     // past it: differs from the file
    EXPECT_TRUE(e->Modified());
    e->Redo();                     // the saved state again
    EXPECT_FALSE(e->Modified());
    e->Redo();
    EXPECT_TRUE(e->Modified());
}

TEST(Undo, SavingWithRedoRecordsPending)
{
    auto e = MakeEditor({"text"});
    e->ReplaceLineAt(1, "X");
    e->Undo();
    e->SetModified(false); // saved without the change
    e->MarkSavePoint();
    e->Redo();
    // The save point was taken with the change undone, so redoing it moves away from the saved
    // text.
    EXPECT_TRUE(e->Modified());
    e->Undo();
    EXPECT_FALSE(e->Modified());
}

TEST(Undo, MarkersSurviveUndoOfTheirLines)
{
    auto e = MakeEditor({"a", "b", "c"});
    e->ReplaceLineAt(2, "B");
    e->LineByNumber(2)->Flags |= 3; // marker 2
    e->Undo();
    EXPECT_EQ(e->FindMarkerLine(3), e->LineByNumber(2));
    e->Redo();
    EXPECT_EQ(e->FindMarkerLine(3), e->LineByNumber(2));
    // A marked line that undo removes leaves its marker with a neighbour.
    e->InsertLineAt(2, "inserted");
    e->LineByNumber(2)->Flags |= 5;
    e->Undo();
    // The marked line is removed by Undo, but the marker still turns up on some line.
    EXPECT_NE(e->FindMarkerLine(5), nullptr);
    EXPECT_EDITOR_OK(e);
}

TEST(Undo, ReadOnlyDocumentsAreNotUndone)
{
    auto e = MakeEditor({"a"});
    e->ReplaceLineAt(1, "b");
    e->SetReadOnly(true);
    // While the document is read-only, Undo changes nothing and keeps the record; it works again
    // once editing is allowed.
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"b"}));
    e->SetReadOnly(false);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"a"}));
}

TEST(Undo, NewEditsEmptyTheRedoList)
{
    auto e = MakeEditor({"a"});
    e->ReplaceLineAt(1, "b");
    e->Undo();
    EXPECT_EQ(e->RedoList().size(), 1u);
    // Any new edit empties the redo list, even one on a different line.
    e->InsertLineAt(2, "c");
    EXPECT_TRUE(e->RedoList().empty());
}

} // namespace
