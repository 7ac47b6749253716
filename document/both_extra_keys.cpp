// The keys of the document-kinds layer: Tab to the ".TB" stops, ^B, ^I, the
// spelling and translation switches and ^QM; the field separator of a line.
#include "document/both_editor.h"

#include "document/date_text.h"
#include "document/tab_stops.h"
#include "editor/key_maps.h"
#include "frame/key_codes.h"
#include "frame/language_texts.h"

namespace {

constexpr TCommandCode kTab = VK_TAB;
constexpr TCommandCode kCtrlB = kcCtrl + 'B';
constexpr TCommandCode kCtrlI = kcCtrl + 'I';
constexpr TCommandCode kCtrlQL = pfCtrlQ | 'L';
constexpr TCommandCode kCtrlQM = pfCtrlQ | 'M';
constexpr TCommandCode kCtrlQO = pfCtrlQ | 'O';
constexpr TCommandCode kCtrlOG = pfCtrlO | 'G';
constexpr TCommandCode kCtrlOT = pfCtrlO | 'T';
static_assert(kCtrlB == 578 && kCtrlQL == 16972 && kCtrlOT == 33364, "codes stored in macros");

} // namespace

bool TBothEditor::ExtraKeyCommand(TCommandCode &Key)
{
    switch (Key) {
    case kTab:
    case kCtrlOG:
        TabToStop();
        return true;
    case kCtrlB:
        FormatToParagraphEnd();
        return true;
    case kCtrlI:
        if (IsPlainTextDocument())
            TabKey();
        else
            PutChar(char(IndentChar(CursorLine)), true);
        return true;
    case kCtrlQL:
        if (SpellCheckOn())
            SpellCheckStop();
        else
            SpellCheckStart();
        UpdateMenuChecks();
        return true;
    case kCtrlQM:
        InsertDate();
        return true;
    case kCtrlQO:
        LearnWords(true);
        return true;
    case kCtrlOT:
        ToggleTranslation();
        return true;
    default:
        return TNotMEditor::ExtraKeyCommand(Key);
    }
}

unsigned char TBothEditor::IndentChar(PLine Line)
{
    if (MarkerLineMode && Line)
        return static_cast<unsigned char>(DotStateChar(Line, 1));
    return TNotMEditor::IndentChar(Line);
}

int32_t TBothEditor::TabTextColumn(const TTabStop &Stop)
{
    // Control characters before the stop take no print column.
    const std::string &text = LineText(CursorLine);
    int32_t col = Stop.Column;
    for (int32_t i = 0; i < col - 1 && i < int32_t(text.size()); ++i)
        if (static_cast<unsigned char>(text[std::size_t(i)]) < 32)
            ++col;
    return col;
}

void TBothEditor::TabToStop()
{
    if (IsPlainTextDocument()) {
        TabKey();
        return;
    }
    if (IsReadOnly())
        return;
    FlushWorkLine();
    ReadTabStops(CursorLine);
    const auto nextStop = [this]() -> const TTabStop * {
        for (const TTabStop &stop : TabStops)
            if (TabTextColumn(stop) > CursorCol)
                return &stop;
        return nullptr;
    };
    const int32_t length = int32_t(LineText(CursorLine).size());
    if (!InsertMode && CursorCol <= length) {
        if (const TTabStop *stop = nextStop())
            GotoPosition(TEditorPos{CursorLineNo, TabTextColumn(*stop)});
        return;
    }
    if (CursorCol > length) {
        AlignToTabStops(CursorLineNo);
        FlushWorkLine();
        GotoPosition(TEditorPos{CursorLineNo, int32_t(LineText(CursorLine).size()) + 1});
    }
    if (CursorCol > 1)
        for (const TTabStop &stop : TabStops)
            if (TabTextColumn(stop) == CursorCol) {
                PutChar(' ', true);
                break;
            }
    PutChar(char(IndentChar(CursorLine)), true);
    FlushWorkLine();
    const TTabStop *stop = nextStop();
    if (!stop || stop->Decimal)
        return;
    const TTabStop target = *stop;
    if (!AlignToTabStops(CursorLineNo))
        return;
    FlushWorkLine();
    GotoPosition(TEditorPos{CursorLineNo, TabTextColumn(target)});
}

void TBothEditor::InsertDate()
{
    if (IsReadOnly())
        return;
    NextEntryIsLine = false;
    NextEntryHardEnd = false;
    PushDeleted(FormatDateText(TodayClock(), GetLanguage() == 1));
    Undelete();
}
