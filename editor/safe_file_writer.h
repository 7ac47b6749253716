// Writing a document file so that no failure can destroy what was on disk.
//
// The new text goes into a fresh file in the same folder as the real file;
// only when it is completely written and synced does it take the real file's
// place by rename. A symbolic link is followed, so its target is rewritten and
// the link stays a link. The old file's permission bits (and, where allowed,
// owner) carry over to the new file. An optional backup name receives the old
// content, but only once the new file stands: a failed save leaves both the
// file and its backup exactly as they were. A file with more than one hard
// link is written in place instead (after its backup is on disk), so that all
// its names see the new text. A file with no write bits is never replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct SafeWriteResult {
    bool ok = false;
    int error = 0;           // errno of the step that failed
    std::string failedStep;  // short English word for logs and tests
};

// `path` and `backupPath` are local file names (bytes as the file system takes
// them). An empty backupPath, or one that names the file itself, makes no backup.
SafeWriteResult writeFileSafely(const std::string &path, std::string_view bytes,
                                const std::string &backupPath = std::string());

// Past a file-size limit (ulimit -f) a write must fail with EFBIG instead of
// ending the program: ignores SIGXFSZ (every writer calls this first).
void ignoreFileSizeSignal();
// The same, for text that is made while it is written: Produce is called once
// with a function that writes a piece of the file; it answers false when a
// write failed (Produce should then stop and answer false itself).
using SafeWriteProducer = std::function<bool(const std::function<bool(std::string_view)> &Write)>;
SafeWriteResult writeFileSafely(const std::string &path, const SafeWriteProducer &produce,
                                const std::string &backupPath = std::string());

// The file that writing `path` really changes: the final target of a chain of
// symbolic links (also when that target does not exist yet). Returns `path`
// itself for anything that is not a link; empty on a link loop.
std::string resolveWriteTarget(const std::string &path);
