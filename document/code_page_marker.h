// The code-page marker line of a document: ".IBM" (code page 850) or ".WIN"
// (code page 1252) at the very start of the first line, in any case. The one
// test that choosing a file's profile and loading its text both use, so the
// two never disagree about a file.
#pragma once

#include <string>
#include <string_view>

enum TCodePageMarker : int { cpmNone = 0, cpmIBM = 1, cpmWIN = 2 };

// The marker that Line begins with (".ibm x" is 1; " .IBM" is 0).
TCodePageMarker CodePageMarkerOfLine(std::string_view Line);

// The marker of the file's first line; 0 when the file cannot be read or is
// empty. Name is the file name as the file system takes it.
TCodePageMarker FileCodePageMarker(const std::string &Name);
