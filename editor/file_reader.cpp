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

} // namespace

FileReadResult readWholeFile(const std::string &path, std::string &bytes, size_t reserveExtra)
{
    bytes.clear();
    // Non-blocking, so that a FIFO or device name cannot hang the editor before
    // the kind check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return FileReadResult{FileReadStatus::Missing, error};
        return unreadable(error);
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return unreadable(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return unreadable(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    const size_t expected = static_cast<size_t>(info.st_size);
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
        const ssize_t n = ::read(fd, into, room);
        if (n < 0 && errno == EINTR)
            continue;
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
    }
    ::close(fd);
    bytes.resize(have);
    return FileReadResult{FileReadStatus::Ok, 0};
}
