// Files from other systems end their lines with LF alone or with CR alone;
// the editor's text buffers end every line with CR LF.
#pragma once

#include <string>

// Turns every lone CR and every lone LF in `bytes` into CR LF; CR LF pairs
// stay as they are. Returns whether anything changed (no copy is made when not).
bool normalizeLineEnds(std::string &bytes);
