/*
 * Covers the file and path helpers: splitting and trimming paths, file modes, sizes, the read-only
 * attribute mapped onto Unix mode bits, the per-user data directory, the memory block calls, and
 * the byte-exact conversion between file-name bytes and QString. Tests that depend on the
 * environment change variables through ScopedEnv, which restores them at scope end. Most of them
 * work in a QTemporaryDir. Data-directory failures are reported through the scripted modal driver,
 * whose recorded messages the tests inspect. Several tests build folder names that are not UTF-8
 * and create them with raw system calls.
 */
#include "frame/files.h"
#include "frame/memory.h"

#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Saves the previous value only if the variable was set, so the destructor can tell "restore"
    // apart from "unset again". A nullopt value unsets the variable for the object's life. name_
    // keeps the pointer only, so the string must outlive the object.
    ScopedEnv(const char *name, const std::optional<QByteArray> &value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    std::optional<QByteArray> old_;
};

// Writes content in binary mode so bytes arrive unchanged; the stream closes at the end of the
// statement, before the path is returned.
std::string makeFile(const QTemporaryDir &dir, const char *name, const std::string &content)
{
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

mode_t modeOf(const std::string &path)
{
    struct stat info;
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // Masks st_mode with 07777 to keep only the permission, setuid, setgid and sticky bits,
    // dropping the file-type bits.
    return info.st_mode & 07777;
}

} // namespace

