// Document status hooks. Minimal bodies; the file and status code extends them.
#include "editor/editor.h"

#include "frame/beep.h"

bool TEditor::IsReadOnly() { return Doc().ReadOnly; }

void TEditor::SetReadOnly(bool Value)
{
    Doc().ReadOnly = Value;
    StatusChanged();
}

void TEditor::SetModified(bool Value)
{
    if (Doc().Modified == Value)
        return;
    Doc().Modified = Value;
    StatusChanged();
}

void TEditor::StatusChanged() {}

void TEditor::BeepTone(int Frequency, int Duration) { ::BeepTone(Frequency, Duration); }
