// The ten markers. A marker lives in the flag bits of its line (marker
// number + 1), so it travels with the line when others are inserted or
// deleted and is lost with it; its column is kept by the document.
#include "editor/editor.h"

namespace {

constexpr int kMarkers = 10;

} // namespace

bool TEditor::SetMarker(int N, const TEditorPos &Pos)
{
    if (N < 0 || N >= kMarkers || Pos.Col < 1 || Pos.Col > MaxLineLength || Pos.Line < 1
        || Pos.Line > LineCount())
        return false;
    if (PLine old = FindMarkerLine(N + 1))
        old->Flags &= ~uint32_t(lfMarkerMask);
    PLine line = LineByNumber(Pos.Line);
    line->Flags = (line->Flags & ~uint32_t(lfMarkerMask)) | uint32_t(N + 1);
    Doc().MarkerCols[std::size_t(N + 1)] = Pos.Col;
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
    Pos = TEditorPos{NumberOfLine(line), Doc().MarkerCols[std::size_t(N + 1)]};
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
    line->Flags &= ~uint32_t(lfMarkerMask);
    InvalidateRows(0, 0);
    return true;
}

bool TEditor::ClearAllMarkers()
{
    for (PLine line = FirstLine(); line; line = line->Next)
        line->Flags &= ~uint32_t(lfMarkerMask);
    InvalidateRows(0, 0);
    return true;
}
