/*
 * Tests the frame helper routines with GoogleTest. They cover byte upper-casing under two rules,
 * folder and data-path resolution, the German/English switch, command-line switch recognition,
 * list copying, dictionary code-page conversion and posting a message to editor views. Tests that
 * change process-wide state save it first and put it back at the end: the fixture does this for
 * XDG_CONFIG_HOME and the LangShort test for the global Language. The posting test needs a
 * QApplication, since posted messages reach their views only when processEvents runs.
 */
#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "probe_control.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

TEST(UpperCase, Latin1RuleFoldsTheUpperHalfAsciiRuleLeavesIt)
{
    // The input mixes lower-case ASCII letters, bytes from the upper half, one upper-half byte
    // below 0xE0 (0x84) and punctuation, so each rule's range shows in one string.
    const std::string text = "a\xff\xf7\xe9z\x84!";
    // Under the Latin-1 rule each byte from 0xE0 up loses 0x20: 0xFF becomes 0xDF, 0xF7 becomes
    // 0xD7 and 0xE9 becomes 0xC9, while 0x84 and '!' stay.
    EXPECT_EQ(UpperShort(text), "A\xdf\xd7\xc9Z\x84!");
    // The ASCII rule changes only 'a' to 'z' and passes every upper-half byte through unchanged.
    EXPECT_EQ(UpCaseShortString(text), "A\xff\xf7\xe9Z\x84!");
    // The explicit length of 3 keeps the embedded zero byte in the string, so this checks that the
    // routine walks the whole length rather than stopping at the first zero.
    EXPECT_EQ(UpperShort(std::string("a\0b", 3)), std::string("A\0B", 3));
    EXPECT_EQ(UpCharLatin1('\xe0'), '\xc0');
    // 0xDF is left as it is, so the Latin-1 folding starts above it.
    EXPECT_EQ(UpCharLatin1('\xdf'), '\xdf');
    EXPECT_EQ(UpCharLatin1('{'), '{');
}

TEST(PathDirectory, TextBeforeTheLastSlashOrTheCurrentFolder)
{
    EXPECT_EQ(PathDirectory("/a/b/c.txt"), "/a/b");
    // When the only slash is the leading one, the result is an empty string rather than "/".
    EXPECT_EQ(PathDirectory("/x"), "");
    EXPECT_EQ(PathDirectory("rel/name"), "rel");
    // A name without a slash resolves to the current folder, which is compared without a trailing
    // slash unless it is the root "/".
    std::string current = QDir::currentPath().toStdString();
    if (current.size() > 1 && current.back() == '/')
        current.pop_back();
    EXPECT_EQ(PathDirectory("bare.txt"), current);
}

// Points XDG_CONFIG_HOME at a fresh temporary folder so the data directory is known. The
// constructor body runs after dir exists, and the destructor body restores the old value before
// dir is removed.
struct DataDirFixture : ::testing::Test {
    DataDirFixture()
    {
        old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    }
    ~DataDirFixture() override { qputenv("XDG_CONFIG_HOME", old); }
    QTemporaryDir dir;
    QByteArray old;
};

TEST_F(DataDirFixture, BareNamesLieInTheDataDirectory)
{
    // The data directory is the config home followed by "/morvel/".
    const std::string data = dir.path().toStdString() + "/morvel/";
    // Only a bare file name is moved into the data directory. An absolute path, a relative path
    // with a slash and an empty string all come back unchanged.
    EXPECT_EQ(ExpandToDataDir("dictnary.txt"), data + "dictnary.txt");
    EXPECT_EQ(ExpandToDataDir("/home/u/words.txt"), "/home/u/words.txt");
    EXPECT_EQ(ExpandToDataDir("sub/words.txt"), "sub/words.txt");
    EXPECT_EQ(ExpandToDataDir(""), "");
    EXPECT_EQ(WritableMacroFolder(), data + "f-macros");
}

TEST(ProgramFolders, ComeFromTheResolvedProgramPath)
{
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    // Joining the program folder, a slash and the executable's file name rebuilds the application
    // path, so ProgramFolder has no trailing slash.
    EXPECT_EQ(ProgramFolder() + "/" + QFileInfo(QString::fromStdString(exe)).fileName().toStdString(), exe);
    EXPECT_EQ(MacroFolder(), ProgramFolder() + "/f-macros");
    // The macro folder is absolute because it is built on the absolute program folder.
    EXPECT_EQ(MacroFolder().front(), '/');
}

