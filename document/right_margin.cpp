// The right margin of the general editor: the window's margin when the
// document wraps at the window's edge, else column 250.
#include "document/general_editor.h"

namespace {

constexpr int32_t NoWrapMargin = 250;

} // namespace

bool TGeneralEditor::WrapAtWindow() const
{
    return GeneralDoc().WrapAtWindowEdge;
}

void TGeneralEditor::UpdateRightMargin(PLine)
{
    WrapMargin = WrapAtWindow() ? WindowMargin : NoWrapMargin;
}

void TGeneralEditor::SetWrapAtWindow(bool On)
{
    bool &atWindow = GeneralDoc().WrapAtWindowEdge;
    if (atWindow == On)
        return;
    atWindow = On;
    RewrapAtNewMargin();
}

void TGeneralEditor::RewrapAtNewMargin()
{
    UpdateRightMargin(CursorLine);
    UpdateScrollLayout();
    RewrapAll();
}
