// Reading and writing "morvel.dta" through the editor: the first run, a
// second start, damaged files, the cascade and a failed write.
#include "tests/wordstar/wordstar_fixture.h"

#include <gtest/gtest.h>

#include <memory>

TEST_F(WordstarTest, FirstRunWritesTheWholeRecordOnce)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    // LoadSettings returns false when no file existed.
    EXPECT_FALSE(e->LoadSettings());

    const std::string bytes = ReadFile(SettingsFile());
    ASSERT_EQ(bytes.size(), 29088u);
    // The record begins with a length byte of 10 followed by the 10 characters of the version
    // text.
    EXPECT_EQ(bytes.substr(0, 11), std::string("\x0A" "1.0 Beta 1"));
    EXPECT_EQ(uint8_t(bytes[3365]), 2); // a marker file was found
    EXPECT_EQ(uint8_t(bytes[3367]), 1); // Windows-like popup menu
    EXPECT_EQ(uint8_t(bytes[3645]), 1); // Feeling option 15
    EXPECT_EQ(uint8_t(bytes[3650]), 1); // save mark
    // The written file is read back and must equal the live settings. The saved copy also equals
    // them, so no change is left pending.
    const auto read = SettingsFromBytes(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Extensions(5), "TXT(T&V)");
    EXPECT_EQ(read->Profile(5).FileFormat(), ffAsciiWrapOtherCP);
    EXPECT_EQ(read->FormatterPath(), "NO");
    // The first run's window, not that of a window nobody placed yet.
    EXPECT_EQ(read->Profile(1).WindowWidth(), 600);
    EXPECT_EQ(read->Profile(1).WindowHeight(), 450);
    EXPECT_EQ(read->Profile(1).WindowTop(), 225);
    EXPECT_EQ(read->Profile(1).WindowLeft(), 500);
    EXPECT_TRUE(SettingsBookEqual(*read, SettingsBook));
    EXPECT_TRUE(SettingsBookEqual(SavedSettingsBook, SettingsBook));
    EXPECT_EQ(e->ProfileIndex(), 1);

    // No language question; only the notice of the new file.
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("A new file Morvel.dta is created"));
}

TEST_F(WordstarTest, FirstRunWithoutMarkerAsksForTheLanguage)
{
    struct Row {
        int answer;
        int language;
        const char *description;
    };
    // Before each row the settings and the file are reset, so each answer meets a real first run.
    // No gives language 0 and the English description, Yes gives 1 and the German one.
    for (const Row row : {Row{mrNo, 0, "ASCII Text File"}, Row{mrYes, 1, "ASCII-Textdatei"}}) {
        SettingsBook = SavedSettingsBook = tDta();
        QFile::remove(QString::fromStdString(SettingsFile()));
        modal.messages.clear();
        modal.messageAnswers = {row.answer};
        std::unique_ptr<TestWordstarEditor> e(MakeEditor());
        e->LoadSettings();
        ASSERT_GE(modal.messages.size(), 1u);
        EXPECT_TRUE(modal.messages[0].text.contains("German language"));
        EXPECT_EQ(Language, row.language);
        EXPECT_EQ(SettingsBook.OpenDialogProfile(), 1);
        EXPECT_EQ(SettingsBook.UserLanguage(), row.language);
        EXPECT_EQ(SettingsBook.Profile(1).Description(), row.description);
    }
}

