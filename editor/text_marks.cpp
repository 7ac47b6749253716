// Text coming in from outside the document: the hooks through which a layer
// that marks something in the lines with a byte keeps that byte out of the
// text. The editor itself marks nothing.
#include "editor/editor.h"

#include "editor/code_page_buffers.h"
#include "frame/codepages.h"

void TEditor::MakeRoomForText(std::string_view) {}

unsigned char TEditor::LineMarkByte() { return 0; }

bool TEditor::MarkByteLoadedAsText() { return true; }

void TEditor::TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi)
{
    if (Ansi != (Charset() != 0)) {
        AddConversionLoss(TableLoss(Text, !Ansi, Mark), Ansi);
        if (Ansi)
            AnsiToOemBuffer(Text, int64_t(Text.size()), Mark);
        else
            OemToAnsiBuffer(Text, int64_t(Text.size()), Mark);
    }
    MakeRoomForText(Text);
}