TEST(LangShort, GermanOnlyForLanguageOne)
{
    // Language is a global, so its value is saved here and restored at the end.
    const int saved = Language;
    Language = 1;
    EXPECT_EQ(LangShort("Datei", "file"), "Datei");
    Language = 0;
    EXPECT_EQ(LangShort("Datei", "file"), "file");
    // Any value other than 1 gives the English text; 7 stands for the out-of-range case.
    Language = 7;
    EXPECT_EQ(LangShort("Datei", "file"), "file");
    Language = saved;
}

struct SwitchCase {
    const char *argument;
    bool system;
};
// Makes GoogleTest print a case as its quoted argument instead of raw struct bytes.
void PrintTo(const SwitchCase &c, std::ostream *os) { *os << '"' << c.argument << '"'; }
class SystemSwitches : public ::testing::TestWithParam<SwitchCase> {};
TEST_P(SystemSwitches, Recognised)
{
    EXPECT_EQ(IsSystemSwitch(GetParam().argument), GetParam().system) << GetParam().argument;
}
// Matching is case-sensitive. "-LOG" and "-WDSIBYLIDE" must match exactly, since "-LOGX" fails,
// but "-PSN_" works as a prefix, so both "-PSN_" alone and "-PSN_0_123" count. An empty argument
// is no switch.
INSTANTIATE_TEST_SUITE_P(Table, SystemSwitches,
                         ::testing::Values(SwitchCase{"-LOG", true}, SwitchCase{"-log", false},
                                           SwitchCase{"-LOGX", false}, SwitchCase{"-WDSIBYLIDE", true},
                                           SwitchCase{"-PSN_0_123", true}, SwitchCase{"-PSN_", true},
                                           SwitchCase{"-psn_1", false}, SwitchCase{"file.ws", false},
                                           SwitchCase{"", false}));

TEST(FirstChar7, FirstCharacterAndNoReadPastAnEmptyText)
{
    EXPECT_EQ(FirstChar7("Ja"), 'J');
    // An empty text gives '\0' instead of reading past its end.
    EXPECT_EQ(FirstChar7(""), '\0');
}

TEST(CopySibylList, CreatesEmptiesAndCopiesInOrder)
{
    tSibylList source;
    source.Add(3);
    source.Add(1);
    // With a null target, CopySibylList allocates the list and hands it back through the
    // reference.
    tSibylList *target = nullptr;
    CopySibylList(&source, target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Items(), source.Items());
    // Adding 9 before the second copy proves that the copy first empties the target: the result is
    // 3, 1, 2, with no 9 left in it.
    target->Add(9);
    source.Add(2);
    CopySibylList(&source, target);
    EXPECT_EQ(target->Items(), (std::vector<intptr_t>{3, 1, 2}));
    tSibylList *keep = target;
    // A null source leaves both the target pointer and its three items untouched.
    CopySibylList(nullptr, target);
    EXPECT_EQ(target, keep);
    EXPECT_EQ(target->Count(), 3);
    delete target;
}

TEST(DictionaryConversion, TurnsBetweenTheTwoCodePages)
{
    // On these four bytes the two conversions are each other's inverse.
    EXPECT_EQ(ConvertForDictionary("\x84\x94\x81\xe1"), "\xe4\xf6\xfc\xdf");
    EXPECT_EQ(ConvertFromDictionary("\xe4\xf6\xfc\xdf"), "\x84\x94\x81\xe1");
}

TEST(PostToEditors, OneMessageToTheWindowOfEveryViewInOrder)
{
    auto *first = new tEditorForm;
    auto *second = new tEditorForm;
    auto *a = makeComponent<ProbeControl>(first);
    auto *b = makeComponent<ProbeControl>(second);
    // This view has no editor window and must receive nothing.
    auto *windowless = makeComponent<ProbeControl>();
    std::vector<ProbeControl *> views{a, windowless, b};
    // The logged message number 1028 is WM_USER + 4, so WM_USER is 1024 here. The views list order
    // a, windowless, b checks that a windowless entry is skipped without stopping the rest.
    PostToEditors(views, WM_USER + 4, 4, 12);
    // Posted messages wait in the event queue until processEvents delivers them.
    QApplication::processEvents();
    EXPECT_EQ(a->log, QStringList({"user4 1028 4 12"}));
    EXPECT_EQ(b->log, QStringList({"user4 1028 4 12"}));
    EXPECT_TRUE(windowless->log.isEmpty());
    delete windowless;
    delete first;
    delete second;
}

} // namespace
