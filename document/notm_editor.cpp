// Set-up of the condition layer and the partner window of dialog replies.
#include "document/notm_editor.h"

TNotMEditor::TNotMEditor(QWidget *owner)
    : TGeneralLanguageEditor(owner)
{
}

void TNotMEditor::Init()
{
    TGeneralLanguageEditor::Init();
}

QWidget *TNotMEditor::PartnerWindow() const
{
    return Doc().Layer<TNotMDocument>().PartnerWindow.data();
}

void TNotMEditor::SetPartnerWindow(QWidget *Window)
{
    Doc().Layer<TNotMDocument>().PartnerWindow = Window;
}
