// Every file the program reads whole for itself is taken only when it is a
// regular file of its reader's size: a folder, a FIFO, a link to a device or
// a file too large in its place is refused and named, never read (a FIFO
// would hold the program, a device would fill the memory).
#include "tests/wordstar/wordstar_fixture.h"

#include "document/dictionary.h"
#include "editor/file_reader.h"
#include "wordstar/dot_help.h"
#include "wordstar/macro_files.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

// An editor whose word file and dictionary lie where the test puts them.
class ReaderEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    std::string WordFile, Dictionary;
    std::string DictionaryFileName() const override { return WordFile; }
    std::string TranslationFileName() const override { return Dictionary; }
};

enum class Special { Folder, Fifo, LinkToDevice, TooLarge };

const char *KindName(Special k)
{
    switch (k) {
    case Special::Folder:
        return "a folder";
    case Special::Fifo:
        return "a FIFO";
    case Special::LinkToDevice:
        return "a link to /dev/zero";
    case Special::TooLarge:
        return "a file too large";
    }
    return "";
}

// Puts the special thing at Path; a file too large is sparse, so it costs
// no disk.
bool Place(Special k, const std::string &Path, std::size_t Limit)
{
    switch (k) {
    case Special::Folder:
        return ::mkdir(Path.c_str(), 0700) == 0;
    case Special::Fifo:
        return ::mkfifo(Path.c_str(), 0600) == 0;
    case Special::LinkToDevice:
        return ::symlink("/dev/zero", Path.c_str()) == 0;
    case Special::TooLarge: {
        const int fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool sized = fd >= 0 && ::ftruncate(fd, off_t(Limit) + 1) == 0;
        if (fd >= 0)
            ::close(fd);
        return sized;
    }
    }
    return false;
}

std::string Reason(Special k, std::size_t Limit)
{
    switch (k) {
    case Special::Folder:
        return ": a folder";
    case Special::Fifo:
    case Special::LinkToDevice:
        return ": not a regular file";
    case Special::TooLarge:
        return ": larger than " + std::to_string(Limit >> 20) + " MB";
    }
    return "";
}

class SpecialFiles : public WordstarTest {
public:
    using WordstarTest::dir;
    using WordstarTest::MakeEditor;
    using WordstarTest::modal;
    using WordstarTest::SettingsFile;

protected:
    QByteArray oldConfigHome;
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        QDir(dir.path()).mkpath("config/morvel");
        QDir(dir.path()).mkpath("fmt");
        ResetDotCommandHelp();
    }
    void TearDown() override
    {
        ResetDotCommandHelp();
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
        WordstarTest::TearDown();
    }

public:
    std::string ConfigFolder() const { return dir.filePath("config/morvel").toStdString() + "/"; }

    bool Said(const std::string &text) const
    {
        for (const auto &m : modal.messages)
            if (m.text.toStdString() == text)
                return true;
        return false;
    }
    std::string AllSaid() const
    {
        std::string all;
        for (const auto &m : modal.messages)
            all += "[" + m.text.toStdString() + "] ";
        return all;
    }
};

struct Reader {
    const char *what;
    std::function<std::string(SpecialFiles &)> path;
    std::size_t limit;
    // Runs the reader; answers what it says when it refuses, for the test
    // to compare, and checks what the program did instead.
    std::function<void(SpecialFiles &, const std::string &Path, const std::string &Refusal)> run;
};

