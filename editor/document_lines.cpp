// The document's line list: records linked in and taken out, a line's text
// stored, and the open work line. Each change moves the revision on and notes
// which lines it reached (document_numbers.cpp); telling the views is the
// editor's part.
#include "editor/document_state.h"

uint64_t NextDocumentRevision()
{
    static uint64_t last = 0;
    return ++last;
}

TDocumentState::TDocumentState()
{
    auto *line = new TLine;
    FirstRecord = LastRecord = line;
    RecordCount = 1;
    // The first line starts open, with an empty work line.
    line->Open = true;
    OpenRecord = line;
    WorkLoaded = true;
    WorkText.reserve(MaxLineLength);
}

TDocumentState::~TDocumentState()
{
    // Undo records free their own lines; the text is freed here.
    FreeLineChain(FirstRecord);
    FirstRecord = LastRecord = nullptr;
}

// ---- Records in and out of the list -------------------------------------------

void TDocumentState::AttachLines(PLine After, PLine First, PLine Last, int32_t Count)
{
    if (!First)
        return;
    Touch();
    if (After)
        NoteLineChanged(After, 1);
    else
        NoteChangeFrom(1);
    for (PLine l = First;; l = l->Next) {
        // Records coming back (undo) are no part of the settled run.
        l->Flags &= ~(lfDetached | lfSettled);
        if (l == Last)
            break;
    }
    PLine before = After;
    PLine after = After ? PLine(After->Next) : FirstRecord;
    First->Prev = before;
    Last->Next = after;
    if (before)
        before->Next = First;
    else
        FirstRecord = First;
    if (after)
        after->Prev = Last;
    else
        LastRecord = Last;
    RecordCount += Count;
    NoteLinesAttached(before, after, Count);
}

PLine TDocumentState::InsertLineAfter(PLine L)
{
    auto *line = new TLine;
    AttachLines(L, line, line, 1);
    return line;
}

PLine TDocumentState::DetachLines(PLine A, PLine B)
{
    Touch();
    NoteLineChanged(A);
    PLine before = A->Prev;
    PLine after = B->Next;
    if (before)
        before->Next = after;
    else
        FirstRecord = after;
    if (after)
        after->Prev = before;
    else
        LastRecord = before;
    A->Prev = nullptr;
    B->Next = nullptr;
    int32_t count = 0;
    for (PLine l = A; l; l = l->Next) {
        // Lines that go leave the settled run (A left it above, while it
        // was still linked: the run may go on after it).
        UnsettleLine(l);
        l->Flags |= lfDetached;
        ++count;
        if (l == OpenRecord) {
            // The open line leaves with its text.
            l->Text.assign(WorkText);
            l->Open = false;
            OpenRecord = nullptr;
            WorkLoaded = false;
        }
    }
    RecordCount -= count;
    NoteLinesDetached(before, after, A, count);
    return A;
}

void TDocumentState::LinkLines(PLine A, PLine B)
{
    Touch();
    // Nothing here says how many lines came or went: numbers are found afresh.
    NoteChangeFrom(1);
    SettledRun = {};
    ForgetLineNumbers();
    if (A)
        A->Next = B;
    else
        FirstRecord = B;
    if (B)
        B->Prev = A;
    else
        LastRecord = A;
}

void TDocumentState::StoreLineText(PLine L, std::string_view S)
{
    Touch();
    NoteLineChanged(L);
    L->Text.assign(S.substr(0, MaxLineLength));
}

void TDocumentState::TakeOffSettledRun(PLine L)
{
    L->Flags &= ~lfSettled;
    TSettledRun &run = SettledRun;
    if (!run.First)
        return;
    // The changes of a reformat come down the paragraph towards the run:
    // its first lines go one by one, and the rest stays true.
    if (L == run.First && L != run.Last && L->Next) {
        run.First = L->Next;
        --run.Lines;
    } else {
        run = {};
    }
}

// ---- Walks over the list ---------------------------------------------------------

PLine TDocumentState::PrevVisibleLine(PLine L) const
{
    PLine l = L ? L->Prev : nullptr;
    while (l && (l->Flags & lfHidden))
        l = l->Prev;
    return l;
}

PLine TDocumentState::NextVisibleLine(PLine L) const
{
    PLine l = L ? L->Next : nullptr;
    while (l && (l->Flags & lfHidden))
        l = l->Next;
    return l;
}

// ---- The work line ---------------------------------------------------------------

void TDocumentState::OpenWorkLine(PLine L)
{
    WorkLoaded = true;
    if (!L || L->Open)
        return; // already open: the work line keeps what it holds
    NoteBeforeChange();
    // Typing changes the open line unseen: walks take it as changed now.
    NoteLineChanged(L);
    WorkText.assign(L->Text.view());
    L->Text.clear();
    L->Open = true;
    OpenRecord = L;
}

PLine TDocumentState::CloseOpenLine()
{
    WorkLoaded = false;
    PLine line = OpenRecord;
    if (!line)
        return nullptr;
    line->Open = false;
    OpenRecord = nullptr;
    return line;
}
