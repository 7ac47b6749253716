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