TEST_F(SpecialFiles, EveryReaderRefusesAndNamesWhatIsNoFileOfItsSize)
{
    const std::vector<Reader> readers = {
        {"settings file morvel.dta", [](SpecialFiles &t) { return t.SettingsFile(); }, kSettingsFileLimit,
         [](SpecialFiles &t, const std::string &path, const std::string &refusal) {
             std::unique_ptr<ReaderEditor> e(t.MakeEditor<ReaderEditor>());
             EXPECT_FALSE(e->LoadSettings()) << "a first run instead";
             EXPECT_TRUE(t.Said(refusal)) << t.AllSaid();
             struct stat info;
             ASSERT_EQ(::lstat(path.c_str(), &info), 0);
             EXPECT_TRUE(S_ISREG(info.st_mode)) << "the new settings are written";
             EXPECT_EQ(::lstat((path + ".bad").c_str(), &info), 0) << "what was there is put aside";
         }},
        {"screen font list edifonts.ini", [](SpecialFiles &t) { return t.ConfigFolder() + "edifonts.ini"; },
         kSettingsFileLimit,
         [](SpecialFiles &t, const std::string &, const std::string &refusal) {
             // The list is read when the editor is made, before its window.
             std::unique_ptr<ReaderEditor> e(t.MakeEditor<ReaderEditor>());
             EXPECT_TRUE(t.Said(refusal + ", using default font instead")) << t.AllSaid();
             ASSERT_EQ(e->FontList.Count, 1);
             EXPECT_EQ(e->FontList[1].Text, "Courier 12");
         }},
        {"dot-command help dothelpe.txt", [](SpecialFiles &t) { return t.dir.filePath("fmt/dothelpe.txt").toStdString(); },
         kHelpFileLimit,
         [](SpecialFiles &t, const std::string &, const std::string &refusal) {
             std::string refused;
             const std::string formatter = t.dir.filePath("fmt/fmt.sh").toStdString();
             EXPECT_TRUE(DotCommandHelp(formatter, 0, &refused).empty());
             EXPECT_EQ(refused, refusal);
             refused.clear();
             DotCommandHelp(formatter, 0, &refused);
             EXPECT_EQ(refused, "") << "told once";
         }},
        {"spell-check word file", [](SpecialFiles &t) { return t.dir.filePath("words.txt").toStdString(); },
         kWordFileLimit,
         [](SpecialFiles &t, const std::string &path, const std::string &refusal) {
             std::unique_ptr<ReaderEditor> e(t.MakeEditor<ReaderEditor>());
             e->WordFile = path;
             TBothEditor::SpellWordTable().Loaded = false;
             t.modal.messages.clear();
             EXPECT_FALSE(e->SpellCheckStart());
             ASSERT_EQ(t.modal.messages.size(), 1u) << "no question for a new list";
             EXPECT_TRUE(t.Said(refusal)) << t.AllSaid();
             EXPECT_FALSE(e->SpellCheckOn());
         }},
        {"translation dictionary", [](SpecialFiles &t) { return t.dir.filePath("dict.txt").toStdString(); },
         kDictionaryFileLimit,
         [](SpecialFiles &t, const std::string &path, const std::string &refusal) {
             std::unique_ptr<ReaderEditor> e(t.MakeEditor<ReaderEditor>());
             e->Dictionary = path;
             t.modal.messages.clear();
             e->ToggleTranslation();
             EXPECT_TRUE(t.Said(refusal)) << t.AllSaid();
             EXPECT_FALSE(e->TranslationOn());
             TDictionaryTable table;
             std::string refused;
             EXPECT_FALSE(LoadDictionary(table, path, {}, &refused));
             EXPECT_EQ(refused, refusal);
         }},
        {"function-key macro file", [](SpecialFiles &t) { return t.dir.filePath("F1.mac").toStdString(); },
         kMacroFileLimit,
         [](SpecialFiles &t, const std::string &path, const std::string &refusal) {
             std::string refused;
             EXPECT_FALSE(ReadMacroFile(path, &refused).has_value());
             EXPECT_EQ(refused, refusal);
             std::unique_ptr<ReaderEditor> e(t.MakeEditor<ReaderEditor>());
             t.modal.messages.clear();
             EXPECT_FALSE(e->PlayMacroFile(QFile::decodeName(QByteArray::fromStdString(path))));
             EXPECT_TRUE(t.Said(refusal)) << t.AllSaid();
         }},
    };
    for (const Reader &reader : readers)
        for (const Special kind : {Special::Folder, Special::Fifo, Special::LinkToDevice, Special::TooLarge}) {
            SCOPED_TRACE(std::string(reader.what) + " that is " + KindName(kind));
            const std::string path = reader.path(*this);
            std::error_code error;
            std::filesystem::remove_all(path, error); // a font list written by an editor made before
            ASSERT_TRUE(Place(kind, path, reader.limit));
            modal.messages.clear();
            reader.run(*this, path, "Error reading " + path + Reason(kind, reader.limit));
            // The next row starts from nothing in that place.
            std::filesystem::remove_all(path, error);
            std::filesystem::remove(path + ".bad", error);
            std::filesystem::remove_all(path + ".bad", error);
            ResetDotCommandHelp();
        }
}

} // namespace
