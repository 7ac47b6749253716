// TGeneralDocument: what the general layer keeps per document (on the
// document, see editor/document_layers.h): the file's line ends and origin,
// the workgroup lock, the margin rule, the highlighted words and the
// file-type settings every view follows alike.
#pragma once

#include "document/search_words.h"
#include "document/workgroup_lock.h"

#include <cstdint>

// Line ends of the document's file; documents are always read and written
// with CR LF.
enum tFileReturnType : int32_t { fr_PC = 0, fr_Mac = 1, fr_Unix = 2 };

struct TGeneralDocument {
    // Paragraphs wrap at the window's margin rather than at column 250.
    bool WrapAtWindowEdge = false;
    tFileReturnType FileReturnType = fr_PC;
    bool WordDocument = false; // the text came from a Word file
    // The lock of the document's file; it goes with the document, so the
    // file stays locked while any view of it is open.
    TWorkgroupLock WorkgroupLock;
    // The highlighted words (1..30) and whether any was found.
    tWoerterListe SearchWords{};
    bool WordsHighlighted = false;
    // Setting new locate words jumps to their first occurrence (a Feeling
    // option).
    bool LocateJumpsToFirst = false;
    // Of the file-type profile: timer ticks without a key before a delayed
    // reformat, what ^T deletes (0, 1 or 2) and the line-type column.
    uint8_t ReformatDelay = 1;
    uint8_t DeleteWordMode = 2;
    bool ShowLineType = false;
};
