// The first-run defaults, reading a damaged record, the choice of a profile
// for a file, the own Tarn&Vale type and the small name and letter routines.
#include "wordstar/file_type_profiles.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include <fstream>

namespace {

// Builds a record the way a first start does: the screen size first, then the default settings,
// then the own Tarn&Vale text type. The expectations below depend on this order.
tDta FirstRunRecord(bool markerFound, int language)
{
    tDta dta;
    SetFirstRunWindow(dta, 1600, 900);
    SetDefaultSettings(dta, markerFound, language);
    EnsureOwnTxtFileType(dta, language);
    return dta;
}

std::string AsBytes(const tDta &dta)
{
    // Copies the record's raw bytes into a string, so a test can overwrite fixed offsets and read
    // the result back with SettingsFromBytes.
    return std::string(reinterpret_cast<const char *>(dta.Bytes().data()), dta.Bytes().size());
}

} // namespace

// Checks the five profiles a first start writes against one table row each, then checks the values
// that all five share.
TEST(SettingsDefaults, FirstRunProfilesFollowTheTable)
{
    const tDta dta = FirstRunRecord(true, 0);
    EXPECT_EQ(dta.DefaultProfile(), 1);
    EXPECT_EQ(dta.OpenDialogProfile(), 2);
    EXPECT_EQ(dta.Extensions(1), "TXT");
    EXPECT_EQ(dta.Extensions(2), "WS");
    EXPECT_EQ(dta.Extensions(3), "FMT,FUN,TOC,TAF");
    EXPECT_EQ(dta.Extensions(4), "HTML,HTM");
    EXPECT_EQ(dta.Extensions(5), "TXT(T&V)");
    // A list after the fifth one is left empty.
    EXPECT_EQ(dta.Extensions(6), "");

    struct Row {
        int profile;
        const char *description;
        int wrap, format;
        uint32_t setA, setB;
        bool syntax;
        uint8_t keyword;
        bool lineType;
        const char *printer, *special;
        bool tooltips;
    };
    const Row rows[] = {
        {1, "ASCII Text File", 0, 2, 0, 0, false, 0, true, "", "", false},
        {2, "Wordstar file unformatted", 0, 0, 0xFFFFFFBF, 0, true, '#', true, "BSYTVX", "APK", true},
        {3, "Wordstar file formatted", 3, 1, 0xFFFFFFBF, 0, true, '#', true, "BSYTVX", "APK", true},
        {4, "HTML file", 0, 2, 0xFFFFFFBF, 3, true, 0, false, "", "", false},
        {5, "Tarn&Vale file unformatted", 0, 4, 0xFFFFFFBF, 0, true, '#', true, "BSYTVX", "APK", true},
    };
    for (const Row &r : rows) {
        const TConstFileTypeProfile p = dta.Profile(r.profile);
        SCOPED_TRACE(r.profile);
        EXPECT_EQ(p.Description(), r.description);
        EXPECT_EQ(p.WrapMode(), r.wrap);
        EXPECT_EQ(p.FileFormat(), r.format);
        EXPECT_EQ(p.HighlightSetA(), r.setA);
        EXPECT_EQ(p.HighlightSetB(), r.setB);
        EXPECT_EQ(p.SyntaxHighlighting(), r.syntax);
        EXPECT_EQ(p.KeywordChar(), r.keyword);
        EXPECT_EQ(p.ShowLineType(), r.lineType);
        EXPECT_EQ(p.PrinterControlLetters(), r.printer);
        EXPECT_EQ(p.SpecialLetters(), r.special);
        EXPECT_EQ(p.Tooltips(), r.tooltips);
        EXPECT_TRUE(p.CursorFollowsText());
        EXPECT_TRUE(p.BackupActive());
        EXPECT_EQ(p.BackupAfter(), 180);
        EXPECT_EQ(p.BackupIdle(), 5);
        EXPECT_EQ(p.BackupFileName(), "temp_bk.txt");
        EXPECT_EQ(p.SpellFileName(), "dictnary.txt");
        EXPECT_EQ(p.SpellSuffixes(), "es 's s ions ion ings ing");
        EXPECT_EQ(p.UndoLimit(), 1000);
        EXPECT_EQ(p.DeleteWordMode(), 2);
        EXPECT_EQ(p.PrefixHelpDelay(), 8);
        // Every profile made from profile 1 carries its first-run window.
        EXPECT_EQ(p.WindowWidth(), 600);
        EXPECT_EQ(p.WindowHeight(), 450);
        EXPECT_EQ(p.WindowTop(), 225);
        EXPECT_EQ(p.WindowLeft(), 500);
    }
}