TEST_F(WordstarTest, FormatterFolderBesideTheProgramIsFound)
{
    MarkEnglish();
    // Finding the "qlydoc-e.pan" file in "Quillery" beside the program sets the formatter path to
    // "quillery.exe" in that folder, with no message.
    QDir(QString::fromStdString(ProgramDir())).mkpath("Quillery");
    WriteFile(ProgramDir() + "/Quillery/qlydoc-e.pan", "");
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    EXPECT_EQ(SettingsBook.FormatterPath(), ProgramDir() + "/Quillery/quillery.exe");
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WordstarTest, SecondStartReadsTheFileWithoutAsking)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> first(MakeEditor());
    first->LoadSettings();
    const std::string written = ReadFile(SettingsFile());
    SettingsBook = SavedSettingsBook = tDta();
    modal.messages.clear();
    // English.txt is removed before the second start, yet the description still comes out in
    // English, read from the file.
    QFile::remove(QString::fromStdString(ProgramDir() + "/English.txt"));

    std::unique_ptr<TestWordstarEditor> second(MakeEditor());
    EXPECT_TRUE(second->LoadSettings());
    EXPECT_TRUE(modal.messages.empty());
    // The file is not rewritten when nothing changed.
    EXPECT_EQ(ReadFile(SettingsFile()), written);
    EXPECT_EQ(SettingsBook.Profile(2).Description(), "Wordstar file unformatted");
}

// The file holds a page length of 0. Loading completes it to 66 and turns on profile 3's idle
// cross at 60 seconds in memory only, so the bytes on disk stay the same.
TEST_F(WordstarTest, CompletedValuesWaitForARealChange)
{
    tDta dta;
    SetDefaultSettings(dta, true, 0);
    EnsureOwnTxtFileType(dta, 0);
    dta.SetDefaultPL(0);
    dta.SetFeelingInitialised(true);
    dta.SetSaveMark(true);
    const std::string bytes(reinterpret_cast<const char *>(dta.Bytes().data()), dta.Bytes().size());
    WriteFile(SettingsFile(), bytes);

    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_TRUE(e->LoadSettings());
    EXPECT_EQ(SettingsBook.DefaultPL(), 66);
    EXPECT_TRUE(SettingsBook.Profile(3).IdleCross());
    EXPECT_EQ(SettingsBook.Profile(3).IdleCrossSeconds(), 60);
    EXPECT_EQ(ReadFile(SettingsFile()), bytes);
}

TEST_F(WordstarTest, DamagedFileIsKeptAndAFirstRunMade)
{
    MarkEnglish();
    WriteFile(SettingsFile(), std::string(100, 'x'));
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_FALSE(e->LoadSettings());
    // The damaged file is kept under ".bad", and a full first-run file of 29088 bytes replaces it.
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad"), std::string(100, 'x'));
    EXPECT_EQ(ReadFile(SettingsFile()).size(), 29088u);
    ASSERT_FALSE(modal.messages.empty());
    EXPECT_TRUE(modal.messages[0].text.contains("Error reading morvel.dta"));

    // A second damaged file does not replace the first one kept.
    WriteFile(SettingsFile(), std::string(7, 'y'));
    std::unique_ptr<TestWordstarEditor> again(MakeEditor());
    again->LoadSettings();
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad"), std::string(100, 'x'));
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad.2"), std::string(7, 'y'));
}

TEST_F(WordstarTest, ATenthDamagedFileKeepsTheNineBeforeIt)
{
    MarkEnglish();
    // ".bad" and ".bad.2" to ".bad.9" already exist, so the new damaged file goes to ".bad.10" and
    // none of the older ones is overwritten.
    WriteFile(DataFolder() + "morvel.dta.bad", "first");
    for (int n = 2; n <= 9; ++n)
        WriteFile(DataFolder() + "morvel.dta.bad." + std::to_string(n), "kept " + std::to_string(n));
    WriteFile(SettingsFile(), std::string(5, 'z'));
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_FALSE(e->LoadSettings());
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad"), "first");
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad.9"), "kept 9");
    EXPECT_EQ(ReadFile(DataFolder() + "morvel.dta.bad.10"), std::string(5, 'z'));
}

