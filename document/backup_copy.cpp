/*
 * These functions decide when a timed backup is due, whether a text is worth one, where it goes,
 * and how it is written without following a link.
 */
#include "document/backup_copy.h"

#include "editor/safe_file_writer.h"

#include <sys/stat.h>

bool TBackupCountdown::Tick(bool Modified, int32_t IdleTicks, int32_t AfterSeconds, int32_t IdleSeconds)
{
    // The count stops at INT32_MAX instead of wrapping round.
    if (Ticks < INT32_MAX)
        ++Ticks;
    // The limits compare ticks against four times the seconds, widened to 64 bits. For example,
    // with AfterSeconds 60 a backup is due once Ticks reaches 241 and IdleTicks exceeds
    // 4*IdleSeconds. DueAtNextPause skips only the period check.
    if (!Modified || !ChangedSinceBackup || (!DueAtNextPause && int64_t(Ticks) <= 4 * int64_t(AfterSeconds))
        || int64_t(IdleTicks) <= 4 * int64_t(IdleSeconds))
        return false;
    Ticks = 0;
    ChangedSinceBackup = false;
    DueAtNextPause = false;
    return true;
}

bool BackupWorthWriting(std::string_view Text)
{
    if (Text.size() >= 100)
        return true;
    for (char c : Text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

std::string BackupPath(const std::string &DocumentPath, const std::string &BackupName, const std::string &DataDir)
{
    if (BackupName.find('/') != std::string::npos)
        return BackupName;
    const std::size_t slash = DocumentPath.rfind('/');
    // For example, "dir/doc.txt" with "bak" gives "dir/bak"; a bare "doc.txt" uses DataDir.
    std::string folder = slash == std::string::npos ? DataDir : DocumentPath.substr(0, slash + 1);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + BackupName;
}

bool WriteBackupFile(const std::string &Path, std::string_view Bytes)
{
    return WriteBackupFile(Path, std::vector<std::string>{std::string(Bytes)});
}

bool WriteBackupFile(const std::string &Path, const std::vector<std::string> &Pieces)
{
    struct stat st {};
    // lstat does not follow links, so a link is refused, while a missing file passes through.
    if (::lstat(Path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    return writeFileSafely(Path, [&Pieces](const std::function<bool(std::string_view)> &Write) {
               for (const std::string &piece : Pieces)
                   if (!Write(piece))
                       return false;
               return true;
           }).ok;
}
