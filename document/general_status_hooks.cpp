// The question box of the layers above the editor control and the status
// hooks that the layers above fill (the status text lives in the caption).
#include "document/general_editor.h"

#include "frame/message_box.h"

int TGeneralEditor::MessageBox(const std::string &Text, int Type, int Buttons)
{
    ActivateWindow();
    return ::MessageBox(Text, Type, Buttons);
}

void TGeneralEditor::UpdateStatusLine(bool) {}
