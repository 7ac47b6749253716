// Where the places in the text stand across a rewrap. They are counted in the
// text stream that GetBlockText gives out (wrap_relayout.h): the number of
// CR LF before a place and the character after the last of them. A rewrap
// makes other lines of the same stream, so each place is found again in
// them: in unwrapped mode, where every line that is no forced break ends in
// CR LF, as much as in paragraphs, and also after a CR LF that stood inside a
// line's text (a line end once the text is wrapped again).
#include "document/wrap_editor.h"
#include "document/wrap_relayout.h"

bool TWrapEditor::EndsStreamLine(PLine Line)
{
    return Line && Line->Next && (IsParagraphEnd(Line) || (UnwrappedMode && !IsForcedBreak(Line)));
}

TWrapEditor::TRewrapPlaces TWrapEditor::RememberRewrapPlaces(std::span<const TRelayoutPlaces::THeldPlace> Held)
{
    TDocumentState &d = Doc();
    FlushWorkLine();
    TRewrapPlaces places;
    places.Modified = Modified();
    places.BlockVisible = d.BlockVisible();
    places.BlockMode = d.BlockMode();
    TRewrapStream stream(*this);
    places.Places.emplace(*this, stream, FirstLine(), LastLine(), true, Held);
    return places;
}

void TWrapEditor::RestoreRewrapPlaces(TRewrapPlaces &Places)
{
    TDocumentState &d = Doc();
    d.ClearUndoHistory();
    d.SetBlockMode(Places.BlockMode);
    ClearBlockFlags();
    TRewrapStream stream(*this);
    Places.Places->Restore(stream, FirstLine(), LastLine(), 1);
    d.SetBlockVisible(Places.BlockVisible);
    SetBlockFlags();
    EndUpdate();
    SetModified(Places.Modified);
}
