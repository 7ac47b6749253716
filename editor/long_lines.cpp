// Texts longer than a line holds: the bare control refuses them, always
// audibly and with the message; the layers above may break them into lines.
#include "editor/editor.h"

#include "editor/editor_texts.h"

int32_t TEditor::StoreLongLine(PLine L, std::string S)
{
    if (int32_t(S.size()) > MaxLineLength)
        return -1;
    // Every caller moved the places on L with its change (a primitive).
    StoreLineThroughWorkLine(L, std::move(S), TLinePlaces::Put);
    return 0;
}

void TEditor::RefuseLongLine()
{
    BeepTone(1000, 10);
    ErrorMessage(LineTooLongMessage());
}
