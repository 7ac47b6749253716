/*
 * Provides the file for a dragged block. ClippingFolder gives a per-user folder of mode 0700 under
 * the runtime folder, TMPDIR or /tmp, ending in '/'. ClippingFileName builds a name from the
 * block's first characters plus the document's extension, and WriteClippingFile creates it
 * exclusively. Removal goes through one static list shared by the delayed timer callbacks and
 * RemoveWaitingClippingFiles, so each path is unlinked by whichever of them runs first.
 */
#include "editor/clipping_file.h"

#include "editor/safe_file_writer.h"

#include <QByteArray>
#include <QTimer>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool IsNameCharacter(unsigned char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    // The German letters of code page 1252.
    return c == 196 || c == 214 || c == 220 || c == 223 || c == 228 || c == 246 || c == 252;
}

// The extension of the document's name part, with its dot; ".txt" when none.
std::string DocumentExtension(std::string_view fileName)
{
    const auto slash = fileName.find_last_of('/');
    const std::string_view name =
        slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot + 1 >= name.size())
        return ".txt";
    return std::string(name.substr(dot));
}

// A folder that exists, belongs to us, is no link and lets nobody else in.
bool IsPrivateFolder(const std::string &path)
{
    struct stat st {};
    // lstat reports a link as itself, so a link to a folder fails S_ISDIR. A folder of ours that
    // is open to group or others is tightened to 0700, and refused if that fails.
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0)
        return false;
    return true;
}

} // namespace

std::string FileMaskExtension(std::string_view name)
{
    const auto dot = name.find('.');
    if (dot == std::string_view::npos)
        return {};
    return std::string(name.substr(dot + 1));
}

// Spaces at the start and after a '_' are dropped. The first space that comes after more than 13
// characters becomes '^' and other spaces become '_'; characters outside the name set vanish. The
// bound is checked before each character, so at most 26 come before the extension. A text with no
// name characters yields only the extension, such as ".txt".
std::string ClippingFileName(std::string_view documentFileName, const char *text, int length)
{
    std::string name;
    bool caretUsed = false;
    for (int i = 0; i < length && name.size() <= 25; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ') {
            if (name.empty() || name.back() == '_')
                continue;
            if (!caretUsed && name.size() > 13) {
                name += '^';
                caretUsed = true;
            } else {
                name += '_';
            }
        } else if (IsNameCharacter(c)) {
            name += static_cast<char>(c);
        }
    }
    return name + DocumentExtension(documentFileName);
}

std::string ClippingFolder()
{
    // The folders as the environment names them, byte for byte.
    const auto isFolder = [](const std::string &path) {
        struct stat info {};
        return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    std::string base = qgetenv("XDG_RUNTIME_DIR").toStdString();
    if (!isFolder(base))
        base = qgetenv("TMPDIR").toStdString();
    if (!isFolder(base))
        base = "/tmp";
    // Trailing slashes go, except the one of "/" itself, so exactly one '/' precedes the folder's
    // own name.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string folder = base + "/morvel-clippings-" + std::to_string(geteuid());
    // An existing folder is accepted here, but whoever made it, it must still pass
    // IsPrivateFolder.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!IsPrivateFolder(folder))
        return {};
    return folder + "/";
}

bool WriteClippingFile(const std::string &path, const char *data, std::size_t size)
{
    ignoreFileSizeSignal();
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(path.c_str(), flags, 0600);
    // O_EXCL makes open fail on any existing name, a link included. The old entry is therefore
    // unlinked and creation is tried once more; a second failure returns false.
    if (fd < 0 && errno == EEXIST) {
        // A leftover of an earlier drag in our own folder.
        if (unlink(path.c_str()) != 0)
            return false;
        fd = open(path.c_str(), flags, 0600);
    }
    if (fd < 0)
        return false;
    std::size_t done = 0;
    // Short writes continue where they stopped and EINTR retries; any other error closes and
    // removes the partial file.
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            close(fd);
            unlink(path.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return close(fd) == 0;
}

namespace {

std::vector<std::string> &waitingClippingFiles()
{
    static std::vector<std::string> paths;
    return paths;
}

// Only a path that is still listed is unlinked, so a timer that fires after
// RemoveWaitingClippingFiles touches nothing.
void removeWaitingClippingFile(const std::string &path)
{
    auto &waiting = waitingClippingFiles();
    const auto it = std::find(waiting.begin(), waiting.end(), path);
    if (it == waiting.end())
        return; // removed already
    waiting.erase(it);
    unlink(path.c_str());
}

} // namespace

void RemoveClippingFileSoon(const std::string &path)
{
    waitingClippingFiles().push_back(path);
    QTimer::singleShot(100, [path] { removeWaitingClippingFile(path); });
}

void RemoveWaitingClippingFiles()
{
    // The list is emptied before the unlinking, which leaves the pending timers nothing to do.
    for (const std::string &path : std::exchange(waitingClippingFiles(), {}))
        unlink(path.c_str());
}
