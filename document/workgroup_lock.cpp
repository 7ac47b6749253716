// The lock by write bits, on POSIX stat and chmod.
#include "document/workgroup_lock.h"

#include "editor/safe_file_writer.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// The three write bits: Lock clears exactly these, and HasReadOnlyAttr counts a file read-only
// only when all three are off.
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string lockTarget(const std::string &name)
{
    // An empty resolved target falls back to the name as given, so Lock, Unlock and IsLockOn all
    // work on one path.
    std::string target = resolveWriteTarget(name);
    return target.empty() ? name : target;
}

} // namespace

bool HasReadOnlyAttr(const std::string &Name)
{
    struct stat info {};
    if (::stat(Name.c_str(), &info) != 0)
        return false;
    return (info.st_mode & kWriteBits) == 0;
}

bool FileModificationTime(const std::string &Name, std::int64_t &Nanoseconds)
{
    struct stat info {};
    if (::stat(Name.c_str(), &info) != 0)
        return false;
    // Whole seconds scaled to nanoseconds plus the fraction: 2 s and 5 ns give 2000000005.
    Nanoseconds = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool TWorkgroupLock::Lock(const std::string &Name)
{
    if (Held_)
        Unlock();
    Error = 0;
    const std::string path = lockTarget(Name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Error = errno;
        return false;
    }
    // Recorded before chmod so Unlock can restore them; mode 0644 gives 0200 removed and is set to
    // 0444.
    const mode_t removed = info.st_mode & kWriteBits;
    // Masking with 07777 passes chmod only the permission and special bits, not the file type.
    if (::chmod(path.c_str(), info.st_mode & 07777 & ~kWriteBits) != 0) {
        Error = errno;
        return false;
    }
    Held_ = true;
    Path_ = path;
    RemovedBits_ = removed;
    return true;
}

bool TWorkgroupLock::Unlock()
{
    if (!Held_)
        return true;
    // Cleared first, so the lock counts as given back even when a later step fails.
    Held_ = false;
    const std::string path = std::move(Path_);
    Path_.clear();
    Error = 0;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Error = errno;
        return false;
    }
    // A file that had no write bit to take still becomes writable for its owner.
    const mode_t restore = RemovedBits_ ? mode_t(RemovedBits_) : mode_t(S_IWUSR);
    // OR adds the bits back while keeping whatever else the mode holds now.
    if (::chmod(path.c_str(), (info.st_mode & 07777) | restore) != 0) {
        Error = errno;
        return false;
    }
    return true;
}

bool TWorkgroupLock::IsLockOn(const std::string &Name) const
{
    return Held_ && lockTarget(Name) == Path_;
}
