// Writes a finished copy of a document's text to its backup file on a thread
// of its own, so that the window goes on while a large copy reaches the disk.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class TBackupWriter {
public:
    TBackupWriter() = default;
    TBackupWriter(const TBackupWriter &) = delete;
    TBackupWriter &operator=(const TBackupWriter &) = delete;
    // Waits for a write under way: the copy is never left half made.
    ~TBackupWriter();

    // Starts writing the pieces of Text, one after another, under Path (as WriteBackupFile does). Written is
    // called on the writing thread once the file is done, whatever the result.
    void Start(std::string Path, std::vector<std::string> Text, std::function<void()> Written);
    // A write was started and its result not yet collected.
    bool Pending() const { return Started; }
    // The write has ended (Wait no longer waits).
    bool Done() const { return Finished.load(std::memory_order_acquire); }
    // Waits for the write; true when it succeeded (or none was made).
    bool Wait();
    // Waits, and answers the result once: afterwards nothing is pending.
    bool Collect();
    const std::string &Path() const { return Target; }
    // Gives back the memory of a copy that was dropped on a thread of its
    // own: the pieces of a large text take a while to free.
    void Discard(std::vector<std::string> Text);

private:
    std::thread Thread;
    std::thread Freeing;
    std::atomic<bool> Finished{false};
    bool Ok = true;
    bool Started = false;
    std::string Target;
};
