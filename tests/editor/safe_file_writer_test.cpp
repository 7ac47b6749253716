/*
 * Tests for writeFileSafely and resolveWriteTarget, each run in a fresh temporary folder. A test
 * prepares files with plain streams and POSIX calls, calls the writer with or without a backup
 * path, and then checks the result's ok and error fields, the bytes on disk, the permission bits,
 * the links, and the exact list of folder entries, which shows that no temporary file was left.
 * The failure cases shrink RLIMIT_FSIZE so that a write fails part way. Because the limit and the
 * SIGXFSZ handling apply to the whole process, those tests save them and put them back right after
 * the write.
 */
#include "editor/safe_file_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readAll(const std::string &path)
{
    // Binary mode returns CR LF pairs and NUL bytes unchanged, so the comparisons are byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writePlain(const std::string &path, const std::string &bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::string &path)
{
    struct stat info;
    // lstat instead of stat, so a symbolic link counts as present even when its target is missing.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> entries(const QTemporaryDir &dir)
{
    std::vector<std::string> names;
    // Hidden and system entries are listed as well, so a leftover temporary whose name starts with
    // a dot is caught; sorting by name keeps the vector comparisons stable.
    for (const QString &n : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(n.toStdString());
    return names;
}

// The QTemporaryDir removes the folder and everything in it when the Folder goes out of scope.
struct Folder {
    QTemporaryDir dir;
    std::string at(const char *name) const { return dir.filePath(name).toStdString(); }
};

} // namespace

TEST(SafeFileWriter, CreatesANewFileWithExactlyTheBytes)
{
    Folder f;
    // The explicit length keeps the embedded NUL and the byte after it; built from the literal
    // alone, the string would end at the NUL.
    const std::string bytes("a\r\nb\0c", 6);
    EXPECT_TRUE(writeFileSafely(f.at("new.txt"), bytes).ok);
    EXPECT_EQ(readAll(f.at("new.txt")), bytes);
    EXPECT_EQ(entries(f.dir), std::vector<std::string>{"new.txt"}); // no temporary left behind
}

TEST(SafeFileWriter, ReplacesTheContentAndKeepsThePermissionBits)
{
    Folder f;
    writePlain(f.at("run.sh"), "old");
    ::chmod(f.at("run.sh").c_str(), 0751);
    ASSERT_TRUE(writeFileSafely(f.at("run.sh"), "new content").ok);
    EXPECT_EQ(readAll(f.at("run.sh")), "new content");
    struct stat info;
    ASSERT_EQ(::stat(f.at("run.sh").c_str(), &info), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits.
    EXPECT_EQ(info.st_mode & 07777, 0751u);
}

TEST(SafeFileWriter, BackupReceivesTheOldContentAndKeepsItsRights)
{
    Folder f;
    writePlain(f.at("notes.txt"), "first");
    ::chmod(f.at("notes.txt").c_str(), 0640);
    // The first save copies "first" into the backup; the second save below overwrites the backup
    // with "second".
    ASSERT_TRUE(writeFileSafely(f.at("notes.txt"), "second", f.at("notes.BAK")).ok);
    EXPECT_EQ(readAll(f.at("notes.BAK")), "first");
    ASSERT_TRUE(writeFileSafely(f.at("notes.txt"), "third", f.at("notes.BAK")).ok);
    EXPECT_EQ(readAll(f.at("notes.txt")), "third");
    EXPECT_EQ(readAll(f.at("notes.BAK")), "second"); // a later save replaces the backup
    struct stat info;
    ASSERT_EQ(::stat(f.at("notes.BAK").c_str(), &info), 0);
    // The backup takes the mode of the file it was copied from, 0640 here.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(f.dir), (std::vector<std::string>{"notes.BAK", "notes.txt"}));
}

TEST(SafeFileWriter, NoBackupOfAFileThatDidNotExist)
{
    Folder f;
    ASSERT_TRUE(writeFileSafely(f.at("a.txt"), "x", f.at("a.BAK")).ok);
    EXPECT_FALSE(exists(f.at("a.BAK")));
}

TEST(SafeFileWriter, BackupNameEqualToTheFileItselfIsSkipped)
{
    Folder f;
    writePlain(f.at("notes.BAK"), "old");
    // When the backup path equals the target, no backup is made: the file just gets the new
    // content and no second entry appears.
    ASSERT_TRUE(writeFileSafely(f.at("notes.BAK"), "new", f.at("notes.BAK")).ok);
    EXPECT_EQ(readAll(f.at("notes.BAK")), "new");
    EXPECT_EQ(entries(f.dir), std::vector<std::string>{"notes.BAK"});
}

TEST(SafeFileWriter, WritingThroughASymbolicLinkChangesTheTargetAndKeepsTheLink)
{
    Folder f;
    QDir(f.dir.path()).mkdir("real");
    writePlain(f.at("real/doc.txt"), "old");
    // The link target is relative, so it is resolved against the folder that holds the link.
    ASSERT_EQ(::symlink("real/doc.txt", f.at("link.txt").c_str()), 0);
    ASSERT_TRUE(writeFileSafely(f.at("link.txt"), "new", f.at("link.BAK")).ok);
    struct stat info;
    ASSERT_EQ(::lstat(f.at("link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(readAll(f.at("real/doc.txt")), "new");
    EXPECT_EQ(readAll(f.at("link.BAK")), "old");
    // resolveWriteTarget follows the link to the path that was actually written.
    EXPECT_EQ(resolveWriteTarget(f.at("link.txt")), f.at("real/doc.txt"));
}

TEST(SafeFileWriter, DanglingLinkCreatesItsTarget)
{
    Folder f;
    ASSERT_EQ(::symlink("later.txt", f.at("link.txt").c_str()), 0);
    ASSERT_TRUE(writeFileSafely(f.at("link.txt"), "made").ok);
    EXPECT_EQ(readAll(f.at("later.txt")), "made");
}

TEST(SafeFileWriter, LinkLoopIsRefused)
{
    Folder f;
    ASSERT_EQ(::symlink("b", f.at("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", f.at("b").c_str()), 0);
    // a and b point at each other; the writer reports ELOOP instead of following the links without
    // end.
    const SafeWriteResult r = writeFileSafely(f.at("a"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ELOOP);
}

TEST(SafeFileWriter, MissingFolderFailsAndCreatesNothing)
{
    Folder f;
    const SafeWriteResult r = writeFileSafely(f.at("no/such/file.txt"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOENT);
    // Nothing is created in the existing parent folder, not even a temporary file.
    EXPECT_TRUE(entries(f.dir).empty());
}

TEST(SafeFileWriter, AFolderUnderTheNameIsNeverReplaced)
{
    Folder f;
    QDir(f.dir.path()).mkdir("doc");
    const SafeWriteResult r = writeFileSafely(f.at("doc"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EISDIR);
    EXPECT_EQ(entries(f.dir), std::vector<std::string>{"doc"});
}

// A write that fails half way (here: the process's file size limit, which
// holds for root too) leaves the old file and its backup untouched.
TEST(SafeFileWriter, FailedWriteLeavesFileAndBackupAsTheyWere)
{
    Folder f;
    writePlain(f.at("notes.txt"), "the old text");
    writePlain(f.at("notes.BAK"), "the old backup");
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, writing past the limit fails with EFBIG instead of ending the process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 64 bytes is well below the 1000 bytes to be written, so the write fails part way through.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SafeWriteResult r = writeFileSafely(f.at("notes.txt"), std::string(1000, 'n'), f.at("notes.BAK"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EFBIG);
    EXPECT_EQ(readAll(f.at("notes.txt")), "the old text");
    EXPECT_EQ(readAll(f.at("notes.BAK")), "the old backup");
    // Only the two original files remain, with no temporary beside them.
    EXPECT_EQ(entries(f.dir), (std::vector<std::string>{"notes.BAK", "notes.txt"}));
}

// The same limit with the signal at its default action, which would end the
// program: the writer fails like any other write and leaves no temporary file.
TEST(SafeFileWriter, FileSizeLimitIsAWriteErrorNotTheEnd)
{
    Folder f;
    writePlain(f.at("notes.txt"), "the old text");
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With the default action, the test process survives only if the writer keeps the signal from
    // ending it.
    auto previous = std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SafeWriteResult r = writeFileSafely(f.at("notes.txt"), std::string(1000, 'n'), f.at("notes.BAK"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EFBIG);
    EXPECT_EQ(readAll(f.at("notes.txt")), "the old text");
    // No backup is made either, since the write failed.
    EXPECT_EQ(entries(f.dir), std::vector<std::string>{"notes.txt"});
}

// A file without write bits is read-only: it is not replaced (root could).
TEST(SafeFileWriter, AFileWithoutWriteBitsIsNotReplaced)
{
    Folder f;
    writePlain(f.at("locked.txt"), "old");
    ::chmod(f.at("locked.txt").c_str(), 0444);
    const SafeWriteResult r = writeFileSafely(f.at("locked.txt"), "new", f.at("locked.BAK"));
    EXPECT_FALSE(r.ok);
    // The missing write bits alone cause the refusal, reported as EACCES.
    EXPECT_EQ(r.error, EACCES);
    EXPECT_EQ(readAll(f.at("locked.txt")), "old");
    // A refused write creates neither a backup nor a temporary file.
    EXPECT_EQ(entries(f.dir), std::vector<std::string>{"locked.txt"});
}

// A file with a second name: both names see the new text, the backup holds
// the old one, and a failed write leaves the old text in place.
TEST(SafeFileWriter, HardLinkedFileIsWrittenInPlace)
{
    Folder f;
    writePlain(f.at("a.txt"), "old text");
    // link gives the same file a second name, which raises its link count to 2.
    ASSERT_EQ(::link(f.at("a.txt").c_str(), f.at("b.txt").c_str()), 0);
    ::chmod(f.at("a.txt").c_str(), 0640);
    ASSERT_TRUE(writeFileSafely(f.at("a.txt"), "new", f.at("a.BAK")).ok);
    EXPECT_EQ(readAll(f.at("a.txt")), "new");
    // Both names share one file, so b.txt shows the new text too.
    EXPECT_EQ(readAll(f.at("b.txt")), "new");
    EXPECT_EQ(readAll(f.at("a.BAK")), "old text");
    struct stat info;
    ASSERT_EQ(::stat(f.at("a.txt").c_str(), &info), 0);
    // A link count still at 2 shows that a.txt was not swapped for a new file.
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(f.dir), (std::vector<std::string>{"a.BAK", "a.txt", "b.txt"}));

    // Without a backup, and a write that fails half way.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    // SIGXFSZ is left as it is here; the test before this one covers the writer under the default
    // action.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SafeWriteResult r = writeFileSafely(f.at("b.txt"), std::string(1000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(r.ok);
    // The failed write through b.txt left the shared content "new" in place for both names, and no
    // backup or temporary was added.
    EXPECT_EQ(readAll(f.at("a.txt")), "new");
    EXPECT_EQ(entries(f.dir), (std::vector<std::string>{"a.BAK", "a.txt", "b.txt"}));
}
