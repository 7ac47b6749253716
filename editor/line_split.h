// Splitting incoming text (clipboard, files, drops) into lines.
#pragma once

#include <string_view>
#include <vector>

// CR LF, a lone CR and a lone LF each end a line; NUL bytes are text. Text
// that ends with a line end gives an empty last segment.
std::vector<std::string_view> SplitTextLines(std::string_view Text);
