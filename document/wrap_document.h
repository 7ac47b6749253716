// TWrapDocument: what the wrap layer keeps per document (on the document,
// see editor/document_layers.h).
#pragma once

#include "editor/undo_record.h"

#include <cstdint>
#include <optional>

struct TWrapDocument {
    // Counts changes of the line list and of line ends, so that an edit in
    // any view reaches every view's paragraph cache. Numbers are never
    // reused, not even by another document.
    uint64_t LineRevision = 1;
    // What the document's kind says of wrapping, taken by every view when
    // the document tells them (TDocumentSetting::WrapProfile).
    struct TViewWrap {
        bool Unwrapped = false;
        unsigned char IndentCharacter = 0;
        int WrapMode = 0;
        bool CursorBoundToText = true;
    } ViewWrap;
    // The text holds every byte that could mark a soft space: the document
    // has none (the indent character is 0), soft spaces that come in are
    // blanks.
    bool SoftSpacesAsBlanks = false;
    // The wrap the lines last came out of as a whole (a load, a rewrap, a
    // rewrap's step taken back or done again): the undo step of the next
    // rewrap keeps only where the lines break otherwise than it.
    std::optional<TLineLayout::TWrapAt> LinesWrappedAt;
};
