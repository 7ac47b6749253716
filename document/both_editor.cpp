// Set-up of the document-kinds layer.
#include "document/both_editor.h"

TBothEditor::TBothEditor(QWidget *owner)
    : TNotMEditor(owner)
{
}

void TBothEditor::Init()
{
    TNotMEditor::Init();
}
