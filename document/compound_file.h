// Reading streams out of a compound file (the container of Word 97-2003
// documents): header, sector allocation table, directory, mini streams.
// Every number in the file is checked against the file's size; a file that
// does not hold together yields no stream, never a read outside its bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stream of the given name (ASCII, matched exactly) anywhere in the
// directory of the compound file File; nothing when File is no compound file
// or the stream cannot be read whole.
std::optional<std::string> ReadCompoundStream(std::string_view File, std::string_view Name);
