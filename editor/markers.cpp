// The ten markers, numbered 0..9 here and kept by the document as 1..10
// (document_state.h): a marker travels with its line when others are
// inserted or deleted and is lost with it.
#include "editor/editor.h"

namespace {

constexpr int kMarkers = 10;

} // namespace

bool TEditor::SetMarker(int N, const TEditorPos &Pos)
{
    if (N < 0 || N >= kMarkers || Pos.Col < 1 || Pos.Col > MaxLineLength || Pos.Line < 1
        || Pos.Line > LineCount())
        return false;
    Doc().SetMarker(N + 1, LineByNumber(Pos.Line), Pos.Col);
    InvalidateRows(0, 0);
    return true;
}

bool TEditor::MarkerPosition(int N, TEditorPos &Pos) const
{
    if (N < 0 || N >= kMarkers)
        return false;
    PLine line = FindMarkerLine(N + 1);
    if (!line)
        return false;
    Pos = TEditorPos{NumberOfLine(line), Doc().MarkerCol(N + 1)};
    return true;
}

bool TEditor::GotoMarker(int N)
{
    TEditorPos pos;
    if (!MarkerPosition(N, pos))
        return false;
    GotoPosition(pos);
    return true;
}

bool TEditor::ClearMarker(int N)
{
    if (N < 0 || N >= kMarkers)
        return false;
    PLine line = FindMarkerLine(N + 1);
    if (!line)
        return false;
    Doc().TakeMarker(line);
    InvalidateRows(0, 0);
    return true;
}

bool TEditor::ClearAllMarkers()
{
    Doc().ClearAllMarkers();
    InvalidateRows(0, 0);
    return true;
}
