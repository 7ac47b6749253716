// Cursor primitives: moving the cursor of a view and keeping its window (top
// line, window row and column) in step. Each answers whether the window
// scrolled, so that the caller repaints everything rather than two rows.
#include "editor/editor.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Steps forward for a positive count and back for a negative one. Running off either end of the
// list gives nullptr, which callers then replace.
PLine walk(PLine from, int32_t steps)
{
    while (from && steps > 0) {
        from = from->Next;
        --steps;
    }
    while (from && steps < 0) {
        from = from->Prev;
        ++steps;
    }
    return from;
}
} // namespace

bool TEditor::SetCursorPos(const TEditorPos &Pos)
{
    if (Pos.Line < 1 || Pos.Line > LineCount() || Pos.Col < 1 || Pos.Col > MaxLineLength)
        return false;
    FlushWorkLine();
    bool scrolled = false;

    const int32_t dc = Pos.Col - CursorCol;
    if (ScreenCol + dc >= 1 && ScreenCol + dc <= Cols()) {
        ScreenCol += dc;
    } else {
        ScreenCol = std::clamp(VisibleCols, 1, Pos.Col);
        scrolled = true;
    }
    CursorCol = Pos.Col;

    const int32_t dl = Pos.Line - CursorLineNo;
    if (ScreenRow + dl >= 1 && ScreenRow + dl <= Rows()) {
        ScreenRow += dl;
    } else {
        ScreenRow = std::clamp(VisibleRows / 2, 1, Pos.Line);
        scrolled = true;
    }
    // Walk from the cursor when that is shorter than from either end.
    const bool near = CursorLine && !(CursorLine->Flags & lfDetached)
        && std::abs(dl) < std::min(Pos.Line, LineCount() - Pos.Line + 1);
    // A cursor line flagged lfDetached is never walked from, and a walk that ends in nullptr falls
    // back to the lookup by number.
    CursorLine = near ? walk(CursorLine, dl) : LineByNumber(Pos.Line);
    if (!CursorLine)
        CursorLine = LineByNumber(Pos.Line);
    CursorLineNo = Pos.Line;

    TopLineFromCursor();
    UpdateAllScrollBars();
    return scrolled;
}

// Moves StepCount lines, from 1 up to half the window plus one, and fewer at the last line. With
// 20 rows, the cursor on row 18 and five lines down, the overshoot is 3: the top line goes three
// lines down and the cursor sits on row 20.
bool TEditor::MoveDown()
{
    if (!CursorLine || !CursorLine->Next)
        return false;
    FlushWorkLine();
    int32_t n = std::clamp(StepCount, 1, Rows() / 2 + 1);
    int32_t moved = 0;
    while (moved < n && CursorLine->Next) {
        CursorLine = CursorLine->Next;
        ++moved;
    }
    CursorLineNo += moved;
    if (ScreenRow + moved <= Rows()) {
        ScreenRow += moved;
        return false;
    }
    const int32_t overshoot = ScreenRow + moved - Rows();
    ScreenRow = Rows();
    TopLine = walk(TopLine, overshoot);
    // If the top cannot go that far, it is rebuilt ScreenRow - 1 lines above the cursor.
    if (!TopLine)
        TopLine = walk(CursorLine, -(ScreenRow - 1));
    UpdateAllScrollBars();
    return true;
}

bool TEditor::MoveUp()
{
    if (!CursorLine || !CursorLine->Prev)
        return false;
    FlushWorkLine();
    int32_t n = std::clamp(StepCount, 1, Rows() / 2 + 1);
    int32_t moved = 0;
    while (moved < n && CursorLine->Prev) {
        CursorLine = CursorLine->Prev;
        ++moved;
    }
    CursorLineNo -= moved;
    // With the cursor on row 3, two lines up stay in the window. Three would reach row 0, so the
    // cursor's line becomes the top line.
    if (moved < ScreenRow) {
        ScreenRow -= moved;
        return false;
    }
    ScreenRow = 1;
    TopLine = CursorLine;
    UpdateAllScrollBars();
    return true;
}

// Only columns change, so the cursor may go past the line's text up to MaxLineLength. Past the
// window's right edge the screen column stays at the edge, which moves the first visible column
// instead.
bool TEditor::MoveRight()
{
    if (CursorCol >= MaxLineLength)
        return false;
    const int32_t n = std::min({std::max(StepCount, 1), Cols() / 2 + 1, MaxLineLength - CursorCol});
    CursorCol += n;
    if (ScreenCol + n <= Cols()) {
        ScreenCol += n;
        return false;
    }
    ScreenCol = Cols();
    return true;
}

