// Plain text imported from a WordStar-style export: the code-page marker
// line (".IBM" or ".WIN") comes off, and the character-set dot commands .SC
// and .PC are emptied, since the import has already applied them.
#pragma once

#include <string>
#include <string_view>

// Text is a CR LF text buffer without its closing NUL.
std::string ApplyImportMode(std::string_view Text);
