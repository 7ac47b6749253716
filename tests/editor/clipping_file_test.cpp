/*
 * Checks how clipping files are named, where they are kept and how they are written. A name is
 * built from the first characters of the text, with separators dropped or replaced, plus the
 * document's extension or ".txt". The folder lies under XDG_RUNTIME_DIR and only its owner may
 * enter it. Writing replaces whatever is at the path with a new file that only its owner can read
 * and write, and a symbolic link under that name is replaced without its target being touched.
 */
#include "editor/clipping_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ClippingFileName takes a pointer and a byte count, so the whole string is passed with its size.
std::string Name(std::string_view document, const std::string &text)
{
    return ClippingFileName(document, text.data(), int(text.size()));
}

} // namespace

TEST(ClippingFile, NameIsMadeFromTheText)
{
    EXPECT_EQ(Name("", "Hello world, this is a test"), "Hello_world_this^is_a_test.txt");
    // Text made only of commas, blanks and semicolons leaves an empty stem and just the extension.
    EXPECT_EQ(Name("", ",,, ;;"), ".txt");
    // The extension follows the document's own. When the document name has none, ".txt" is used,
    // and a dot in a folder name does not count.
    EXPECT_EQ(Name("/home/u/notes.ws", "ab cd"), "ab_cd.ws");
    EXPECT_EQ(Name("/home/u.v/notes", "ab"), "ab.txt");
    // The stem is cut to 26 characters.
    EXPECT_EQ(Name("", std::string(30, 'x')), std::string(26, 'x') + ".txt");
    // Line-end characters are dropped without leaving a separator.
    EXPECT_EQ(Name("", "a\r\nb"), "ab.txt");
    // German letters of code page 1252 stay; other upper-half bytes do not.
    EXPECT_EQ(Name("", "\xE4rger \x84x"), "\xE4rger_x.txt");
    // Only the first `length` bytes count.
    EXPECT_EQ(ClippingFileName("", "abcdef", 3), "abc.txt");
}

TEST(ClippingFile, MaskExtensionIsEverythingAfterTheFirstDot)
{
    EXPECT_EQ(FileMaskExtension("letter.doc.txt"), "doc.txt");
    EXPECT_EQ(FileMaskExtension("*"), "");
    EXPECT_EQ(FileMaskExtension("README"), "");
    EXPECT_EQ(FileMaskExtension("*.ws"), "ws");
}

TEST(ClippingFile, FolderIsPrivate)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // XDG_RUNTIME_DIR points at a temporary folder only while ClippingFolder runs, and is restored
    // straight after.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const std::string folder = ClippingFolder();
    qputenv("XDG_RUNTIME_DIR", saved);

    ASSERT_FALSE(folder.empty());
    // rfind from position 0 checks that the folder path starts with the runtime path.
    EXPECT_EQ(folder.rfind(runtime.path().toStdString(), 0), 0u);
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Only the owner may read, write and enter the folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(ClippingFile, WritesAFreshFileAndNeverFollowsALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString() + "/clip.txt";
    ASSERT_TRUE(WriteClippingFile(path, "one", 3));
    ASSERT_TRUE(WriteClippingFile(path, "two!", 4)); // an older file is replaced
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "two!");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The file is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A link placed under the name is replaced by a file, its target untouched.
    const std::string target = dir.path().toStdString() + "/target";
    { std::ofstream(target) << "keep"; }
    const std::string link = dir.path().toStdString() + "/link.txt";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    // Writing through the link's name must not follow the link.
    ASSERT_TRUE(WriteClippingFile(link, "new", 3));
    std::ifstream targetIn(target);
    std::string kept;
    std::getline(targetIn, kept);
    EXPECT_EQ(kept, "keep");
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}
