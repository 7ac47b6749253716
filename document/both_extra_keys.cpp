// The keys of the document-kinds layer: Tab to the ".TB" stops, ^B, ^I, the
// spelling and translation switches and ^QM; the field separator of a line.
#include "document/both_editor.h"

#include "document/date_text.h"
#include "document/tab_stops.h"
#include "frame/language_texts.h"

#include "editor/command_rows.h"

TCommandTable<TBothEditor> TBothEditor::ExtraKeyTable()
{
    using E = TBothEditor;
    static constexpr TCommandRow<E> rows[] = {
        {VK_TAB, RUN(TabToStop)},
        {CtrlO('G'), RUN(TabToStop)},
        {Ctrl('B'), RUN(FormatToParagraphEnd)},
        {Ctrl('I'), "TabKey/PutChar(IndentChar)",
         [](E &e) {
             if (e.IsPlainTextDocument())
                 e.TabKey();
             else
                 e.PutSoftSpace();
         }},
        {CtrlQ('L'), "SpellCheckStart/SpellCheckStop",
         [](E &e) {
             if (e.SpellCheckOn())
                 e.SpellCheckStop();
             else
                 e.SpellCheckStart();
             e.UpdateMenuChecks();
         }},
        {CtrlQ('M'), RUN(InsertDate)},
        {CtrlQ('O'), "LearnWords(true)", [](E &e) { e.LearnWords(true); }},
        {CtrlO('T'), RUN(ToggleTranslation)},
    };
    static_assert(EachCodeOnce<E>(rows));
    return rows;
}

bool TBothEditor::ExtraKeyCommand(TCommandCode &Key)
{
    // This layer's table is tried first; unmatched keys fall to the lower layer.
    return RunCommand(ExtraKeyTable(), Key, *this) || TNotMEditor::ExtraKeyCommand(Key);
}

unsigned char TBothEditor::IndentChar(PLine Line)
{
    if (MarkerLineMode && Line)
        return static_cast<unsigned char>(DotStateChar(Line, 1));
    return TNotMEditor::IndentChar(Line);
}

bool TBothEditor::SoftByteKeptOutOfText()
{
    // A marker-line document's soft space is a character the user types.
    return !MarkerLineMode && TNotMEditor::SoftByteKeptOutOfText();
}

std::string TBothEditor::IndentCharsOfText(std::string_view Text)
{
    if (!MarkerLineMode)
        return TNotMEditor::IndentCharsOfText(Text);
    // The start state's soft space comes first; each dot line at the text's start or after '\n'
    // then adds its own.
    std::string chars(1, StartState.SoftSpace);
    // Only a one-character prefix gives .SC its meaning.
    if (DotPrefix.size() != 1)
        return chars;
    const char dot = DotPrefix[0];
    for (size_t at = Text.find(dot); at != std::string_view::npos; at = Text.find(dot, at + 1)) {
        if (at > 0 && Text[at - 1] != '\n')
            continue;
        // A dot line ends at the next '\r' or at the end of the text.
        const size_t end = std::min(Text.find('\r', at), Text.size());
        tSteuerzeichenChars state = DocumentStartState();
        // Zeroing the soft space means that only a line which sets one adds a character;
        // characters already in the list are skipped.
        state.SoftSpace = 0;
        ApplyDotLine(Text.substr(at, end - at), DotPrefix, state);
        if (state.SoftSpace != 0 && chars.find(state.SoftSpace) == std::string::npos)
            chars += state.SoftSpace;
    }
    return chars;
}

int32_t TBothEditor::TabTextColumn(const TTabStop &Stop)
{
    // Control characters before the stop take no print column.
    const std::string &text = LineText(CursorLine);
    // The bound grows with col, so control characters past the stop also count. Example:
    // Stop.Column 5, text "\x02ab\x13cd": indexes 0 and 3 add one each, giving 7.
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
    // In overwrite mode inside the line, Tab only moves to the next stop; with no later stop the
    // cursor stays.
    if (!InsertMode && CursorCol <= length) {
        if (const TTabStop *stop = nextStop())
            GotoPosition(TEditorPos{CursorLineNo, TabTextColumn(*stop)});
        return;
    }
    // Past the line's end the line is aligned first, and the cursor goes just after its last
    // character.
    if (CursorCol > length) {
        AlignToTabStops(CursorLineNo);
        FlushWorkLine();
        GotoPosition(TEditorPos{CursorLineNo, int32_t(LineText(CursorLine).size()) + 1});
    }
    // On a stop column other than 1, a space goes in before the soft space.
    if (CursorCol > 1)
        for (const TTabStop &stop : TabStops)
            if (TabTextColumn(stop) == CursorCol) {
                PutChar(' ', true);
                break;
            }
    PutSoftSpace();
    FlushWorkLine();
    const TTabStop *stop = nextStop();
    // No later stop, or a decimal stop, ends the key after the soft space.
    if (!stop || stop->Decimal)
        return;
    // Copied because AlignToTabStops rereads TabStops, which would leave stop pointing into the
    // replaced vector.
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
    // The date must not go in as a whole line or with a hard line end.
    NextEntryIsLine = false;
    NextEntryHardEnd = false;
    const std::string date = FormatDateText(TodayClock(), GetLanguage() == 1);
    MakeRoomForText(date);
    // The date goes through the delete buffer and Undelete, so it is inserted as ^U inserts and
    // stays in the buffer afterwards.
    PushDeleted(date);
    Undelete();
}

#undef RUN
#undef PREFIX
