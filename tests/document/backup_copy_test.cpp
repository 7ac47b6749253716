// The automatic backup copy: when it is due, what is worth it, where it goes
// and how it is written.
#include "document/backup_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BackupCountdown, FiresAfterThePeriodAndThePauseOnlyWhenTyped)
{
    TBackupCountdown c;
    // After 1 s and idle 0 s: the fifth tick is the first past 4 ticks.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(c.Tick(true, 10, 1, 0));
    EXPECT_FALSE(c.Tick(true, 10, 1, 0)) << "nothing typed";
    EXPECT_EQ(c.Ticks, 5);
    c.ChangedSinceBackup = true;
    EXPECT_FALSE(c.Tick(false, 10, 1, 0)) << "not modified";
    EXPECT_FALSE(c.Tick(true, 0, 1, 0)) << "a key came in this tick";
    EXPECT_TRUE(c.Tick(true, 1, 1, 0));
    // Reset before the caller writes.
    EXPECT_EQ(c.Ticks, 0);
    EXPECT_FALSE(c.ChangedSinceBackup);
    c.ChangedSinceBackup = true;
    for (int i = 0; i < 3; ++i)
        c.Tick(true, 10, 1, 0);
    c.Saved();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(c.Tick(true, 10, 1, 0)) << "a save starts the period again";
    EXPECT_TRUE(c.Tick(true, 10, 1, 0));
}

TEST(BackupCountdown, ADroppedCopyIsDueAtTheNextPause)
{
    TBackupCountdown c;
    ASSERT_FALSE(c.Tick(true, 100, 60, 1));
    c.CopyDropped();
    EXPECT_TRUE(c.ChangedSinceBackup) << "the change is still to be backed up";
    EXPECT_FALSE(c.Tick(true, 4, 60, 1)) << "the keys have not paused yet";
    EXPECT_TRUE(c.Tick(true, 5, 60, 1)) << "not a whole period later";
    // Once taken, the next copy waits for the period again.
    c.ChangedSinceBackup = true;
    EXPECT_FALSE(c.Tick(true, 100, 60, 1));
    c.CopyDropped();
    c.Saved();
    EXPECT_FALSE(c.Tick(true, 100, 60, 1)) << "a save starts the period again";
}

TEST(BackupCopy, SmallTextsWithoutLettersAreSkipped)
{
    EXPECT_FALSE(BackupWorthWriting("12 34\r\n"));
    EXPECT_FALSE(BackupWorthWriting(""));
    EXPECT_TRUE(BackupWorthWriting("1 z"));
    EXPECT_TRUE(BackupWorthWriting(std::string(100, '7')));
    EXPECT_FALSE(BackupWorthWriting(std::string(99, '7')));
}

TEST(BackupCopy, FolderRules)
{
    EXPECT_EQ(BackupPath("/d/x/doc.ws", "temp_bk.txt", "/data/"), "/d/x/temp_bk.txt");
    EXPECT_EQ(BackupPath("/d/x/doc.ws", "/tmp/b/copy.txt", "/data/"), "/tmp/b/copy.txt");
    EXPECT_EQ(BackupPath("", "temp_bk.txt", "/data"), "/data/temp_bk.txt");
    EXPECT_EQ(BackupPath("untitled.txt", "temp_bk.txt", "/data/"), "/data/temp_bk.txt");
}

TEST(BackupCopy, WritesThroughRenameAndRefusesLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    const std::string path = folder + "temp_bk.txt";
    ASSERT_TRUE(WriteBackupFile(path, "first"));
    ASSERT_TRUE(WriteBackupFile(path, "second text"));
    EXPECT_EQ(readFile(path), "second text");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";

    // A link planted under the name is never written through.
    const std::string target = folder + "elsewhere.txt";
    std::ofstream(target) << "keep";
    const std::string link = folder + "linked_bk.txt";
    std::filesystem::create_symlink(target, link);
    EXPECT_FALSE(WriteBackupFile(link, "document"));
    EXPECT_EQ(readFile(target), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // Nor over a folder.
    std::filesystem::create_directory(folder + "dir_bk");
    EXPECT_FALSE(WriteBackupFile(folder + "dir_bk", "document"));
    // A missing folder fails as an error, not a crash.
    EXPECT_FALSE(WriteBackupFile(folder + "missing/temp_bk.txt", "document"));
}

} // namespace
