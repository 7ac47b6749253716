#include "editor/safe_file_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool readLink(const std::string &path, std::string &target)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A name beside `path` that nobody else uses; the caller creates it exclusively.
std::string siblingName(const std::string &path, std::mt19937_64 &random)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[random() % (sizeof digits - 1)];
    // Keep the whole name within the usual 255-byte limit of one path component.
    return folderOf(path) + "/." + nameOf(path).substr(0, 200) + ".~" + suffix;
}

std::mt19937_64 &randomSource()
{
    // One per thread: a backup copy is written beside the window's saves.
    thread_local std::mt19937_64 random{std::random_device{}()};
    return random;
}

int createExclusive(const std::string &near, std::string &created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = siblingName(near, randomSource());
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A large file goes to the disk while the rest of it is made, so that the
// sync at the end waits only for its last part. Only a start: the sync
// still decides whether the write succeeded.
constexpr off_t kWritebackStep = off_t(4) << 20;

void startWriteback(int fd, off_t from, off_t count)
{
#ifdef __linux__
    ::sync_file_range(fd, from, count, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
    (void)from;
    (void)count;
#endif
}

void syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies the file at `source` into a new exclusive file beside `near`; used when
// a hard link is impossible (another file system, no link support).
bool copyInto(const std::string &source, const struct stat &sourceInfo, const std::string &near,
              std::string &created)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = createExclusive(near, created);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(in, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, std::string_view(chunk.data(), static_cast<size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ::fchmod(out, sourceInfo.st_mode & 07777);
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        ::unlink(created.c_str());
    return ok;
}

// Gives the old content a second name beside the backup path, so that it
// survives the replacement; the caller renames it into place afterwards.
bool prepareBackup(const std::string &target, const struct stat &targetInfo,
                   const std::string &backupPath, std::string &prepared)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        prepared = siblingName(backupPath, randomSource());
        if (::link(target.c_str(), prepared.c_str()) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    return copyInto(target, targetInfo, backupPath, prepared);
}

// Writes `bytes` over the file's own content (its inode stays, and with it
// every other name of the file): used for files with more than one link.
bool writeInPlace(const std::string &target, std::string_view bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    ok = ::fsync(fd) == 0 && ok;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        errno = error;
    return ok;
}

bool readWhole(const std::string &path, std::string &out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        out.append(chunk.data(), static_cast<size_t>(n));
    }
}

SafeWriteResult failure(const char *step, int error)
{
    SafeWriteResult result;
    result.ok = false;
    result.error = error;
    result.failedStep = step;
    return result;
}

} // namespace

void ignoreFileSizeSignal()
{
    // Past a file-size limit the kernel signals the process, whose default
    // action ends it: ignored, the write fails with EFBIG and is reported.
    // Set on every write: the signal's disposition may have been changed since.
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

namespace {

// A file with more than one name: a rename would give only this name the new
// text, so the text is written into the file itself. The old text is first
// copied to the backup (or a temporary copy) and synced, so that a failed
// write leaves it on disk, and is written back when the write fails.
SafeWriteResult writeLinkedFile(const std::string &target, const struct stat &old, std::string_view bytes,
                                const std::string &backupPath)
{
    std::string copy;
    if (!copyInto(target, old, backupPath.empty() ? target : backupPath, copy))
        return failure("backup", errno);
    if (!backupPath.empty()) {
        if (::rename(copy.c_str(), backupPath.c_str()) != 0) {
            const int error = errno;
            ::unlink(copy.c_str());
            return failure("backup", error);
        }
        syncFolder(folderOf(backupPath));
        copy = backupPath;
    }
    if (!writeInPlace(target, bytes)) {
        const int error = errno;
        std::string previous;
        if (readWhole(copy, previous))
            writeInPlace(target, previous);
        if (backupPath.empty())
            ::unlink(copy.c_str());
        return failure("write", error);
    }
    if (backupPath.empty())
        ::unlink(copy.c_str());
    SafeWriteResult result;
    result.ok = true;
    return result;
}

} // namespace

std::string resolveWriteTarget(const std::string &path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target;
        if (!readLink(current, target))
            return current;
        current = (!target.empty() && target[0] == '/') ? target : folderOf(current) + "/" + target;
    }
    return std::string();
}

SafeWriteResult writeFileSafely(const std::string &path, std::string_view bytes,
                                const std::string &backupPath)
{
    return writeFileSafely(
        path, [bytes](const std::function<bool(std::string_view)> &write) { return write(bytes); }, backupPath);
}

SafeWriteResult writeFileSafely(const std::string &path, const SafeWriteProducer &produce,
                                const std::string &backupPath)
{
    if (path.empty())
        return failure("name", ENOENT);
    const std::string target = resolveWriteTarget(path);
    if (target.empty())
        return failure("link", ELOOP);

    struct stat old;
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return failure("kind", S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    // A file without write bits is read-only: nothing replaces it, also
    // where the user (root) could.
    if (existed && (old.st_mode & 0222) == 0)
        return failure("protected", EACCES);
    ignoreFileSizeSignal();
    if (existed && old.st_nlink > 1) {
        // Written in place only once the old text is safe, so the new text is
        // gathered first (files with several names are rare and small).
        std::string bytes;
        if (!produce([&bytes](std::string_view piece) { bytes.append(piece); return true; }))
            return failure("write", ECANCELED);
        return writeLinkedFile(target, old, bytes, backupPath != path && backupPath != target ? backupPath : "");
    }

    std::string temp;
    const int fd = createExclusive(target, temp);
    if (fd < 0)
        return failure("create", errno);
    if (existed) {
        ::fchmod(fd, old.st_mode & 07777);
        // Only a privileged user can hand the file back to its owner; others keep theirs.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    int writeError = 0;
    off_t writtenBytes = 0, handedToDisk = 0;
    const bool written = produce([fd, &writeError, &writtenBytes, &handedToDisk](std::string_view bytes) {
        if (writeError)
            return false;
        if (!writeAll(fd, bytes))
            writeError = errno ? errno : EIO;
        writtenBytes += static_cast<off_t>(bytes.size());
        if (writeError == 0 && writtenBytes - handedToDisk >= kWritebackStep) {
            startWriteback(fd, handedToDisk, writtenBytes - handedToDisk);
            handedToDisk = writtenBytes;
        }
        return writeError == 0;
    });
    if (!written || writeError) {
        const int error = writeError ? writeError : ECANCELED;
        ::close(fd);
        ::unlink(temp.c_str());
        return failure("write", error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failure("sync", error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure("close", error);
    }

    std::string backupTemp;
    if (existed && !backupPath.empty() && backupPath != path && backupPath != target) {
        struct stat backupInfo;
        const bool backupIsTarget = ::stat(backupPath.c_str(), &backupInfo) == 0
                                    && backupInfo.st_dev == old.st_dev && backupInfo.st_ino == old.st_ino;
        if (!backupIsTarget && !prepareBackup(target, old, backupPath, backupTemp))
            backupTemp.clear(); // a missing backup never stops the save
    }

    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        if (!backupTemp.empty())
            ::unlink(backupTemp.c_str());
        return failure("rename", error);
    }
    syncFolder(folderOf(target));
    if (!backupTemp.empty()) {
        if (::rename(backupTemp.c_str(), backupPath.c_str()) != 0)
            ::unlink(backupTemp.c_str());
        else
            syncFolder(folderOf(backupPath));
    }
    SafeWriteResult result;
    result.ok = true;
    return result;
}