bool TEditor::MoveLeft()
{
    if (CursorCol <= 1)
        return false;
    const int32_t n = std::min({std::max(StepCount, 1), Cols() / 2 + 1, CursorCol - 1});
    CursorCol -= n;
    if (ScreenCol - n >= 1) {
        ScreenCol -= n;
        return false;
    }
    ScreenCol = 1;
    return true;
}

// The first visible column, CursorCol - ScreenCol + 1, is remembered, so a second call without a
// move in between answers false.
bool TEditor::FirstColumnChanged()
{
    const int32_t first = CursorCol - ScreenCol + 1;
    const bool changed = first != LastFirstColumn;
    LastFirstColumn = first;
    return changed;
}

bool TEditor::MoveLineStart()
{
    CursorCol = ScreenCol = 1;
    return FirstColumnChanged();
}

bool TEditor::MoveLineEnd()
{
    FlushWorkLine();
    const int32_t target = std::min(LineLength(CursorLine) + 1, MaxLineLength);
    const int32_t first = CursorCol - ScreenCol + 1;
    // Keeps the first visible column when the line end lies in the window. With first column 41
    // and a 10-character line, column 11 is left of the window, so the screen column becomes 11
    // and the first column 1. A 200-character line in an 80-column window starting at column 1
    // pins the screen column at 80, making the first column 122.
    int32_t col = target - first + 1;
    if (col < 1)
        col = target;
    if (col > Cols())
        col = Cols();
    CursorCol = target;
    ScreenCol = col;
    return FirstColumnChanged();
}

// Moves the top line and the cursor together by up to Rows() - 1 lines. Once the cursor is on the
// last line it stays there, and its screen row shrinks instead. Returns true for any document of
// two or more lines, even when nothing moved.
bool TEditor::MovePageDown()
{
    if (LineCount() <= 1)
        return false;
    FlushWorkLine();
    // Near the end the window stops with the last line that holds text at its
    // top; it never runs past the last line.
    PLine stop = LastLine();
    if (CursorLineNo > LineCount() - Rows()) {
        PLine lastText = LastLine();
        while (lastText && LineText(lastText).empty())
            lastText = lastText->Prev;
        if (lastText) {
            // The last line with text stops the window only when it lies at or below the current
            // top line.
            for (PLine l = TopLine; l; l = l->Next) {
                if (l == lastText) {
                    stop = lastText;
                    break;
                }
            }
        }
    }
    for (int32_t i = 1; i < Rows(); ++i) {
        if (TopLine == stop || !TopLine->Next)
            break;
        TopLine = TopLine->Next;
        if (CursorLine->Next) {
            CursorLine = CursorLine->Next;
            ++CursorLineNo;
        } else {
            --ScreenRow; // the cursor stays on the last line as the window moves
        }
    }
    UpdateAllScrollBars();
    return true;
}

bool TEditor::MovePageUp()
{
    if (CursorLineNo <= 1 || !CursorLine->Prev)
        return false;
    FlushWorkLine();
    for (int32_t i = 1; i < Rows(); ++i) {
        if (TopLine->Prev) {
            TopLine = TopLine->Prev;
            CursorLine = CursorLine->Prev;
            --CursorLineNo;
        } else if (CursorLine->Prev) {
            CursorLine = CursorLine->Prev;
            --CursorLineNo;
            --ScreenRow;
        } else {
            break;
        }
    }
    UpdateAllScrollBars();
    return true;
}

bool TEditor::ScrollWindowUp()
{
    if (!TopLine || !TopLine->Prev)
        return false;
    FlushWorkLine();
    TopLine = TopLine->Prev;
    // The cursor keeps its line while that line stays on the screen; from the bottom row it is
    // carried up with the window.
    if (ScreenRow < Rows()) {
        ++ScreenRow;
    } else {
        CursorLine = CursorLine->Prev;
        --CursorLineNo;
    }
    UpdateAllScrollBars();
    return true;
}

bool TEditor::ScrollWindowDown()
{
    if (!TopLine || !TopLine->Next)
        return false;
    FlushWorkLine();
    TopLine = TopLine->Next;
    if (ScreenRow > 1) {
        --ScreenRow;
    } else {
        CursorLine = CursorLine->Next;
        ++CursorLineNo;
    }
    UpdateAllScrollBars();
    return true;
}

bool TEditor::IsWordChar(unsigned char Ch) const
{
    if (HasOption(eoJumpWordSpace))
        return Ch != ' ';
    return WordChars[Charset() ? 1 : 0][Ch];
}