TEST(SettingsDefaults, GermanTextsAndNoMarkerFile)
{
    // With no marker file found, the open dialog uses profile 1 rather than 2. Language 1 gives
    // the German texts and the German suffix list.
    const tDta dta = FirstRunRecord(false, 1);
    EXPECT_EQ(dta.OpenDialogProfile(), 1);
    EXPECT_EQ(dta.Profile(1).Description(), "ASCII-Textdatei");
    EXPECT_EQ(dta.Profile(1).SpellSuffixes(), "es e 's s en em n");
    EXPECT_EQ(dta.Profile(5).Description(), "Tarn&Vale-Datei unformatiert");
}

TEST(SettingsDefaults, CompletionFillsMissingValuesOnly)
{
    tDta dta = FirstRunRecord(true, 0);
    // Presets one value that CompleteSettings must keep. Profile 2 gets idle seconds and profile 1
    // does not, so only profile 1 is filled with 60 and switched on.
    dta.Profile(2).SetIdleCrossSeconds(15);
    dta.SetDefaultMT(5);
    // The call returns true because it filled something in. A second call finds nothing left to
    // fill and returns false.
    EXPECT_TRUE(CompleteSettings(dta));
    EXPECT_TRUE(dta.Profile(1).IdleCross());
    EXPECT_EQ(dta.Profile(1).IdleCrossSeconds(), 60);
    EXPECT_FALSE(dta.Profile(2).IdleCross());
    EXPECT_EQ(dta.Profile(2).IdleCrossSeconds(), 15);
    EXPECT_EQ(dta.DefaultPL(), 66);
    EXPECT_EQ(dta.DefaultMT(), 5);
    EXPECT_EQ(dta.DefaultMB(), 8);
    EXPECT_EQ(dta.DefaultLH(), 10);
    EXPECT_EQ(dta.WheelStep(), 4);
    EXPECT_FALSE(CompleteSettings(dta));
}

TEST(SettingsRead, ShortFileIsNoRecord)
{
    // Buffers of 100 bytes, 29087 bytes and no bytes are all refused, whatever they contain.
    EXPECT_FALSE(SettingsFromBytes(std::string(100, '\1')).has_value());
    EXPECT_FALSE(SettingsFromBytes(std::string(29087, '\0')).has_value());
    EXPECT_FALSE(SettingsFromBytes("").has_value());
}

TEST(SettingsRead, OutOfRangeValuesAreClamped)
{
    tDta dta = FirstRunRecord(true, 0);
    std::string bytes = AsBytes(dta);
    // p2 is where the test expects profile 2 to start, 1236 bytes after profile 1.
    const std::size_t p1 = 4368, p2 = 4368 + 1236;
    bytes[3364] = 0;                     // DefaultProfile
    bytes[3365] = 99;                    // OpenDialogProfile
    bytes[432] = 7;                      // UserLanguage
    bytes[0] = char(255);                // Version length
    bytes[p1 + 8] = char(255);           // Description length
    bytes[p1 + 0] = 9;                   // WrapMode
    bytes[p1 + 4] = char(200);           // FileFormat
    bytes[p1 + 733] = 5;                 // DarkBackground
    bytes[p1 + 755] = char(250);         // FontIndex (checked against the font list when applied)
    bytes[p2 + 448 + 3] = char(0x80);    // IdleCrossSeconds negative
    bytes[p2 + 716 + 3] = char(0x7F);    // WindowTop huge
    bytes[3630 + 4] = 7;                 // a Feeling option read in place as a Boolean
    // Each value written above is out of range. After reading, it is pulled back to a default or a
    // limit: profile 0 and 99 become 1, language 7 becomes 0, a Description length of 255 becomes
    // 50, and the Boolean 7 becomes 1. FontIndex 250 is kept unchanged.
    const auto read = SettingsFromBytes(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->DefaultProfile(), 1);
    EXPECT_EQ(read->OpenDialogProfile(), 1);
    EXPECT_EQ(read->UserLanguage(), 0);
    EXPECT_EQ(read->Version().size(), 10u);
    EXPECT_EQ(read->Bytes()[p1 + 8], 50);
    EXPECT_EQ(read->Profile(1).Description().size(), 50u);
    EXPECT_EQ(read->Profile(1).WrapMode(), 0);
    EXPECT_EQ(read->Profile(1).FileFormat(), 2);
    EXPECT_EQ(read->Profile(1).DarkBackground(), 1);
    EXPECT_EQ(read->Profile(1).FontIndex(0), 250);
    EXPECT_EQ(read->Profile(2).IdleCrossSeconds(), 0);
    EXPECT_LE(read->Profile(2).WindowTop(), 1000000);
    EXPECT_EQ(read->Bytes()[3630 + 4], 1);
}

