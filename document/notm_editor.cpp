// Set-up of the condition layer and the partner window of dialog replies.
#include "document/notm_editor.h"

TNotMEditor::TNotMEditor(QWidget *owner)
    : TGeneralLanguageEditor(owner)
{
}

void TNotMEditor::Init()
{
    TGeneralLanguageEditor::Init();
    PartnerWindowHandle = nullptr;
}

QWidget *TNotMEditor::PartnerWindow() const
{
    auto *master = dynamic_cast<TNotMEditor *>(MasterEditor);
    return master ? master->PartnerWindowHandle.data() : nullptr;
}

void TNotMEditor::SetPartnerWindow(QWidget *Window)
{
    if (auto *master = dynamic_cast<TNotMEditor *>(MasterEditor))
        master->PartnerWindowHandle = Window;
}
