// TBothDocument: the document options of the document-kind layer (on the
// document, see editor/document_layers.h), shared by every view.
#pragma once

#include "document/dot_state.h"

#include <cstdint>
#include <string>

struct TBothDocument {
    bool TranslationActive = false; // the translation window works on this text
    bool WrapOffByDefault = false;  // dot commands leave wrapping off
    bool SpellActive = false;       // spelling is checked as the user types
    // How the document's kind shows dot commands and printer controls, taken
    // by every view when the document tells them (TDocumentSetting::DotLayout).
    struct TViewDotLayout {
        bool MarkerLineMode = false;
        bool ColouringOn = true;
        uint32_t HighlightSetA = 0;
        uint32_t HighlightSetB = 0;
        std::string PrinterControlChars;
        std::string SpecialChars;
        tSteuerzeichenChars StartState;
    } ViewDotLayout;
};
