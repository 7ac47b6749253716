// Set-up of the WordStar layer.
#include "wordstar/wordstar_editor.h"

TWordstarEditor::TWordstarEditor(QWidget *owner)
    : TBothEditor(owner)
{
}

void TWordstarEditor::Init()
{
    TBothEditor::Init();
    // The program opens the text of Word documents (read-only).
    ReadWordDocuments = true;
}
