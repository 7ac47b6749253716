// The markers of a document: which line carries each, and its column.
#include "editor/document_state.h"

// Each line carries at most one marker, as the number in its lfMarkerMask flag bits, while the
// marker's column is kept in MarkerCols. Lines are found by walking the list from FirstRecord.
PLine TDocumentState::FindMarkerLine(int M) const
{
    for (PLine l = FirstRecord; l; l = l->Next) {
        if (int(l->Flags & lfMarkerMask) == M)
            return l;
    }
    return nullptr;
}

void TDocumentState::SetMarker(int M, PLine L, int32_t Col)
{
    // Setting moves the marker: its old line loses it first, so SetMarker leaves it on one line.
    if (PLine old = FindMarkerLine(M))
        TakeMarker(old);
    PutMarker(M, L, Col);
}

void TDocumentState::PutMarker(int M, PLine L, int32_t Col)
{
    L->Flags = (L->Flags & ~uint32_t(lfMarkerMask)) | uint32_t(M);
    MarkerCols[std::size_t(M)] = Col;
    MarkerPut = true;
}

int TDocumentState::TakeMarker(PLine L)
{
    const int m = L->Marker();
    L->Flags &= ~uint32_t(lfMarkerMask);
    return m;
}

void TDocumentState::ClearAllMarkers()
{
    for (PLine l = FirstRecord; l; l = l->Next)
        l->Flags &= ~uint32_t(lfMarkerMask);
}
