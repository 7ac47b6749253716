// The automatic backup copy: when it is due, whether a text is worth it, where
// it goes and how it is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Counts the timer ticks since the last backup check or save.
struct TBackupCountdown {
    int32_t Ticks = 0;
    bool ChangedSinceBackup = false;
    bool DueAtNextPause = false; // a copy was dropped: the period has passed

    // One tick; true when a backup is due (the caller writes it when backups
    // are on). The count and the flags are reset before the caller writes, so
    // a failing write is reported once per period, not once per tick.
    bool Tick(bool Modified, int32_t IdleTicks, int32_t AfterSeconds, int32_t IdleSeconds);
    void Saved()
    {
        Ticks = 0;
        DueAtNextPause = false;
    }
    // A copy under way was dropped by a change of the text: the text still
    // differs from the last backup, and the next copy is taken at the next
    // pause of the keys, not a whole period later.
    void CopyDropped()
    {
        ChangedSinceBackup = true;
        DueAtNextPause = true;
    }
};

// A text under 100 bytes is only worth a backup when it holds a letter A..Z.
bool BackupWorthWriting(std::string_view Text);

// Where the copy goes: a name with "/" as given, else beside the document, or
// in DataDir for a document without a folder.
std::string BackupPath(const std::string &DocumentPath, const std::string &BackupName, const std::string &DataDir);

// Writes the copy through a temporary file in the same folder and a rename.
// Refuses a name that exists but is not a regular file (a symbolic link, a
// folder, a device): the copy never lands where a link points.
bool WriteBackupFile(const std::string &Path, std::string_view Bytes);
// The same for a text in pieces, written one after another.
bool WriteBackupFile(const std::string &Path, const std::vector<std::string> &Pieces);