TEST_F(WordstarTest, HandEditedIndicesStayInRange)
{
    tDta dta;
    SetDefaultSettings(dta, true, 0);
    std::string bytes(reinterpret_cast<const char *>(dta.Bytes().data()), dta.Bytes().size());
    // Out-of-range values are written into a default record at the offsets the comments name.
    bytes[3364] = 99;                    // DefaultProfile
    bytes[3365] = 0;                     // OpenDialogProfile
    bytes[4368 + 8] = char(255);         // Description length
    bytes[4368 + 755] = char(250);       // FontIndex
    WriteFile(SettingsFile(), bytes);
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_TRUE(e->LoadSettings());
    // Default profile 99 falls back to 1, open-dialog profile 0 to 1, and a description length of
    // 255 is cut to 50.
    EXPECT_EQ(e->ProfileIndex(), 1);
    EXPECT_EQ(SettingsBook.OpenDialogProfile(), 1);
    EXPECT_EQ(SettingsBook.Profile(1).Description().size(), 50u);
    e->ApplyProfile("a.txt", false, true);
    e->SelectProfileFont(); // an index beyond the (empty) font list: the default font
    EXPECT_EQ(e->ProfileIndex(), 1);
}

TEST_F(WordstarTest, CascadeWritesTheWindowOffsetThenTheRealOne)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    const int top = SettingsBook.Profile(1).WindowTop();
    const int left = SettingsBook.Profile(1).WindowLeft();

    // A cascade save writes the window 24 further down and right, while the settings in memory
    // keep the real position.
    EXPECT_TRUE(e->SaveSettings(true));
    auto file = SettingsFromBytes(ReadFile(SettingsFile()));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Profile(1).WindowTop(), top + 24);
    EXPECT_EQ(file->Profile(1).WindowLeft(), left + 24);
    EXPECT_EQ(SettingsBook.Profile(1).WindowTop(), top);

    // A normal save writes the real position again.
    EXPECT_TRUE(e->SaveSettings(false));
    file = SettingsFromBytes(ReadFile(SettingsFile()));
    EXPECT_EQ(file->Profile(1).WindowTop(), top);
    EXPECT_EQ(file->Profile(1).WindowLeft(), left);
}

TEST_F(WordstarTest, FailedWriteIsToldOnceAndRetried)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    modal.messages.clear();
    const std::string good = e->folder;
    // A folder that does not exist makes every write fail.
    e->folder = dir.filePath("missing/folder").toStdString() + "/";

    SettingsBook.SetWheelStep(7);
    EXPECT_FALSE(e->SaveSettings(false));
    SettingsBook.SetWheelStep(8);
    EXPECT_FALSE(e->SaveSettings(false));
    // Two failed saves give a single message. The settings still differ from the saved copy, so
    // the change is still pending.
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("Error writing morvel.dta"));
    EXPECT_FALSE(SettingsBookEqual(SettingsBook, SavedSettingsBook));

    // The next save writes what the failed ones could not.
    e->folder = good;
    EXPECT_TRUE(e->SaveSettings(false));
    // The retry writes the latest value, 8, and the saved copy matches again.
    EXPECT_EQ(SettingsFromBytes(ReadFile(SettingsFile()))->WheelStep(), 8);
    EXPECT_TRUE(SettingsBookEqual(SettingsBook, SavedSettingsBook));
}

TEST_F(WordstarTest, LoadingRemembersTheFolder)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    const QString name = dir.filePath("docs/a.txt");
    QDir(dir.path()).mkpath("docs");
    WriteFile(name.toStdString(), "text\r\n");
    e->LoadFromFile(name);
    // LastDirectory stores the loaded file's folder with a trailing slash.
    EXPECT_EQ(SettingsBook.LastDirectory(), dir.filePath("docs").toStdString() + "/");
}

TEST_F(WordstarTest, FailedFirstWriteIsRetriedByTheNextSave)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->folder = dir.filePath("missing/folder").toStdString() + "/";
    // Here the first-run write inside LoadSettings fails, and its message is the last one shown.
    e->LoadSettings();
    ASSERT_FALSE(modal.messages.empty());
    EXPECT_TRUE(modal.messages.back().text.contains("Error writing morvel.dta"));

    e->folder = DataFolder();
    // The next save into the real folder writes the whole record that the first run could not.
    EXPECT_TRUE(e->SaveSettings(false));
    const auto file = SettingsFromBytes(ReadFile(SettingsFile()));
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(SettingsBookEqual(*file, SettingsBook));
}
