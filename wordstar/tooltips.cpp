// The mouse over the text: hints on dot commands, dot-command macros,
// chapter headings and print controls; a double click hands a dot line to
// the formatter (which never takes it) and a press ends a pending hand-over.
#include "wordstar/wordstar_editor.h"

#include "frame/caption_text.h"
#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "wordstar/dot_help.h"
#include "wordstar/editor_lines.h"

#include <QToolTip>

#include <cmath>

namespace {

// Help files and documents are outside input: a hint is shown as the text
// it is, never read as markup.
QString PlainToolTip(const std::string &Hint)
{
    if (Hint.empty())
        return QString();
    QString text = toQString(WrapHintText(Hint), false).toHtmlEscaped();
    text.replace("\r\n", "<br>");
    return "<qt>" + text + "</qt>";
}

} // namespace

TEditorPos TWordstarEditor::MouseTextPos(int X, int Y) const
{
    if (CharCellWidth <= 0 || LineHeight < 1)
        return TEditorPos{0, 0};
    const int32_t x = X - MarginLeft - BorderWidth;
    const int32_t y = Y - MarginTop - BorderWidth;
    const int32_t col = x < 0 ? 0 : int32_t(std::floor(x / CharCellWidth)) + FirstVisibleCol();
    const int32_t row = y < 0 ? 0 : y / LineHeight + 1;
    return TEditorPos{TopLineNo() + row - 1, col};
}

std::string TWordstarEditor::TooltipAt(int32_t Line, int32_t Col)
{
    if (IsPlainFileType(FileName()) || !TooltipsOn() || TranslationOn() || Col < 1)
        return std::string();
    if (Line < 1 || Line > LineCount())
        return std::string();
    const EditorPageLines lines(*this);
    std::string refused;
    const DotHelpList &help = DotCommandHelp(SettingsBook.FormatterPath(), Language, &refused);
    if (!refused.empty())
        ErrorMessage(refused);
    return DotTooltip(lines, Line, Col, IsHeadingParagraph(LineByNumber(Line)), help, Language, Charset() == 0);
}

void TWordstarEditor::MouseMove(TShiftState Shift, int X, int Y)
{
    TBothEditor::MouseMove(Shift, X, Y);
    if (HandOverPending && --HandOverWait <= 0) {
        FormatterHandOver(false);
        HandOverPending = false;
        PendingLine = nullptr;
    }
    if (IsPlainFileType(FileName()) || !TooltipsOn() || TranslationOn())
        return;
    const TEditorPos pos = MouseTextPos(X, Y);
    if (pos.Col < 1 || pos == LastTooltipPos)
        return;
    LastTooltipPos = pos;
    const QString tip = PlainToolTip(TooltipAt(pos.Line, pos.Col));
    setToolTip(tip);
    if (QToolTip::isVisible()) {
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(mapToGlobal(QPoint(X, Y)), tip, this);
    }
}

void TWordstarEditor::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    CancelFormatterHandOver();
    // The Ctrl key held for a click is not held alone.
    if (CtrlKeyHeld)
        CtrlAlone = CtrlKeyHeld = false;
    TBothEditor::MouseDown(Button, Shift, X, Y);
    if (!PrinterCharsShown && Button == mbLeft)
        PlaceCursorBehindPaintedColumn(ScreenCol);
}

void TWordstarEditor::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (FormatterLinkUsable() && !SendIncludeLineToFormatter() && !SendDotLineToFormatter())
        JumpBetweenWsAndFmt();
    TBothEditor::MouseDblClick(Button, Shift, X, Y);
}