bool TEditor::MoveWordRight()
{
    const int32_t firstCol = CursorCol - ScreenCol + 1;
    FlushWorkLine();
    bool scrolled = false;
    TTextRef text = LineText(CursorLine);
    // At or past the line's end, the cursor goes to column 1 of the next line with text, skipping
    // empty lines, or to the end of the last line. It stops there if that line is empty or starts
    // with a word character; otherwise it goes on past the leading non-word characters.
    if (CursorCol >= MaxLineLength || CursorCol > int32_t(text.size())) {
        if (!CursorLine->Next) {
            // The last line: to its end.
            const int32_t target = std::min(int32_t(text.size()) + 1, MaxLineLength);
            ScreenCol = std::clamp(ScreenCol + target - CursorCol, 1, Cols());
            CursorCol = target;
            return FirstColumnChanged() || firstCol != CursorCol - ScreenCol + 1;
        }
        PLine l = CursorLine->Next;
        int32_t down = 1;
        while (LineText(l).empty() && l->Next) {
            l = l->Next;
            ++down;
        }
        CursorLine = l;
        CursorLineNo += down;
        if (ScreenRow + down <= Rows()) {
            ScreenRow += down;
        } else {
            TopLine = walk(TopLine, ScreenRow + down - Rows());
            ScreenRow = Rows();
            scrolled = true;
        }
        CursorCol = ScreenCol = 1;
        text = LineText(CursorLine);
        if (text.empty() || IsWordChar(static_cast<unsigned char>(text[0]))) {
            if (scrolled)
                UpdateAllScrollBars();
            return FirstColumnChanged() || scrolled;
        }
    }
    const int32_t len = int32_t(text.size());
    int32_t i = CursorCol - 1;
    // In "foo  bar" from column 2, the rest of "foo" and then both spaces are skipped, so the
    // cursor lands on column 6, the 'b'.
    while (i < len && IsWordChar(static_cast<unsigned char>(text[i])))
        ++i;
    while (i < len && !IsWordChar(static_cast<unsigned char>(text[i])))
        ++i;
    const int32_t target = std::min(i + 1, MaxLineLength);
    ScreenCol = std::min(ScreenCol + (target - CursorCol), Cols());
    CursorCol = target;
    if (scrolled)
        UpdateAllScrollBars();
    const bool columnChanged = FirstColumnChanged();
    return scrolled || columnChanged || firstCol != CursorCol - ScreenCol + 1;
}

bool TEditor::MoveWordLeft()
{
    const int32_t firstCol = CursorCol - ScreenCol + 1;
    FlushWorkLine();
    bool scrolled = false;
    const std::string &text = LineText(CursorLine);
    const int32_t len = int32_t(text.size());
    if (CursorCol > len + 1) {
        ScreenCol = std::max(1, ScreenCol - (CursorCol - (len + 1)));
        CursorCol = len + 1;
    }
    int32_t i = CursorCol - 2;
    while (i >= 0 && !IsWordChar(static_cast<unsigned char>(text[i])))
        --i;
    if (i < 0) {
        if (!CursorLine->Prev) {
            CursorCol = ScreenCol = 1;
        } else {
            PLine l = CursorLine->Prev;
            int32_t up = 1;
            while (LineText(l).empty() && l->Prev) {
                l = l->Prev;
                ++up;
            }
            CursorLine = l;
            CursorLineNo -= up;
            if (ScreenRow - up >= 1) {
                ScreenRow -= up;
            } else {
                ScreenRow = 1;
                TopLine = CursorLine;
                scrolled = true;
            }
            const int32_t target = std::min(LineLength(l) + 1, MaxLineLength);
            // As in MoveLineEnd, the first visible column is kept when the previous line's end
            // lies inside the window.
            int32_t col = target - firstCol + 1;
            if (col < 1)
                col = target;
            CursorCol = target;
            ScreenCol = std::min(col, Cols());
        }
    } else {
        while (i >= 0 && IsWordChar(static_cast<unsigned char>(text[i])))
            --i;
        // In "foo bar" from column 8, "bar" is skipped back to the space at index 3, which gives
        // column 5, the 'b'.
        const int32_t target = i + 2;
        ScreenCol = std::max(1, ScreenCol - (CursorCol - target));
        CursorCol = target;
    }
    if (scrolled)
        UpdateAllScrollBars();
    const bool columnChanged = FirstColumnChanged();
    return scrolled || columnChanged || firstCol != CursorCol - ScreenCol + 1;
}
