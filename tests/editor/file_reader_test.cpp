/*
 * Checks readWholeFile and readFileUpTo, which put a file's bytes into a string and return a
 * FileReadResult. Its status tells Ok, Missing and Unreadable apart, and its error holds an errno
 * value. Each test makes its files in a QTemporaryDir.
 */
#include "editor/file_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileReader, ReadsEveryByteIncludingNul)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.bin").toStdString();
    // The length 6 is given so the embedded NUL stays in the string; building it from the bare
    // literal would stop at that NUL.
    const std::string bytes("ab\0\r\n\xff", 6);
    std::ofstream(path, std::ios::binary) << bytes;
    // "stale" shows that the output is replaced, not appended to.
    std::string got = "stale";
    EXPECT_EQ(readWholeFile(path, got).status, FileReadStatus::Ok);
    EXPECT_EQ(got, bytes);
}

TEST(FileReader, EmptyFileIsReadAsNothing)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("empty").toStdString();
    std::ofstream(path, std::ios::binary).flush();
    std::string got = "stale";
    EXPECT_EQ(readWholeFile(path, got).status, FileReadStatus::Ok);
    EXPECT_TRUE(got.empty());
}

TEST(FileReader, MissingAndUnreadableAreToldApart)
{
    QTemporaryDir dir;
    // The folder and the named pipe both exist but are not regular files, so they read as
    // Unreadable, never as Missing.
    QDir(dir.path()).mkdir("folder");
    ::mkfifo(dir.filePath("pipe").toLocal8Bit().constData(), 0600);
    std::string got;
    EXPECT_EQ(readWholeFile(dir.filePath("nothing.txt").toStdString(), got).status, FileReadStatus::Missing);
    const FileReadResult folder = readWholeFile(dir.filePath("folder").toStdString(), got);
    EXPECT_EQ(folder.status, FileReadStatus::Unreadable);
    EXPECT_EQ(folder.error, EISDIR);
    EXPECT_EQ(readWholeFile(dir.filePath("pipe").toStdString(), got).status, FileReadStatus::Unreadable);
    // A path below a folder that does not exist also counts as Missing.
    EXPECT_EQ(readWholeFile(dir.filePath("nothing/below").toStdString(), got).status, FileReadStatus::Missing);
}

TEST(FileReader, AFileLargerThanTheLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.txt").toStdString();
    std::ofstream(path, std::ios::binary) << "12345";
    std::string got;
    // The limit includes its own size: a 5-byte file passes a limit of 5 but fails a limit of 4,
    // with EFBIG and an emptied string.
    EXPECT_EQ(readFileUpTo(path, got, 5).status, FileReadStatus::Ok);
    EXPECT_EQ(got, "12345");
    const FileReadResult large = readFileUpTo(path, got, 4);
    EXPECT_EQ(large.status, FileReadStatus::Unreadable);
    EXPECT_EQ(large.error, EFBIG);
    EXPECT_TRUE(got.empty());
    // Through a link the device itself is seen: no regular file.
    const std::string link = dir.filePath("zero").toStdString();
    ASSERT_EQ(::symlink("/dev/zero", link.c_str()), 0);
    // The 1 << 20 limit (1048576 bytes) is never reached, so the EINVAL refusal comes from the
    // kind of file and not its size.
    const FileReadResult device = readFileUpTo(link, got, 1 << 20);
    EXPECT_EQ(device.status, FileReadStatus::Unreadable);
    EXPECT_EQ(device.error, EINVAL);
}
