// Window wrapping switched by dot commands, tab stops from ".TB" lines, the
// marker-line print controls and ^QM.
#include "document/both_editor.h"

#include "document/dot_command_switch.h"
#include "frame/language_texts.h"

#include <QApplication>

// Looks only at lines that begin with '.'; a switching-on dot command gives the window's margin, a
// switching-off one gives 250 unless Keep holds the current margin.
void TBothEditor::MarginFromLine(const std::string &LineText, bool Keep)
{
    if (LineText.empty() || LineText[0] != '.')
        return;
    const unsigned char soft = IndentChar(nullptr);
    // The switch-on test runs first, so a line that passes both tests counts as on.
    if (DotCommandSwitch(LineText, true, soft))
        WrapMargin = WindowMargin;
    else if (DotCommandSwitch(LineText, false, soft) && !Keep)
        WrapMargin = 250;
}

void TBothEditor::UpdateRightMargin(PLine Line)
{
    // Wrapping starts on, and off only for a plain-text document whose dot-wrap option is set.
    bool on = !(IsPlainTextDocument() && DotWrapMode());
    // The nearest switching dot line above Line, the first line not counted.
    const int32_t lineNo = Line ? NumberOfLine(Line) : 0;
    const unsigned char soft = IndentChar(nullptr);
    const int8_t found = lineNo < 2 ? 0 : MarginSwitchWalk.Above(*this, lineNo, int8_t(0), [this, soft](int8_t &Switch, PLine L) {
        if (!L->Prev)
            return;
        const std::string_view text = LineText(L);
        if (text.size() <= 2 || text[0] != '.')
            return;
        if (DotCommandSwitch(text, true, soft))
            Switch = 1;
        else if (DotCommandSwitch(text, false, soft))
            Switch = 2;
    });
    if (found != 0)
        on = found == 1;
    // 250 is the margin of unwrapped lines.
    WrapMargin = on ? WindowMargin : 250;
    UpdateScrollLayout();
}

void TBothEditor::RewrapAll()
{
    // Unwrapped lines, a view being set up or not shown yet (no timer to
    // carry it out), or the timer's own tick: at once.
    if (RewrapDue || UnwrappedMode || Initialising || !GeneralTimer) {
        TNotMEditor::RewrapAll();
        return;
    }
    // Otherwise the rewrap is only requested, so a burst of requests costs one rewrap.
    RequestRewrap();
}

void TBothEditor::ToggleDefaultWrap()
{
    SetDotWrapMode(!DotWrapMode());
    UpdateMenuChecks();
    RewrapAtNewMargin();
}

void TBothEditor::ReadTabStops(PLine Line)
{
    // The search starts at the line above Line; with no Line, or no ".TB" line above, the default
    // stops are used.
    for (PLine l = Line ? Line->Prev : nullptr; l; l = l->Prev) {
        const std::string &text = LineText(l);
        if (IsTabLine(text)) {
            TabStops = ::ReadTabStops(text);
            return;
        }
    }
    TabStops = DefaultTabStops();
}

bool TBothEditor::AlignToTabStops(int32_t LineNo)
{
    const PLine line = LineByNumber(LineNo);
    // A line that continues a paragraph is left alone and counts as success, so only a paragraph's
    // first line is aligned.
    if (!line || (line->Prev && !IsParagraphEnd(line->Prev)))
        return true;
    ReadTabStops(line);
    SetPrefixText(TabStopsText(TabStops));
    std::string text = LineText(line);
    const TAlignResult result = ::AlignToTabStops(text, TabStops, IndentChar(line), !AnsiFile());
    // The line is replaced only when alignment changed it; a TooLong result still keeps what was
    // changed.
    if (text != LineText(line))
        ReplaceLineAt(LineNo, text);
    if (result == TAlignResult::TooLong) {
        QApplication::beep();
        return false;
    }
    return true;
}

void TBothEditor::FormatToParagraphEnd()
{
    AlignToTabStops(CursorLineNo);
    FormatParagraph(CursorLineNo);
    int32_t n = CursorLineNo;
    // Scans to the paragraph's last line, then puts the cursor at column 1 of the next line,
    // capped at the last line.
    while (n < LineCount() && !IsParagraphEndAt(n))
        ++n;
    GotoPosition(TEditorPos{std::min(n + 1, LineCount()), 1});
}

void TBothEditor::DeleteChar()
{
    const std::string &text = LineText(CursorLine);
    // In marker-line mode, when the character under the cursor (text[CursorCol - 1]) is the line's
    // state character 2, a second delete takes the character after it as well.
    const bool pair = MarkerLineMode && CursorCol <= int32_t(text.size())
                      && text[std::size_t(CursorCol - 1)] == DotStateChar(CursorLine, 2);
    TNotMEditor::DeleteChar();
    if (pair)
        TNotMEditor::DeleteChar();
}

void TBothEditor::BackspaceKey()
{
    const std::string &text = LineText(CursorLine);
    // Checks the character two to the left of the cursor: with CursorCol 5 that is text[2], and
    // after the first backspace it sits just before the cursor, so the second backspace removes
    // it.
    const bool pair = MarkerLineMode && CursorCol > 2 && CursorCol - 2 <= int32_t(text.size())
                      && text[std::size_t(CursorCol - 3)] == DotStateChar(CursorLine, 2);
    TNotMEditor::BackspaceKey();
    if (pair)
        TNotMEditor::BackspaceKey();
}

bool TBothEditor::MarginBeyondWindow()
{
    return UnwrappedMode || TNotMEditor::MarginBeyondWindow();
}

void TBothEditor::InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos)
{
    // Inserted text may bring a switching dot line: the margin is taken again.
    MarginLine = nullptr;
    TNotMEditor::InsertStreamPieces(Next, Mark, EndPos);
}
