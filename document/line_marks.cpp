// Marks laid over a painted line: the line-type column, control codes shown
// as letters, the cursor cross and the highlighted words. Each changes only
// its own columns of the colour array.
#include "document/general_editor.h"

#include <QFile>

#include <algorithm>

// The font list file is written only when it is missing, then read; the control letters and the
// cursor cross start off.
void TGeneralEditor::InitDisplayServices()
{
    if (!QFile::exists(QFile::decodeName(EdiFontsFileName().c_str())))
        WriteFontList();
    ReadFontList();
    ControlCodesAsLetters = false;
    CursorCrossOn = false;
    SetDefaultColors();
}

int32_t TGeneralEditor::ViewNumber() const
{
    const auto &views = ViewList();
    const auto it = std::find(views.begin(), views.end(), this);
    // 1-based position of this editor among the views; 1 also when it is not listed.
    return it == views.end() ? 1 : int32_t(it - views.begin()) + 1;
}

void TGeneralEditor::GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                                   TAttributeArray &Attrs)
{
    // The base colouring runs first, then each mark changes only its own columns; the cursor cross
    // comes last.
    TWrapEditor::GetLineColors(Line, Colors, LastCol, FirstCol, Attrs);
    MarkLineEnds(Line, Colors, LastCol, FirstCol);
    // Search words are coloured only in locate mode and while SearchWords[1] holds a word.
    if (LocateModeOn && !GeneralDoc().SearchWords[1].empty())
        ColorSearchWords(Line, Colors, LastCol, FirstCol);
    MarkCursorCross(Line, Colors, LastCol, FirstCol);
}

void TGeneralEditor::ShowControlChars(std::string &Text)
{
    TWrapEditor::ShowControlChars(Text);
    if (!ControlCodesAsLetters)
        return;
    // Bytes 0..26 become 64..90, so 2 shows as "B" and 0 as "@".
    for (char &c : Text)
        if (static_cast<unsigned char>(c) <= 26)
            c = char(c + 64);
}

void TGeneralEditor::MarkLineEnds(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t)
{
    if (!Line)
        return;
    // Only the background of LastCol changes: 10 for a paragraph end, otherwise 12 for a forced
    // break, otherwise 11.
    if (GeneralDoc().ShowLineType && LastCol >= 1 && LastCol <= 255) {
        uint8_t kind = 11;
        if (IsParagraphEnd(Line))
            kind = 10;
        else if (IsForcedBreak(Line))
            kind = 12;
        Colors[std::size_t(LastCol)].Background = kind;
    }
    if (!ControlCodesAsLetters)
        return;
    const std::string &text = LineText(Line);
    // Byte i of the text goes to column i+1, whatever FirstCol and LastCol are; only the first 255
    // bytes are marked, and each mark replaces the whole colour pair.
    for (std::size_t i = 0; i < text.size() && i < 255; ++i)
        if (static_cast<unsigned char>(text[i]) <= 26)
            Colors[i + 1] = TColorIndex{46, 45};
}

void TGeneralEditor::MarkCursorCross(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol)
{
    if (!CursorCrossOn || !Line || !CursorLine)
        return;
    const int32_t c = CursorCol;
    const auto mark = [&](int32_t col) {
        if (col >= 1 && col <= 255)
            Colors[std::size_t(col)].Background = 13;
    };
    // The lines right above and below the cursor get one cell at CursorCol; the cursor line gets
    // CursorCol-2..CursorCol+2 within FirstCol..LastCol.
    if (Line == CursorLine->Prev || Line == CursorLine->Next) {
        mark(c);
    } else if (Line == CursorLine) {
        for (int32_t col = std::max(c - 2, FirstCol); col <= std::min(c + 2, LastCol); ++col)
            mark(col);
    }
}

void TGeneralEditor::SetCursorCross(bool On)
{
    // No change, no redraw.
    if (On == CursorCrossOn)
        return;
    CursorCrossOn = On;
    const int32_t r = ScreenRow;
    const int32_t k = ScreenCol;
    // Redraws just the cells the cross covers: one cell on the rows above and below, where those
    // rows exist, and five on the cursor row.
    if (r > 1)
        RedrawRow(r - 1, k, k);
    RedrawRow(r, k - 2, k + 2);
    if (r < VisibleRows)
        RedrawRow(r + 1, k, k);
}
