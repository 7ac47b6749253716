// Repaint, caret and scroll-bar hooks. Minimal bodies; the display and view
// code replaces them with the real painting.
#include "editor/editor.h"

#include "frame/codepages.h"
#include "frame/modal.h"

// Repaint and scroll-bar hooks reach every view in ViewList, and errors become a modal box with an
// OK button. LinesReplaced, UpdateCaret and UpdateScrollBars have empty bodies.
void TEditor::LinesReplaced(PLine, PLine) {}

void TEditor::RedrawLineInView(PLine) { update(); }

void TEditor::RedrawCursorLine()
{
    for (TEditor *view : ViewList())
        view->update();
}

void TEditor::UpdateCaret() {}

void TEditor::ErrorMessage(const std::string &Text)
{
    MessageRequest request;
    request.text = QString::fromStdString(CP1252ToUTF8Short(Text));
    request.type = mtError;
    request.buttons = mbOKOnly;
    modalDriver().messageBox(request);
}

void TEditor::InvalidateRows(int32_t, int32_t)
{
    // The row range is ignored: each view repaints whole, and nothing is repainted while this
    // view, or that view, has an UpdateCount above zero.
    if (UpdateCount > 0)
        return;
    for (TEditor *view : ViewList()) {
        if (view->UpdateCount == 0)
            view->update();
    }
}

void TEditor::UpdateScrollBars() {}

void TEditor::UpdateAllScrollBars()
{
    if (UpdateCount > 0)
        return;
    for (TEditor *view : ViewList()) {
        if (view->UpdateCount == 0)
            view->UpdateScrollBars();
    }
}
