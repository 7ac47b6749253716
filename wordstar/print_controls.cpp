// Print controls and the page layout: ^PA..^PZ, ^KP, the character map of
// ^OJ, the soft-space mark of ^OB, and the line tests that decide how much
// is redrawn after an edit.
#include "wordstar/wordstar_editor.h"

#include "editor/undo_group.h"
#include "frame/ascii_case.h"
#include "frame/language_texts.h"

#include <algorithm>

namespace {

constexpr char kPrintControlZ = 0x10;

} // namespace

bool TWordstarEditor::IsLayoutDotCommand(std::string_view Line)
{
    if (Line.size() <= 2 || Line[0] != '.')
        return false;
    const char a = UpCaseAscii(Line[1]);
    const char b = UpCaseAscii(Line[2]);
    static constexpr std::string_view kLayout[] = {"LH", "SH", "HH", "EH", "PA", "CP", "MT", "MB", "PL"};
    for (const std::string_view command : kLayout)
        if (command[0] == a && command[1] == b)
            return true;
    return false;
}

bool TWordstarEditor::IsLayoutDotCommand(PLine Line) const
{
    return Line && IsLayoutDotCommand(std::string_view(LineText(Line)));
}

uint8_t TWordstarEditor::CountPrinterChars(PLine Line)
{
    if (!Line)
        return 0;
    const std::string_view text = LineText(Line);
    std::size_t count = 0;
    if (CodePageMarker() != PunktNO) {
        // '^' (or the .PC character in force) and a letter.
        const char prefix = DotStateChar(Line, 2);
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == prefix && UpCaseAscii(text[i + 1]) >= 'A' && UpCaseAscii(text[i + 1]) <= 'Z') {
                ++count;
                ++i;
            }
    } else {
        // Asked before and after every key: letters above the highest print
        // control are passed over without a look-up.
        unsigned char highest = 0;
        for (const char c : PrinterControlChars)
            highest = std::max(highest, static_cast<unsigned char>(c));
        for (const char c : text)
            if (static_cast<unsigned char>(c) <= highest && PrinterControlChars.find(c) != std::string::npos)
                ++count;
    }
    return uint8_t(count > 255 ? 255 : count);
}

void TWordstarEditor::InsertPrinterControl(int Letter)
{
    if (Letter < 1 || Letter > 26 || IsReadOnly())
        return;
    if (CodePageMarker() != PunktNO) {
        // The marker-line form: the print-control character in force, then
        // the letter. Put in raw: the keys of the command are what a macro
        // records, not these two characters.
        PutChar(DotStateChar(CursorLine, 2), true);
        PutChar(char('A' + Letter - 1), true);
        return;
    }
    if (Letter == 10 || Letter == 13)
        return; // line feed and carriage return would break the line
    PutChar(Letter == 26 ? kPrintControlZ : char(Letter), true);
}

void TWordstarEditor::PageBreakForBlock()
{
    if (IsReadOnly() || !BlockVisible() || !BlockMarked())
        return;
    TEditorPos begin{}, end{};
    if (!BlockBeginPos(begin) || !BlockEndPos(end))
        return;
    const int32_t first = begin.Line;
    const int32_t lines = end.Line - first;
    TUndoGroupScope group(*this);
    GotoPosition(TEditorPos{first, 1});
    InsertLineAt(first, ".CP" + std::to_string(lines));
    GotoPosition(TEditorPos{first, 1});
    HideBlock();
    RedrawAllRows();
}

void TWordstarEditor::InsertCharacterMap()
{
    if (IsReadOnly())
        return;
    std::string hundreds = "..", tens = "..", units = "..", chars = "..";
    for (int c = 127; c <= 255; ++c) {
        hundreds += char('0' + c / 100);
        tens += char('0' + c / 10 % 10);
        units += char('0' + c % 10);
        chars += char(c);
    }
    const std::string title = Language == 1 ? "..Zeichensatztabelle" : "..Character map";
    MakeRoomForText(chars);
    const int32_t at = CursorLineNo;
    TUndoGroupScope group(*this);
    int32_t n = at;
    for (const std::string &line : {title, hundreds, tens, units, chars})
        InsertLineAt(n++, line);
    RedrawAllRows();
}

void TWordstarEditor::ToggleSoftSpaceMark()
{
    bool &shown = WordstarDoc().SoftSpaceMarkShown;
    shown = !shown;
    for (TEditor *view : ViewList())
        view->RedrawAllRows();
}

void TWordstarEditor::ShowControlChars(std::string &Text)
{
    TBothEditor::ShowControlChars(Text);
    // Hidden, the mark is painted as a blank; the byte stays in the text. In
    // a document with a marker line the soft-space character is a typed
    // '~' (or the .SC character), which stays visible.
    // Shown, it has the look of the mark whatever byte marks it in this
    // document.
    if (CodePageMarker() != PunktNO)
        return;
    const char soft = char(IndentChar(nullptr));
    const char look = WordstarDoc().SoftSpaceMarkShown ? char(StoredSoftByte) : ' ';
    if (soft == 0 || soft == look)
        return;
    for (char &c : Text)
        if (c == soft)
            c = look;
}