// One row of the choice table: the extension lists per profile, the file name, what its first line
// holds, a forced extension, and the profile and marker expected.
struct ChoiceCase {
    std::string name;
    std::vector<std::pair<int, std::string>> lists; // profile, list
    std::string file;
    tPunktFormat firstLine;
    std::string forced;
    int profile;
    tPunktFormat marker;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const ChoiceCase &c, std::ostream *out) { *out << c.name; }

// Each ChoiceCase row runs the same body with a profile 3 default.
class ProfileChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ProfileChoiceTable, ChoosesTheProfile)
{
    const ChoiceCase &c = GetParam();
    tDta dta;
    dta.SetDefaultProfile(3);
    for (const auto &[profile, list] : c.lists)
        dta.SetExtensions(profile, list);
    int reads = 0;
    // The callback stands for reading the file's first line. The count shows it is asked at most
    // once.
    const ProfileChoice choice = FindProfileForFile(dta, c.file, c.forced, [&] {
        ++reads;
        return c.firstLine;
    });
    EXPECT_EQ(choice.index, c.profile);
    EXPECT_EQ(choice.marker, c.marker);
    EXPECT_LE(reads, 1);
}

// The same lists a first start writes.
const std::vector<std::pair<int, std::string>> kStandardLists = {
    {1, "TXT"}, {2, "WS"}, {3, "FMT,FUN,TOC,TAF"}, {4, "HTML,HTM"}, {5, "TXT(T&V)"}};

// Traced examples from the rows below. "a.txt" matches TXT in list 1 and TXT(T&V) in list 5; a WIN
// first line selects 5, and no marker falls back to 1. DOC in lists 2 and 7 gives 7, the later
// list. " WS" keeps its blank and so misses "x.ws", which gets default 3. The lower-case list
// "txt" misses, while the file name's case is ignored. "a." has an empty extension and matches no
// empty piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileChoiceTable,
    ::testing::Values(
        ChoiceCase{"TxtWithWinLine", kStandardLists, "a.txt", PunktWIN, "", 5, PunktWIN},
        ChoiceCase{"TxtWithIbmLine", kStandardLists, "/home/u/a.TXT", PunktIBM, "", 5, PunktIBM},
        ChoiceCase{"TxtWithoutMarker", kStandardLists, "a.txt", PunktNO, "", 1, PunktNO},
        ChoiceCase{"NoExtensionGetsDefault", kStandardLists, "README", PunktWIN, "", 3, PunktNO},
        ChoiceCase{"LaterListWins", {{2, "DOC"}, {7, "RTF,DOC"}}, "x.doc", PunktNO, "", 7, PunktNO},
        ChoiceCase{"BlankStaysInPiece", {{1, "TXT, WS"}}, "x.ws", PunktNO, "", 3, PunktNO},
        ChoiceCase{"FileCaseDoesNotMatter", kStandardLists, "x.Ws", PunktNO, "", 2, PunktNO},
        ChoiceCase{"ListCaseMatters", {{1, "txt"}}, "x.txt", PunktNO, "", 3, PunktNO},
        ChoiceCase{"ForcedExtension", kStandardLists, "readme", PunktNO, "WS", 2, PunktNO},
        ChoiceCase{"DotInFolderOnly", kStandardLists, "/tmp/a.b/README", PunktNO, "", 3, PunktNO},
        ChoiceCase{"DotInFolderAndName", kStandardLists, "/tmp/a.ws/x.htm", PunktNO, "", 4, PunktNO},
        ChoiceCase{"BlankBeforeMark", {{6, "TXT (T&V)"}}, "a.txt", PunktWIN, "", 6, PunktWIN},
        ChoiceCase{"OrdinaryAfterOwnTxt", {{5, "TXT(T&V)"}, {6, "TXT"}}, "a.txt", PunktWIN, "", 6, PunktWIN},
        ChoiceCase{"EmptyPiecesNeverMatch", {{1, ",,TXT,"}}, "a.", PunktNO, "", 3, PunktNO}),
    CaseName());

