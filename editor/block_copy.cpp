// Copying the block to the cursor, in this editor or in another one.
#include "editor/editor.h"

#include "editor/code_page_buffers.h"

#include <algorithm>
#include <utility>

bool TEditor::BlockReadyToCopy()
{
    // Copying or moving a hidden block only shows it again.
    if (!BlockVisible()) {
        ShowBlock();
        return false;
    }
    return BlockMarked();
}

bool TEditor::BlockTextWithoutNul(std::string &Text)
{
    int32_t length = 0;
    if (!GetBlockText(Text, length) || length < 1)
        return false;
    // The buffer's closing NUL is never part of the text.
    Text.resize(std::min(Text.size(), size_t(length - 1)));
    return true;
}

void TEditor::CopyBlock()
{
    if (IsReadOnly() || !BlockReadyToCopy())
        return;
    AutoSaveTick();
    std::string text;
    if (!BlockTextWithoutNul(text))
        return;
    // Through the overridable insertion, so that the layers above treat the
    // copy like any inserted text.
    InsertText(text, MarkInsertedBlock());
    ClearRedoList();
}

void TEditor::CopyBlockToEditor(TEditor *Target)
{
    // The target is the document that changes: its read-only state counts.
    if (!Target || !BlockReadyToCopy() || Target->IsReadOnly())
        return;
    std::string text;
    if (!BlockTextWithoutNul(text))
        return;
    // The other document may hold its text in the other code page, and
    // mark its soft spaces with another byte.
    Target->InsertTextOf(std::move(text), LineMarkByte(), Charset() != 0);
}

void TEditor::InsertTextOf(std::string Text, unsigned char Mark, bool Ansi)
{
    // What does not arrive as itself is told once the text is in.
    ConversionLoss = {};
    TakeTextOf(Text, Mark, Ansi);
    AutoSaveTick();
    InsertText(Text, MarkInsertedBlock());
    ClearRedoList();
    TellConversionLoss();
}
