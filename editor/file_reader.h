// Reading a file into memory, whole or a piece at a time, telling "not
// there" apart from "there but unreadable", so that a document is never
// silently replaced by nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class FileReadStatus {
    Ok,          // the bytes were read (possibly none)
    Missing,     // no file of that name: a new document may take the name
    Unreadable,  // something is there but cannot be read (rights, I/O, a folder)
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    // errno for Unreadable: EISDIR for a folder, EINVAL for what is no
    // regular file (a FIFO, a device, also behind a link), EFBIG for a file
    // larger than the reader takes.
    int error = 0;
};

// Reads the regular file `path` completely into `bytes` (replacing its content).
// `reserveExtra` bytes of spare capacity are reserved for the caller's use.
// A file of more than `limit` bytes is refused before it is read (EFBIG).
FileReadResult readWholeFile(const std::string &path, std::string &bytes, size_t reserveExtra = 0,
                             size_t limit = SIZE_MAX);

// The reader of every file the program reads whole for itself (settings,
// font list, help, word lists, dictionaries, macros): a regular file of at
// most `limit` bytes, nothing else.
inline FileReadResult readFileUpTo(const std::string &path, std::string &bytes, size_t limit)
{
    return readWholeFile(path, bytes, 0, limit);
}

// What the program's own files may hold at most.
inline constexpr size_t kSettingsFileLimit = size_t(1) << 20;   // morvel.dta, edifonts.ini
inline constexpr size_t kMacroFileLimit = size_t(1) << 20;      // function-key and keystroke macros
inline constexpr size_t kHelpFileLimit = size_t(4) << 20;       // the dot-command help
inline constexpr size_t kWordFileLimit = size_t(64) << 20;      // spell-check word files and imports
inline constexpr size_t kDictionaryFileLimit = size_t(512) << 20; // the translation dictionary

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
