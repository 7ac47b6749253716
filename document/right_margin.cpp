// The right margin of the general editor: the window's margin when the
// document wraps at the window's edge, else column 250.
#include "document/general_editor.h"

namespace {

constexpr int32_t NoWrapMargin = 250;

} // namespace

bool TGeneralEditor::WrapAtWindow() const
{
    const auto *master = dynamic_cast<const TGeneralEditor *>(MasterEditor);
    return master ? master->WrapAtWindowEdge : WrapAtWindowEdge;
}

void TGeneralEditor::UpdateRightMargin(PLine)
{
    WrapMargin = WrapAtWindow() ? WindowMargin : NoWrapMargin;
}

void TGeneralEditor::SetWrapAtWindow(bool On)
{
    auto *master = dynamic_cast<TGeneralEditor *>(MasterEditor);
    if (!master)
        master = this;
    if (master->WrapAtWindowEdge == On)
        return;
    master->WrapAtWindowEdge = On;
    RewrapAtNewMargin();
}

void TGeneralEditor::RewrapAtNewMargin()
{
    UpdateRightMargin(CursorLine);
    UpdateScrollLayout();
    RewrapAll();
}
