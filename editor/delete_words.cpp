// ^T deletes the word at the cursor with the blanks behind it (at the line
// end it joins the next line without its leading blanks); Shift+Backspace
// deletes back to the start of the previous word.
#include "editor/editor.h"

#include <algorithm>

namespace {

bool isWordByte(const TEditor &editor, char ch)
{
    return editor.WordChars[editor.Charset() == 0 ? 0 : 1][static_cast<unsigned char>(ch)];
}

} // namespace

void TEditor::DeleteWord()
{
    if (!BeginEditCommand())
        return;
    EnsureWorkLineLoaded();
    PLine L = CursorLine;
    const int32_t c = CursorCol;

    if (c <= int32_t(WorkLine().size())) {
        SaveLinesForUndo(L, L);
        EnsureWorkLineLoaded();
        const std::string &work = WorkLine();
        const int32_t length = int32_t(work.size());
        int32_t n = WordDeleteCount;
        if (n < 1) {
            int32_t k = c;
            while (k <= length && isWordByte(*this, work[std::size_t(k - 1)]))
                ++k;
            if (k == c)
                ++k;
            while (k <= length && work[std::size_t(k - 1)] == ' ')
                ++k;
            n = k - c;
        }
        DeleteTextAt(c, n);
        FinishEditCommand(ugDeleteRightWord);
        RedrawCursorLine();
        return;
    }

    PLine N = NextLineToJoin(L, c);
    if (!N)
        return;
    // The next line comes up without its leading blanks.
    std::string rest = LineText(N);
    const std::size_t k = std::min(rest.find_first_not_of(' '), rest.size());
    rest.erase(0, k);
    BeginLineJoin(L, N, CursorLineNo + 1, c - 1 - int32_t(k), c);
    CompleteLineJoin(N, c, rest, false);
}

void TEditor::DeleteWordLeft()
{
    if (!BeginEditCommand())
        return;
    const int32_t c = CursorCol;
    if (c <= 1)
        return;
    PLine L = CursorLine;
    SaveLinesForUndo(L, L);
    EnsureWorkLineLoaded();
    const std::string &work = WorkLine();
    const int32_t length = int32_t(work.size());
    // Beyond the end of the text the line reads as blanks.
    auto at = [&](int32_t col) { return col <= length ? work[std::size_t(col - 1)] : ' '; };
    int32_t p = c;
    while (p > 1 && !isWordByte(*this, at(p - 1)))
        --p;
    while (p > 1 && isWordByte(*this, at(p - 1)))
        --p;
    const int32_t count = c - p;
    // Block ends keep to their text: those behind the deleted word move left
    // with it, those inside it go to where it began (rather than staying on
    // columns that now hold other text).
    DeleteTextAt(p, count);
    const bool scrolled = SetCursorPos(TEditorPos{CursorLineNo, p});
    SetModified(true);
    FinishEditCommand(ugDeleteRightWord);
    if (scrolled) {
        InvalidateRows(0, 0);
        UpdateCaret();
    } else {
        RedrawCursorLine();
    }
}
