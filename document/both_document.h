// TBothDocument: the document options of the document-kind layer (on the
// document, see editor/document_layers.h), shared by every view.
#pragma once

struct TBothDocument {
    bool TranslationActive = false; // the translation window works on this text
    bool WrapOffByDefault = false;  // dot commands leave wrapping off
    bool SpellActive = false;       // spelling is checked as the user types
};
