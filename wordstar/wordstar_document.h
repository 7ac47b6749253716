// TWordstarDocument: what the WordStar layer keeps per document (on the
// document, see editor/document_layers.h).
#pragma once

#include "wordstar/file_type_profiles.h"

#include <cstdint>

class TWordstarEditor;

struct TWordstarDocument {
    // The view that owns the document when it is a WordStar editor, else
    // null: files are opened and tool windows bound there.
    TWordstarEditor *Owner = nullptr;
    uint8_t ProfileIndex = 0;         // the file-type profile of the text
    tPunktFormat Marker = PunktNO;    // the code-page marker line it has
    bool TooltipsOn = false;          // the profile's tooltips, or ^O's switch
    bool SoftSpaceMarkShown = true;   // soft spaces show their mark
};
