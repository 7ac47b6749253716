// Reading a file into memory, whole or a piece at a time, telling "not
// there" apart from "there but unreadable", so that a document is never
// silently replaced by nothing.
#pragma once

#include <cstddef>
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

// The first Count bytes of the regular file `path` (fewer when it is shorter;
// none when it cannot be read).
std::string readFileHead(const std::string &path, size_t count);

// A regular file read front to back in pieces into the caller's memory, so
// that a large file never needs a buffer of its size. Opened as readWholeFile
// opens it, with the same refusals; closed when it goes.
class FilePieces {
public:
    FilePieces() = default;
    ~FilePieces();
    FilePieces(const FilePieces &) = delete;
    FilePieces &operator=(const FilePieces &) = delete;

    FileReadResult open(const std::string &path);
    // The size the file had when it was opened.
    size_t expectedSize() const { return Expected; }
    // Reads up to Room bytes into Into: how many came, 0 at the end, or -1
    // when reading failed (then failure() says why).
    long read(char *Into, size_t Room);
    FileReadResult failure() const { return Failure; }

private:
    int Fd = -1;
    size_t Expected = 0;
    FileReadResult Failure{FileReadStatus::Ok, 0};
};