TEST(Paths, SplitPath)
{
    struct Case { const char *path, *directory, *name, *extension; };
    // The directory keeps its trailing slash; the extension runs from the last dot of the name and
    // includes it, so ".profile" is all extension and "file." yields "."; backslash and colon are
    // ordinary characters.
    const Case cases[] = {
        {"a.b/c.d.txt", "a.b/", "c.d", ".txt"},
        {"name", "", "name", ""},
        {"dir/.profile", "dir/", "", ".profile"},
        {"/x/y/", "/x/y/", "", ""},
        {"/file.", "/", "file", "."},
        {"", "", "", ""},
        {"back\\slash.ws", "", "back\\slash", ".ws"},
        {"notes: draft.txt", "", "notes: draft", ".txt"},
        {"/home/u/a b/c", "/home/u/a b/", "c", ""},
    };
    for (const Case &c : cases) {
        // Every output is preset to "x" so an empty expected value proves SplitPath assigned it
        // instead of leaving it.
        std::string directory = "x", name = "x", extension = "x";
        SplitPath(c.path, directory, name, extension);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(Paths, StripTrailingSlash)
{
    // Exactly one trailing slash is removed: "/a//" keeps one and "/" becomes empty.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""}, {"/", ""}, {"/a/", "/a"}, {"/a//", "/a/"}, {"/a", "/a"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(StripTrailingSlash(in), out) << in;
}

TEST(Files, FileModeFollowsTheTextFileModes)
{
    // Any mode other than the three named ones (12345 here) maps like fmOutput to 1, while 0 maps
    // like fmInOut to 2.
    const std::pair<int, int> cases[] = {{fmInput, 64}, {fmOutput, 1}, {12345, 1}, {fmInOut, 2}, {0, 2}};
    for (auto [textMode, expected] : cases) {
        SetFileModeFor(textMode);
        EXPECT_EQ(FileMode, expected) << std::hex << textMode;
    }
}

TEST(Files, SizeIsOfExactlyTheNamedFileAndNeedsNoShortCut)
{
    QTemporaryDir dir;
    const std::string small = makeFile(dir, "ten.txt", "0123456789");
    makeFile(dir, "other.txt", "abc");
    EXPECT_EQ(FileSizeByName(small), 10);
    // A wildcard is not expanded, so "*.txt" counts as a missing file; missing files and
    // directories all give 0.
    EXPECT_EQ(FileSizeByName(dir.filePath("*.txt").toStdString()), 0);
    EXPECT_EQ(FileSizeByName(dir.filePath("missing").toStdString()), 0);
    EXPECT_EQ(FileSizeByName(dir.path().toStdString()), 0);

    // Sparse: takes no room on the disk.
    const std::string big = makeFile(dir, "big.bin", "");
    // 2^32 + 10 = 4294967306 bytes, one past the 32-bit range, so a size truncated to 32 bits
    // would read as 10.
    std::filesystem::resize_file(big, (std::uintmax_t(1) << 32) + 10);
    EXPECT_EQ(FileSizeByName(big), (std::int64_t(1) << 32) + 10);
}

TEST(Files, ReadOnlyRoundTripUsesTheModeBits)
{
    QTemporaryDir dir;
    const std::string path = makeFile(dir, "locked.ws", "text");
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    EXPECT_EQ(GetFileAttr(path), 0);

    // Setting read-only clears every write bit: 0664 becomes 0444.
    EXPECT_EQ(SetFileAttr(path, faReadOnly), 0);
    EXPECT_EQ(modeOf(path), mode_t(0444));
    EXPECT_EQ(GetFileAttr(path) & faReadOnly, faReadOnly);

    EXPECT_EQ(SetFileAttr(path, 0), 0);
    // Clearing the attribute gives write back to the owner only, so 0444 becomes 0644, not the old
    // 0664.
    EXPECT_EQ(modeOf(path), mode_t(0644));
    EXPECT_EQ(GetFileAttr(path), 0);

    // A file someone else may write is not read-only, and clearing leaves it so.
    ASSERT_EQ(::chmod(path.c_str(), 0460), 0);
    // In 0460 the owner has no write bit, but the group may write, so the file does not count as
    // read-only and clearing changes nothing.
    EXPECT_EQ(GetFileAttr(path), 0);
    EXPECT_EQ(SetFileAttr(path, 0), 0);
    EXPECT_EQ(modeOf(path), mode_t(0460));

    EXPECT_EQ(GetFileAttr(dir.path().toStdString()) & faDirectory, faDirectory);
    // Both calls report faError for a missing path instead of a valid attribute or success.
    EXPECT_EQ(GetFileAttr(dir.filePath("missing").toStdString()), faError);
    EXPECT_EQ(SetFileAttr(dir.filePath("missing").toStdString(), faReadOnly), faError);
}

TEST(DataDirectory, CreatedWithItsParentsAndFoundTheSecondTime)
{
    QTemporaryDir dir;
    const QByteArray config = QFile::encodeName(dir.filePath("missing/config"));
    // The configured folder does not exist yet; GetDataDirectory must create
    // "missing/config/morvel" with all its parents.
    ScopedEnv xdg("XDG_CONFIG_HOME", config);
    ScriptedModalDriver modal;

    const std::string expected = config.toStdString() + "/morvel/";
    EXPECT_EQ(GetDataDirectory(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    // A second call finds the folder already there, returns the same path and still raises no
    // message.
    EXPECT_EQ(GetDataDirectory(), expected);
    EXPECT_TRUE(modal.messages.empty());
}

TEST(DataDirectory, FallsBackToTheHomeConfigFolder)
{
    QTemporaryDir dir;
    ScopedEnv home("HOME", QFile::encodeName(dir.path()));
    ScriptedModalDriver modal;
    // An unset XDG_CONFIG_HOME and a relative one are both ignored in favour of HOME/.config; the
    // inner ScopedEnv restores the variable at the end of each pass.
    for (std::optional<QByteArray> xdg : {std::optional<QByteArray>(), std::optional<QByteArray>("relative/cfg")}) {
        ScopedEnv unset("XDG_CONFIG_HOME", xdg);
        const std::string expected = dir.path().toStdString() + "/.config/morvel/";
        EXPECT_EQ(GetDataDirectory(), expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
    }
    EXPECT_TRUE(modal.messages.empty());
}

TEST(DataDirectory, AFailureIsToldAndThePathStillReturned)
{
    QTemporaryDir dir;
    // A file where a folder should be stops even root.
    makeFile(dir, "plain-file", "x");
    const QByteArray config = QFile::encodeName(dir.filePath("plain-file/config"));
    ScopedEnv xdg("XDG_CONFIG_HOME", config);
    ScriptedModalDriver modal;

    const std::string expected = config.toStdString() + "/morvel/";
    // The path is returned even though the folder could not be made; the failure is told only
    // through one error message with a single OK button.
    EXPECT_EQ(GetDataDirectory(), expected);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              "Creating data directory " + QString::fromStdString(expected) + " failed. Please create it manually.");
    EXPECT_EQ(modal.messages[0].type, mtError);
    EXPECT_EQ(modal.messages[0].buttons, mbOKOnly);
}

TEST(Memory, BlocksAreUsableAndReleasedWithTheirSize)
{
    void *block = nullptr;
    SibGetMem(block, 300);
    ASSERT_NE(block, nullptr);
    // All 300 requested bytes must be writable.
    std::memset(block, 0xAB, 300);
    SibFreeMem(block, 300);
    // Freeing a null block of size 0 must be accepted.
    SibFreeMem(nullptr, 0);
}

// File names are bytes: a name that is no UTF-8 comes back byte for byte,
// and names that are UTF-8 read as their characters.
TEST(FileNameBytes, EveryByteSurvivesTheRoundTrip)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // The cases include sequences that are not valid UTF-8: truncated, overlong, surrogate-encoded
    // and Latin-1 bytes, each of which must come back unchanged.
    const Case cases[] = {
        {"ascii", "notes.txt"},
        {"utf-8 umlauts", "gr\xC3\xB6\xC3\x9F" "e.txt"},
        {"latin-1 umlauts", "gr\xFC\xDF" "e.txt"},
        {"truncated sequence", "a\xC3"},
        {"overlong slash", "a\xC0\xAF" "b"},
        {"encoded surrogate", "\xED\xB2\x80"},
        {"four-byte character", "\xF0\x9F\x98\x80.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileNameBytes(FileNameFromBytes(c.bytes)), c.bytes);
    }
    EXPECT_EQ(FileNameFromBytes("gr\xC3\xB6\xC3\x9F" "e"), QString::fromUtf8("gr\xC3\xB6\xC3\x9F" "e"));
    // Two different byte sequences must give different strings, so invalid bytes are not collapsed
    // into characters that other bytes decode to.
    EXPECT_NE(FileNameFromBytes("gr\xFC\xDF" "e"), FileNameFromBytes("gr\xEF\xBF\xBD\xEF\xBF\xBD" "e"));
}

// A relative name is made absolute against the current folder's own bytes,
// also when that folder's name is no UTF-8; "." and ".." fold away.
TEST(FileNameBytes, AbsoluteNameKeepsTheFolderBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + "/B\xFC" "cher";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // Between the two chdir calls there is no ASSERT, so a failing call cannot leave the process
    // in the temporary folder.
    ASSERT_EQ(::chdir(folder.constData()), 0);
    // "./sub/.." folds away, leaving the file directly in the current folder, whose bytes are not
    // UTF-8.
    const QString relative = AbsoluteFileName(FileNameFromBytes("./sub/../gr\xFC\xDF" "e.txt"));
    const QString absolute = AbsoluteFileName(FileNameFromBytes(folder + "/x/../a.txt"));
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(FileNameBytes(relative), folder + "/gr\xFC\xDF" "e.txt");
    EXPECT_EQ(FileNameBytes(absolute), folder + "/a.txt");
    // An empty name stays empty and is not turned into the current folder.
    EXPECT_TRUE(AbsoluteFileName(QString()).isEmpty());
}

// A file dialog starts in the folder it is given when Qt can read its name,
// else in the nearest parent it can.
TEST(FileNameBytes, FileDialogsStartWhereQtCanReadTheName)
{
    struct Case {
        const char *folder;
        const char *start;
    };
    // The folders need not exist; only their names count. The first valid-UTF-8 ancestor wins:
    // "/home/\xFC/deep/er" falls back past two levels to "/home", and an empty name stays empty.
    const Case cases[] = {
        {"/home/writer/B\xC3\xBC" "cher", "/home/writer/B\xC3\xBC" "cher"},
        {"/home/writer/B\xFC" "cher", "/home/writer"},
        {"/home/\xFC/deep/er", "/home"},
        {"/\xFC", "/"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(FileDialogFolder(FileNameFromBytes(QByteArray(c.folder))), QString::fromUtf8(c.start));
    }
}
