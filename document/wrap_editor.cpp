// Set-up of the wrap layer, its work-line rule and the overrides that keep
// the paragraph state in step with every change.
#include "document/wrap_editor.h"

TWrapEditor::TWrapEditor(QWidget *owner)
    : TEditor(owner)
{
}

void TWrapEditor::Init()
{
    TEditor::Init();
    ChangedDuringKey = false;
    CursorBoundToText = true;
    IndentCharacter = 0;
    ReformatPending = false;
    DelayedReformat = false;
    ReformatPastWindowOnly = false;
    NoReformat = false;
    UnwrappedMode = false;
    LastMovedBlockPos = TEditorPos{};
    InvalidateParagraphCache();
}

void TWrapEditor::SetWrapMode(int Mode)
{
    DelayedReformat = Mode == 0;
    ReformatPastWindowOnly = Mode == 2;
    NoReformat = Mode == 3;
}

bool TWrapEditor::ExpandTabsOnInsert() { return false; }

bool TWrapEditor::IsSoftLineEnd(unsigned char) { return true; }

void TWrapEditor::BeforeReinsertText(std::string &, int32_t &) {}

void TWrapEditor::MarginFromLine(const std::string &, bool) {}

void TWrapEditor::UpdateRightMargin(PLine) {}

// Unlike the plain editor, trailing blanks stay: the closing blank of a
// soft-ended line is part of the text.
void TWrapEditor::StoreWorkLine()
{
    TDocumentState &d = Doc();
    PLine line = d.CloseOpenLine();
    if (!line)
        return;
    SetLineText(line, d.WorkLine(), TLinePlaces::Put);
}

void TWrapEditor::SetModified(bool Value)
{
    TEditor::SetModified(Value);
    ChangedDuringKey = true;
    InvalidateParagraphCache();
}

void TWrapEditor::Undo()
{
    const bool saved = NoReformat;
    NoReformat = true;
    TEditor::Undo();
    NoReformat = saved;
    InvalidateParagraphCache();
}

void TWrapEditor::Redo()
{
    const bool saved = NoReformat;
    NoReformat = true;
    TEditor::Redo();
    NoReformat = saved;
    InvalidateParagraphCache();
}

PLine TWrapEditor::InsertLineAfter(PLine L)
{
    InvalidateParagraphCache();
    return TEditor::InsertLineAfter(L);
}

PLine TWrapEditor::DeleteLineRecord(PLine L, bool *Deleted)
{
    InvalidateParagraphCache();
    return TEditor::DeleteLineRecord(L, Deleted);
}

void TWrapEditor::ForgetDetachedLines()
{
    TEditor::ForgetDetachedLines();
    InvalidateParagraphCache();
}

void TWrapEditor::FindWrapDocument()
{
    TDocumentState &d = Doc();
    WrapDocument = &d.Layer<TWrapDocument>();
    WrapDocumentSerial = d.Serial;
}

void TWrapEditor::InvalidateParagraphCache()
{
    ParagraphCacheLine = 0;
    ParagraphCacheNo = 0;
    // Numbers are never reused, not even by another document, so a view that
    // moves to another document cannot mistake its old answer for a new one.
    static uint64_t lastRevision = 1;
    DocumentLineRevision() = ++lastRevision;
}

PLine TWrapEditor::LineNear(int32_t N)
{
    if (N < 1 || N > LineCount())
        return nullptr;
    if (CursorLine && !(CursorLine->Flags & lfDetached)) {
        const int32_t d = N - CursorLineNo;
        if (d >= -2 && d <= 2) {
            PLine l = CursorLine;
            for (int32_t i = 0; l && i < d; ++i)
                l = l->Next;
            for (int32_t i = 0; l && i > d; --i)
                l = l->Prev;
            if (l)
                return l;
        }
    }
    return LineByNumber(N);
}
