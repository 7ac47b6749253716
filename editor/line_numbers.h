// Keeping the document's remembered numbered line (TDocumentState::
// NumberedLine) and its far lines right while lines enter and leave the list. Both run right
// after the list was relinked; neither walks more than a short way.
#pragma once

#include "editor/line.h"

#include <cstdint>

struct TDocumentState;

// Count lines were linked in between Before and After (either may be null).
void NoteLinesAttached(TDocumentState &d, PLine Before, PLine After, int32_t Count);
// The chain First.. (linked through Next, every record flagged lfDetached,
// Count records) was taken out from between Before and After.
void NoteLinesDetached(TDocumentState &d, PLine Before, PLine After, PLine First, int32_t Count);
// The list was relinked in a way that says nothing about numbers.
void ForgetLineNumbers(TDocumentState &d);
// L's number when the ends or a remembered line give it without a walk, else 0.
int32_t KnownLineNumber(const TDocumentState &d, PLine L);

// ---- Change floors --------------------------------------------------------
// A change reached line FromLine and the lines below (inserting after line n
// reaches n + 1; 1 says nothing is known).
void NoteChangeFrom(TDocumentState &d, int32_t FromLine);
// A change to L (its text, its end or its removal); a number that cannot be
// found in a few steps counts as line 1.
// Below says the change begins that many lines below L (1: lines come in
// after L).
void NoteLineChanged(TDocumentState &d, PLine L, int32_t Below = 0);
// Between the two the changes are not noted one by one: the whole text
// counts as changed once it starts and again once it ends.
class TWholeTextChange {
public:
    explicit TWholeTextChange(TDocumentState &d);
    ~TWholeTextChange();
    TWholeTextChange(const TWholeTextChange &) = delete;
    TWholeTextChange &operator=(const TWholeTextChange &) = delete;

private:
    TDocumentState &doc;
};
// The serial of the latest change, for ChangedAbove later.
uint64_t ChangeSerialOf(const TDocumentState &d);
// Whether a change after Serial reached one of the lines 1..Count.
bool ChangedAbove(const TDocumentState &d, uint64_t Serial, int32_t Count);
