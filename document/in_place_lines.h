// Lines written back into the records they were read from: the rewrap in
// place (wrap_rewrap_in_place.cpp) and a relayout taken back or done again
// (wrap_layout_undo.cpp) read the lines front to back and hand each new line
// here, so that neither a copy of the text nor a second set of records is made.
#pragma once

#include "document/stream_wrapper.h"
#include "document/wrap_editor.h"

// The records between Written and Unread are read and free for new lines:
// new lines go into them in order, or into records inserted before Unread.
class TInPlaceLines : public TStreamWrapper::TClient {
public:
    explicit TInPlaceLines(TWrapEditor &Editor)
        : Editor(Editor)
    {
    }

    PLine Written = nullptr;
    PLine Unread = nullptr;

    int32_t MarginAfterLine(const std::string &Text, bool First) override
    {
        Editor.MarginFromLine(Text, First);
        return Editor.WrapMargin;
    }
    bool HardEndAfter(unsigned char Ch) override { return Editor.IsSoftLineEnd(Ch); }
    // Only asked where every line has the same indent character.
    unsigned char IndentOfNextLine() override { return Editor.IndentChar(Written ? Written : Editor.FirstLine()); }

    void TakeLine(std::string_view Text, uint32_t Ends) override
    {
        PLine target = Written ? PLine(Written->Next) : Editor.FirstLine();
        if (!target || target == Unread)
            target = Editor.InsertLineAfter(Written);
        uint32_t hidden;
        if (Editor.LineText(target) != Text) {
            Editor.SetLineText(target, Text, TLinePlaces::Put);
            hidden = target->Flags & lfHidden;
        } else {
            hidden = Editor.IsLineVisible(target) ? 0 : uint32_t(lfHidden);
            // The text stays, but in order with the lines written around it.
            if (!target->Open)
                target->Text.settle();
        }
        // The record starts afresh: no marker, outside the block, the new end.
        target->Flags = hidden | Ends;
        ResetHiddenChars(target);
        Written = target;
    }

    // The read records that took no new line leave the text.
    void DropUnused()
    {
        PLine from = Written ? Written->Next : nullptr;
        if (!from || from == Unread)
            return;
        PLine to = Unread ? PLine(Unread->Prev) : Editor.LastLine();
        FreeLineChain(Editor.DetachLines(from, to));
    }

private:
    TWrapEditor &Editor;
    TLineTextRun InOrder;
};
