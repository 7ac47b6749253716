// The workgroup lock: an editor that opens a file for writing takes the
// file's write bits away, so that every other editor of the group finds it
// read-only and waits. Unlocking gives back exactly the bits the lock took.
//
// Only the file's owner (or root) may change its mode: on a shared folder
// with files of mixed owners the lock cannot be taken, which Lock reports.
// A program that ends without unlocking leaves the file read-only.
#pragma once

#include <cstdint>
#include <string>

// The file has no write bit at all (its mode, not the caller's rights: root
// may write anything). A file whose mode cannot be read is not read-only.
bool HasReadOnlyAttr(const std::string &Name);

// The modification time of a file at full resolution in nanoseconds, or
// false when there is no such file.
bool FileModificationTime(const std::string &Name, std::int64_t &Nanoseconds);

class TWorkgroupLock {
public:
    TWorkgroupLock() = default;
    TWorkgroupLock(const TWorkgroupLock &) = delete;
    TWorkgroupLock &operator=(const TWorkgroupLock &) = delete;
    // An editor that goes away gives its lock back.
    ~TWorkgroupLock() { Unlock(); }

    // Takes the write bits of the file Name (links followed); false, with the
    // system's error number in Error, when the file's mode cannot be changed.
    // A lock already held is given back first.
    bool Lock(const std::string &Name);
    // Gives the bits back to the file that was locked; false when that failed
    // (the lock then counts as given back all the same).
    bool Unlock();
    bool Held() const { return Held_; }
    // The file the lock is on (links resolved), empty when none is held.
    const std::string &Path() const { return Path_; }
    // Name leads to the locked file.
    bool IsLockOn(const std::string &Name) const;
    int Error = 0;

private:
    bool Held_ = false;
    std::string Path_;
    unsigned RemovedBits_ = 0;
};
