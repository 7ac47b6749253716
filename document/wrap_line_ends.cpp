// Soft and hard line ends and forced breaks, as flag bits of the lines.
#include "document/wrap_editor.h"

void TWrapEditor::SetHardLineEnd(PLine Line, bool Hard)
{
    if (!Line)
        return;
    Doc().NoteBeforeChange();
    if (Hard)
        Line->Flags &= ~uint32_t(lfSoftEnd);
    else
        Line->Flags |= lfSoftEnd;
    Doc().NoteLineChanged(Line);
    InvalidateParagraphCache();
}

void TWrapEditor::SetForcedBreak(PLine Line, bool Forced)
{
    if (!Line)
        return;
    Doc().NoteBeforeChange();
    if (Forced)
        Line->Flags |= lfForcedBreak;
    else
        Line->Flags &= ~uint32_t(lfForcedBreak);
    Doc().NoteLineChanged(Line);
}

bool TWrapEditor::IsParagraphEnd(PLine Line)
{
    return !Line || !(Line->Flags & lfSoftEnd);
}

bool TWrapEditor::IsForcedBreak(PLine Line)
{
    return !Line || (Line->Flags & lfForcedBreak);
}

void TWrapEditor::InheritLineEnd(PLine Line)
{
    if (!Line || !Line->Next)
        return;
    Doc().NoteBeforeChange();
    // The forced-break bit travels too: a joined line that ends where the
    // next one was cut must still rejoin without a blank.
    const uint32_t ends = lfSoftEnd | lfForcedBreak;
    Line->Flags = (Line->Flags & ~ends) | (Line->Next->Flags & ends);
    Doc().NoteLineChanged(Line);
    InvalidateParagraphCache();
}

void TWrapEditor::SetHardLineEndAt(int32_t LineNo, bool Hard)
{
    SetHardLineEnd(LineNear(LineNo), Hard);
}

bool TWrapEditor::IsParagraphEndAt(int32_t LineNo)
{
    PLine line = LineNear(LineNo);
    return !line || IsParagraphEnd(line);
}
