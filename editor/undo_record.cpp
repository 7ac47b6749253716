/*
 * A record frees its saved line chain when destroyed, unless ReleaseLines handed it away first.
 */
#include "editor/undo_record.h"

TUndo::~TUndo() { FreeLineChain(FirstCopy); }

PLine TUndo::ReleaseLines()
{
    PLine first = FirstCopy;
    FirstCopy = LastCopy = nullptr;
    Count = 0;
    return first;
}

void FreeUndoRecord(TUndo *Record) { delete Record; }
