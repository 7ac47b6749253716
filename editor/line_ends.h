// Files from other systems end their lines with LF alone or with CR alone;
// the editor's text buffers end every line with CR LF.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Turns every lone CR and every lone LF in `bytes` into CR LF; CR LF pairs
// stay as they are. Returns whether anything changed (no copy is made when not).
bool normalizeLineEnds(std::string &bytes);

// A CR right before an LF that are two characters of a line, not its end (a
// WordStar file holds them so, escaped): the offsets of such CRs in a text
// of CR LF lines, ascending. Most texts have none.
using TTextCrLf = std::vector<size_t>;

// Notes in Pairs those that Text makes where it stands at offset At of the
// text. CrBefore: the byte before it is a CR of a line (one that ends with
// it and goes on in the next line with nothing between).
void noteTextCrLf(std::string_view Text, size_t At, bool CrBefore, TTextCrLf &Pairs);

// Whether the CR at offset At is one of Pairs (null: none).
inline bool isTextCrLf(const TTextCrLf *Pairs, size_t At)
{
    return Pairs && !Pairs->empty() && std::binary_search(Pairs->begin(), Pairs->end(), At);
}
