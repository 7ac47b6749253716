/*
 * Checks BackupFileName against a table of paths. The part after the file name's last dot is
 * replaced by .BAK, or .BAK is appended when the flag is set. Dots in folder names and a leading
 * dot are not taken as an extension, and a name already ending in .BAK keeps it.
 */
#include "editor/backup_name.h"

#include <gtest/gtest.h>

TEST(BackupName, FollowsTheNamingTable)
{
    struct Row {
        const char *file;
        bool append;
        const char *backup;
    };
    const Row rows[] = {
        {"/home/u/notes.txt", false, "/home/u/notes.BAK"},
        {"/home/u/README", false, "/home/u/README.BAK"},
        {"/home/u/a.b.txt", false, "/home/u/a.b.BAK"},
        {"/home/u/notes.txt", true, "/home/u/notes.txt.BAK"},
        {"/home/u/README", true, "/home/u/README.BAK"},
        {"/home/u/notes.BAK", false, "/home/u/notes.BAK"},
        {"/home/my.folder/README", false, "/home/my.folder/README.BAK"},
        {"/home/u/.profile", false, "/home/u/.profile.BAK"},
        {"/home/u/.config.old", false, "/home/u/.config.BAK"},
        {"notes.txt", false, "notes.BAK"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(BackupFileName(QString::fromUtf8(r.file), r.append), QString::fromUtf8(r.backup)) << r.file;
}
