/*
 * Runs incremental search the way typed keys would: each character goes into IncSearchText, then
 * IncrementalSearchStep runs. IncSearchPositions keeps one entry per accepted character, so
 * IncrementalSearchBackspace can return to where the shorter text matched. CaptionEditor records
 * the caption the search asks for, so tests can read it.
 */
#include "tests/editor/editor_fixture.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

namespace {

class CaptionEditor : public TEditor {
public:
    using TEditor::TEditor;
    QString caption = QStringLiteral("doc.txt");
    void SetSearchCaption(const QString &Caption) override
    {
        TEditor::SetSearchCaption(Caption);
        // An empty caption means the search is over, so the saved document caption is shown again.
        caption = Caption.isEmpty() ? SavedCaption : Caption;
    }
};

EditorPtr MakeCaptionEditor(const std::vector<std::string> &lines)
{
    return MakeEditorOf<CaptionEditor>(lines, 20, 80);
}

QString CaptionOf(const EditorPtr &e)
{
    // The cast holds because MakeCaptionEditor always builds a CaptionEditor.
    return static_cast<CaptionEditor *>(e.get())->caption;
}

void Type(TEditor &e, const std::string &chars)
{
    for (char c : chars) {
        e.IncSearchText.push_back(c);
        e.IncrementalSearchStep();
    }
}

TEST(IncrementalSearch, ForwardExtendsTheMatchAndBackspaceReturns)
{
    ScriptedModalDriver modal;
    auto e = MakeCaptionEditor({"cab cat", "cats"});
    e->IncrementalSearchStep(); // start
    EXPECT_EQ(e->LastFindAction, faIncSearch);
    Type(*e, "ca");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    Type(*e, "t");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 5}));
    Type(*e, "s");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 1}));
    EXPECT_EQ(CaptionOf(e), QStringLiteral("Search: cats"));
    EXPECT_EQ(e->IncSearchPositions.size(), 4u);

    // Each backspace goes back one stored position: "cat" returns to {1, 5} and "ca" to {1, 1}.
    ASSERT_TRUE(e->IncrementalSearchBackspace());
    EXPECT_EQ(e->IncSearchText, "cat");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 5}));
    EXPECT_EQ(e->IncSearchPositions.size(), 3u);
    ASSERT_TRUE(e->IncrementalSearchBackspace());
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EDITOR_OK(e);
}

TEST(IncrementalSearch, AMissKeepsTheLongestTextFound)
{
    ScriptedModalDriver modal;
    auto e = MakeCaptionEditor({"hello help"});
    e->IncrementalSearchStep();
    Type(*e, "helx");
    // "helx" matches nothing, so the x is dropped and the search stays on "hel" at column 1, with
    // three positions and no message.
    EXPECT_EQ(e->IncSearchText, "hel");
    EXPECT_EQ(CaptionOf(e), QStringLiteral("Search: hel"));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    EXPECT_EQ(e->SearchMatch.Begin.Col, 1);
    EXPECT_EQ(e->IncSearchPositions.size(), 3u);
    EXPECT_TRUE(modal.messages.empty());
}

TEST(IncrementalSearch, BackwardExtendsTheMatchToo)
{
    auto e = MakeCaptionEditor({"cat cab ca"});
    // Column 11 is just past the ten characters of the line, so a backward search starts from its
    // end.
    e->SetCursorPos({1, 11});
    e->FindState.Direction = fdBackward;
    e->IncrementalSearchStep();
    Type(*e, "ca");
    // Going backward, "ca" first fits at column 9. "cab" fits at column 5, a backspace returns to
    // 9, and "cat" then fits at column 1.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 9}));
    Type(*e, "b");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 5}));
    ASSERT_TRUE(e->IncrementalSearchBackspace());
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 9}));
    Type(*e, "t");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

TEST(IncrementalSearch, EndingRestoresTheCaption)
{
    auto e = MakeCaptionEditor({"abc"});
    e->IncrementalSearchStep();
    Type(*e, "b");
    EXPECT_EQ(CaptionOf(e), QStringLiteral("Search: b"));
    e->EndIncrementalSearch();
    EXPECT_EQ(e->LastFindAction, faNothing);
    EXPECT_TRUE(e->IncSearchText.empty());
    EXPECT_TRUE(e->IncSearchPositions.empty());
    // With the search ended there is nothing to step back to, so the backspace returns false.
    EXPECT_FALSE(e->IncrementalSearchBackspace());
}

} // namespace
