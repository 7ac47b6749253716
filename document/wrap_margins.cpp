// The window margin (what fits in the window) and the scroll bars that a
// right margin beyond the window needs.
#include "document/wrap_editor.h"

#include <algorithm>

void TWrapEditor::CalcWindowMargin()
{
    const int charWidth = std::max(1, CharWidth());
    const int usable = width() - VScrollBarWidth();
    WindowMargin = std::clamp(usable / charWidth - 6, 40, 250);
}

bool TWrapEditor::MarginBeyondWindow()
{
    return WindowMargin < WrapMargin;
}

void TWrapEditor::UpdateScrollLayout()
{
    const int wanted = MarginBeyondWindow() ? 3 : 2;
    if (wanted == ScrollBarsMode)
        return;
    SetScrollBars(wanted);
    if (wanted == 3 && BottomScrollBar) {
        const int maximum = CursorCol + WrapMargin - ScreenCol;
        if (maximum > 0)
            SetScrollRange(BottomScrollBar, 1, maximum, WindowMargin);
    }
    update();
}
