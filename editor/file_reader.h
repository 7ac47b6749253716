// Reading a whole file into memory, telling "not there" apart from "there but
// unreadable", so that a document is never silently replaced by nothing.
#pragma once

#include <string>

enum class FileReadStatus {
    Ok,          // the bytes were read (possibly none)
    Missing,     // no file of that name: a new document may take the name
    Unreadable,  // something is there but cannot be read (rights, I/O, a folder)
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    int error = 0; // errno for Unreadable
};

// Reads the regular file `path` completely into `bytes` (replacing its content).
// `reserveExtra` bytes of spare capacity are reserved for the caller's use.
FileReadResult readWholeFile(const std::string &path, std::string &bytes, size_t reserveExtra = 0);
