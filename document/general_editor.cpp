// Set-up of the general editor layer.
#include "document/general_editor.h"

TGeneralEditor::TGeneralEditor(QWidget *owner)
    : TWrapEditor(owner)
{
}

void TGeneralEditor::Init()
{
    TWrapEditor::Init();
    InitDisplayServices();
}
