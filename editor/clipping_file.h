// The file that holds a dragged block while the drag runs. It lives in a
// folder that only the user can enter, is created exclusively (never through
// a link that someone else placed) and is removed when the drag ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The part of a file name or mask after its first '.'; empty for "*" and for
// a name without a '.'.
std::string FileMaskExtension(std::string_view name);

// The clipping file's name (without folder) for a block text of `length`
// bytes in a document saved as `documentFileName` (empty when untitled).
std::string ClippingFileName(std::string_view documentFileName, const char *text, int length);

// The user's private folder for clipping files, with a trailing '/', created
// with mode 0700 when missing; empty when no safe folder can be had.
std::string ClippingFolder();

// Writes `size` bytes to a new file at `path` (mode 0600). An older file of
// the same name in the private folder is replaced; links are never followed.
bool WriteClippingFile(const std::string &path, const char *data, std::size_t size);

// Removes the clipping file of an ended drag a moment later: a receiver may
// still be reading it.
void RemoveClippingFileSoon(const std::string &path);
// Removes every clipping file still waiting for that moment, now (what the
// moment's end does; tests call it instead of waiting for it).
void RemoveWaitingClippingFiles();
