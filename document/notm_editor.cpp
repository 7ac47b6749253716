// Set-up of the condition layer.
#include "document/notm_editor.h"

TNotMEditor::TNotMEditor(QWidget *owner)
    : TGeneralLanguageEditor(owner)
{
}

void TNotMEditor::Init()
{
    TGeneralLanguageEditor::Init();
}
