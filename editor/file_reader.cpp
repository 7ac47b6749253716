#include "editor/file_reader.h"

#include "editor/bulk_memory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReadResult unreadable(int error)
{
    return FileReadResult{FileReadStatus::Unreadable, error};
}

// Opens `path` for reading when it is a regular file: its descriptor and
// size, or why not.
FileReadResult openRegularFile(const std::string &path, int &fd, size_t &size)
{
    fd = -1;
    size = 0;
    // Non-blocking, so that a FIFO or device name cannot hang the editor before
    // the kind check below refuses it.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        const int error = errno;
        if (error == ENOENT)
            return FileReadResult{FileReadStatus::Missing, error};
        return unreadable(error);
    }
    struct stat info;
    if (::fstat(opened, &info) != 0) {
        const int error = errno;
        ::close(opened);
        return unreadable(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(opened);
        return unreadable(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    fd = opened;
    size = static_cast<size_t>(info.st_size);
    return FileReadResult{FileReadStatus::Ok, 0};
}

// read(2) that goes on after a signal.
ssize_t readSome(int fd, char *into, size_t room)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, room);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

FileReadResult readWholeFile(const std::string &path, std::string &bytes, size_t reserveExtra, size_t limit)
{
    bytes.clear();
    int fd = -1;
    size_t expected = 0;
    if (const FileReadResult opened = openRegularFile(path, fd, expected); opened.status != FileReadStatus::Ok)
        return opened;
    if (expected > limit) {
        ::close(fd);
        return unreadable(EFBIG);
    }
    // The whole capacity at once, before any byte is touched: growing it
    // afterwards would copy the file, and the page hint only helps untouched memory.
    bytes.reserve(expected + reserveExtra);
    AdviseLargeBuffer(bytes);
    bytes.resize(expected);
    size_t have = 0;
    char probe[4096];
    for (;;) {
        // Fill the expected size in place; past it, read through a small probe so
        // that a file of exactly the expected size costs no second allocation.
        char *into = have < bytes.size() ? bytes.data() + have : probe;
        const size_t room = have < bytes.size() ? bytes.size() - have : sizeof probe;
        const ssize_t n = readSome(fd, into, room);
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return unreadable(error);
        }
        if (n == 0)
            break;
        if (into == probe)
            bytes.append(probe, static_cast<size_t>(n)); // the file grew meanwhile
        have += static_cast<size_t>(n);
        if (have > limit) {
            ::close(fd);
            bytes.clear();
            return unreadable(EFBIG);
        }
    }
    ::close(fd);
    bytes.resize(have);
    return FileReadResult{FileReadStatus::Ok, 0};
}

std::string readFileHead(const std::string &path, size_t count)
{
    FilePieces file;
    std::string head(count, '\0');
    size_t have = 0;
    if (file.open(path).status == FileReadStatus::Ok) {
        while (have < count) {
            const long n = file.read(head.data() + have, count - have);
            if (n <= 0)
                break;
            have += size_t(n);
        }
    }
    head.resize(have);
    return head;
}

FilePieces::~FilePieces()
{
    if (Fd >= 0)
        ::close(Fd);
}

FileReadResult FilePieces::open(const std::string &path)
{
    if (Fd >= 0)
        ::close(Fd);
    Failure = openRegularFile(path, Fd, Expected);
    return Failure;
}

long FilePieces::read(char *Into, size_t Room)
{
    if (Fd < 0)
        return Failure.status == FileReadStatus::Ok ? 0 : -1;
    const ssize_t n = readSome(Fd, Into, Room);
    if (n < 0) {
        Failure = unreadable(errno);
        ::close(Fd);
        Fd = -1;
        return -1;
    }
    return long(n);
}