// "a.ws" matches no TXT(T&V) list, so the first line is never read.
TEST(ProfileChoice, FirstLineIsReadOnlyForAMatchingOwnTxtList)
{
    tDta dta;
    dta.SetDefaultProfile(1);
    dta.SetExtensions(1, "TXT");
    dta.SetExtensions(5, "TXT(T&V)");
    int reads = 0;
    FindProfileForFile(dta, "a.ws", "", [&] {
        ++reads;
        return PunktWIN;
    });
    EXPECT_EQ(reads, 0);
}

// Three records, checked in turn: all twenty lists taken, an own list already present at 9 after
// gaps, and free profiles that are still reserved.
TEST(OwnTxtFileType, NeverOverwritesAUserProfile)
{
    // Twenty used lists: nothing is replaced.
    tDta full;
    for (int i = 1; i <= 20; ++i)
        full.SetExtensions(i, "E" + std::to_string(i));
    full.SetDefaultProfile(1);
    full.SetOpenDialogProfile(1);
    const tDta before = full;
    // Returns false and leaves the record byte-for-byte equal to the copy taken before.
    EXPECT_FALSE(EnsureOwnTxtFileType(full, 0));
    EXPECT_TRUE(SettingsBookEqual(before, full));

    // A Tarn&Vale list after an empty one is found: no duplicate.
    tDta gap;
    gap.SetDefaultProfile(1);
    gap.SetOpenDialogProfile(1);
    gap.SetExtensions(1, "TXT");
    gap.SetExtensions(9, "TXT(T&V)");
    // The search does not stop at the empty lists 2 to 8. It finds list 9, so no second own type
    // is added.
    EXPECT_FALSE(EnsureOwnTxtFileType(gap, 0));
    EXPECT_EQ(FirstOwnTxtProfile(gap), 9);

    // The default and the open-dialog profile need no list and stay theirs.
    tDta spare;
    spare.SetExtensions(1, "TXT");
    spare.SetExtensions(2, "WS");
    spare.SetDefaultProfile(3);
    spare.SetOpenDialogProfile(4);
    spare.Profile(3).SetDescription("mine");
    // Profiles 3 and 4 have no list but are the default and the open-dialog profile. The new type
    // therefore goes into 5, and profile 3 keeps its description.
    EXPECT_TRUE(EnsureOwnTxtFileType(spare, 0));
    EXPECT_EQ(spare.Profile(3).Description(), "mine");
    EXPECT_EQ(FirstOwnTxtProfile(spare), 5);
    EXPECT_EQ(spare.Profile(5).FileFormat(), ffAsciiWrapOtherCP);
}

TEST(SmallRoutines, LettersToControlChars)
{
    // Each letter becomes its control code regardless of case: a and B give 0x01 and 0x02, Z gives
    // 0x1A. A blank is dropped and "!" passes through as 0x21.
    EXPECT_EQ(LettersToControlChars("BSYTVX"), std::string("\x02\x13\x19\x14\x16\x18"));
    EXPECT_EQ(LettersToControlChars("a Z!"), std::string("\x01\x1A\x21"));
    EXPECT_EQ(LettersToControlChars(""), "");
}

TEST(SmallRoutines, ChangeExtensionLooksAtTheNameOnly)
{
    // Only a dot in the last path part counts. "a.b.txt" loses just "txt", and a name without a
    // dot, such as "/tmp/v1.2/README", gets the new extension appended.
    EXPECT_EQ(ChangeExtension("a.b.txt", "NEW"), "a.b.NEW");
    EXPECT_EQ(ChangeExtension("/tmp/v1.2/README", "NEW"), "/tmp/v1.2/README.NEW");
    EXPECT_EQ(ChangeExtension("/tmp/x/doc.ws", "HTML"), "/tmp/x/doc.HTML");
    EXPECT_EQ(ChangeExtension("plain", "NEW"), "plain.NEW");
}

TEST(SmallRoutines, TextFileExistsNeedsNoWriteAccess)
{
    QTemporaryDir dir;
    const std::string name = dir.filePath("f.pan").toStdString();
    EXPECT_FALSE(TextFileExists(name));
    std::ofstream(name) << "x";
    // Making the file read-only for its owner shows that existence does not depend on write
    // access. Neither an empty name nor the folder itself counts as a text file.
    std::filesystem::permissions(name, std::filesystem::perms::owner_read);
    EXPECT_TRUE(TextFileExists(name));
    EXPECT_FALSE(TextFileExists(""));
    EXPECT_FALSE(TextFileExists(dir.path().toStdString()));
}
