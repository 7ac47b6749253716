// The ten markers: set, go to, clear; they travel with their line.
#include "tests/editor/line_commands_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(Markers, SetAndGo)
{
    auto e = MakeEditor({"abc", "def", "ghi"});
    // Marker numbers run 0 to 9, and a successful go-to is recorded as a cursor-move undo step.
    EXPECT_TRUE(e->SetMarker(4, TEditorPos{2, 3}));
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->GotoMarker(4));
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{2, 3}));
    EXPECT_EQ(e->UndoTag(), ugCursorMove);
    EXPECT_FALSE(e->GotoMarker(5));
}

TEST(Markers, RefusesNumbersAndPositionsOutside)
{
    auto e = MakeEditor({"abc", "def"});
    EXPECT_FALSE(e->SetMarker(10, TEditorPos{1, 1}));
    EXPECT_FALSE(e->SetMarker(1, TEditorPos{3, 1}));
    EXPECT_FALSE(e->SetMarker(1, TEditorPos{0, 1}));
    EXPECT_FALSE(e->SetMarker(1, TEditorPos{1, 256}));
    EXPECT_FALSE(e->SetMarker(1, TEditorPos{1, 0}));
    EXPECT_FALSE(e->ClearMarker(10));
    EXPECT_FALSE(e->GotoMarker(10));
    // No refused call may leave a marker on any line.
    for (PLine l = e->FirstLine(); l; l = l->Next)
        EXPECT_EQ(l->Marker(), 0);
}

TEST(Markers, ALineCarriesOneMarkerAndAMarkerOneLine)
{
    auto e = MakeEditor({"abc", "def"});
    e->SetMarker(5, TEditorPos{1, 2});
    // Putting marker 3 on the line that held marker 5 drops marker 5.
    e->SetMarker(3, TEditorPos{1, 1});
    EXPECT_FALSE(e->GotoMarker(5));
    EXPECT_EQ(MarkerAt(*e, 3), (TEditorPos{1, 1}));
    e->SetMarker(3, TEditorPos{2, 2});
    EXPECT_EQ(MarkerAt(*e, 3), (TEditorPos{2, 2}));
    EXPECT_EQ(e->FirstLine()->Marker(), 0);
}

TEST(Markers, ClearOneAndAll)
{
    auto e = MakeEditor({"abc", "def"});
    e->SetMarker(0, TEditorPos{1, 1});
    e->SetMarker(9, TEditorPos{2, 1});
    EXPECT_TRUE(e->ClearMarker(0));
    EXPECT_FALSE(e->ClearMarker(0));
    EXPECT_EQ(MarkerAt(*e, 9), (TEditorPos{2, 1}));
    EXPECT_TRUE(e->ClearAllMarkers());
    // MarkerAt gives {0, 0} for a marker that is not set.
    EXPECT_EQ(MarkerAt(*e, 9), (TEditorPos{0, 0}));
}

TEST(Markers, TravelWithTheirLineThroughEdits)
{
    auto e = MakeEditor({"one", "two", "three", "four"});
    e->SetMarker(2, TEditorPos{3, 4});
    PlaceCursor(*e, 1, 2);
    e->EnterKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(MarkerAt(*e, 2), (TEditorPos{4, 4}));
    PlaceCursor(*e, 1, 1);
    e->DeleteLine();
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(MarkerAt(*e, 2), (TEditorPos{2, 4}));
    EXPECT_EQ(e->LineText(e->LineByNumber(2)), "three");
    e->GotoMarker(2);
    EXPECT_EQ(Cursor(*e), (TEditorPos{2, 4}));
}

TEST(Markers, AreLostWithTheirLine)
{
    auto e = MakeEditor({"one", "two", "three"});
    e->SetMarker(7, TEditorPos{2, 1});
    PlaceCursor(*e, 2, 1);
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_FALSE(e->GotoMarker(7));
}

} // namespace
