// Set-up of the language layer.
#include "document/general_language_editor.h"

TGeneralLanguageEditor::TGeneralLanguageEditor(QWidget *owner)
    : TGeneralEditor(owner)
{
}

void TGeneralLanguageEditor::Init()
{
    // The base layer sets itself up first; the name and the Feeling defaults are laid over it.
    TGeneralEditor::Init();
    AppName = "Morvel";
    DefaultFeelingOptions();
}
