// Function-key macro files: names by key and language, the reader, and
// playback through the keys of a document.
#include "tests/wordstar/dispatch_fixture.h"

#include "tests/support/case_names.h"
#include "wordstar/function_key_macros.h"

namespace {

// One number line from a macro file and the key it must give. Only plain decimal digits up to
// 2147483647 are accepted: a sign, a leading blank, trailing letters, an empty line or a value
// beyond int32 are all rejected.
struct MacroValueCase {
    const char *name;
    const char *line;
    int32_t value; // -1: not a number
};

void PrintTo(const MacroValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class MacroValues : public ::testing::TestWithParam<MacroValueCase> {};

TEST_P(MacroValues, ParsedWithRangeCheck)
{
    // value_or(-1) folds a rejection into the same column. No case expects a real -1, because "-1"
    // itself is rejected.
    const std::optional<int32_t> v = ParseMacroValue(GetParam().line);
    EXPECT_EQ(v.value_or(-1), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, MacroValues,
                         ::testing::Values(MacroValueCase{"Character", "65", 65}, MacroValueCase{"Enter", "100013", 100013},
                                           MacroValueCase{"Largest", "2147483647", 2147483647},
                                           MacroValueCase{"BeyondKeystroke", "2147483648", -1},
                                           MacroValueCase{"BeyondUnsigned", "99999999999999999999", -1},
                                           MacroValueCase{"Letters", "abc", -1}, MacroValueCase{"Empty", "", -1},
                                           MacroValueCase{"Trailing", "12abc", -1}, MacroValueCase{"Sign", "-1", -1},
                                           MacroValueCase{"Plus", "+1", -1}, MacroValueCase{"Blank", " 1", -1}),
                         CaseName());

// The first line is the title and every later line is one key. A line that is not a number gives
// 0, and a final newline adds no key, so four lines give three keys. The results are the same with
// CR LF, an empty input or a title alone gives no keys, and a formatted file reads back to the
// same keys.
TEST(MacroFileReader, TitleValuesAndLineEnds)
{
    const MacroFile lf = ParseMacroFile("Title\n104\nabc\n100013\n");
    EXPECT_EQ(lf.title, "Title");
    EXPECT_EQ(lf.keys, (std::vector<int32_t>{104, 0, 100013}));
    const MacroFile crlf = ParseMacroFile("Title\r\n104\r\nabc\r\n100013\r\n");
    EXPECT_EQ(crlf.title, "Title");
    EXPECT_EQ(crlf.keys, lf.keys);
    // The empty middle line gives 0, and the last line still counts without a newline, giving 1,
    // 0, 2.
    EXPECT_EQ(ParseMacroFile("T\n1\n\n2").keys, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_TRUE(ParseMacroFile("").keys.empty());
    EXPECT_TRUE(ParseMacroFile("only a title").keys.empty());
    const std::vector<int32_t> keys{65, 100013, 0};
    EXPECT_EQ(ParseMacroFile(FormatMacroFile("t", keys)).keys, keys);
}

struct MacroNameCase {
    const char *name;
    int32_t code;
    // Language 0 takes the names with Shift and Ctrl, and language 1 the names with Umsch and
    // Strng.
    int language;
    const char *file; // nullptr: no macro
};

void PrintTo(const MacroNameCase &c, std::ostream *os)
{
    *os << c.name;
}

class MacroNames : public ::testing::TestWithParam<MacroNameCase> {};

TEST_P(MacroNames, ByKeyAndLanguage)
{
    const std::optional<std::string> file = FunctionKeyMacroName(GetParam().code, GetParam().language);
    if (GetParam().file)
        EXPECT_EQ(file.value_or("none"), GetParam().file);
    else
        EXPECT_FALSE(file);
}

// The codes follow the case names. F1 is 112 and F12 is 123. Ctrl-F1 is 624, 512 above F1.
// Shift-F3 is 1138, which is 1024 above 114. Alt-F1 is 2160, which is 2048 above 112. F1 and
// Alt-F4 get no file, and neither does 636, one step past Ctrl-F12.
INSTANTIATE_TEST_SUITE_P(
    Keys, MacroNames,
    ::testing::Values(MacroNameCase{"F1IsHelp", 112, 0, nullptr}, MacroNameCase{"F2", 113, 0, "F2.txt"},
                      MacroNameCase{"F12", 123, 1, "F12.txt"}, MacroNameCase{"CtrlF1", 624, 0, "Ctrl-F1.txt"},
                      MacroNameCase{"StrngF12", 635, 1, "Strng-F12.txt"}, MacroNameCase{"ShiftF3", 1138, 0, "Shift-F3.txt"},
                      MacroNameCase{"UmschF3", 1138, 1, "Umsch-F3.txt"}, MacroNameCase{"AltF1", 2160, 1, "Alt-F1.txt"},
                      MacroNameCase{"AltF4Closes", 2163, 0, nullptr}, MacroNameCase{"AltF12", 2171, 0, "Alt-F12.txt"},
                      MacroNameCase{"CtrlF13", 636, 0, nullptr}, MacroNameCase{"PlainA", 65, 0, nullptr},
                      MacroNameCase{"Lowest", INT32_MIN, 0, nullptr}, MacroNameCase{"Highest", INT32_MAX, 1, nullptr}),
    CaseName());

// The expected slot is a group and a number. The cases show group 1 for plain, group 2 for Umsch
// and group 4 for Alt. The name of the other language, a leading zero, 13, a missing or non-digit
// number, a different extension and a .bak suffix all give no slot. The name match ignores letter
// case.
struct SlotNameCase {
    const char *name;
    const char *file;
    int language;
    std::optional<FunctionKeySlot> slot;
};

void PrintTo(const SlotNameCase &c, std::ostream *os)
{
    *os << c.name;
}

class MacroSlotNames : public ::testing::TestWithParam<SlotNameCase> {};

TEST_P(MacroSlotNames, AKeysOwnNameInAnyCase)
{
    EXPECT_EQ(FunctionKeySlotOfName(GetParam().file, GetParam().language), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MacroSlotNames,
    ::testing::Values(SlotNameCase{"LowerCase", "f5.txt", 0, FunctionKeySlot{1, 5}},
                      SlotNameCase{"UpperExtension", "ALT-F12.TXT", 1, FunctionKeySlot{4, 12}},
                      SlotNameCase{"HelpKeyStillNamed", "F1.txt", 0, FunctionKeySlot{1, 1}},
                      SlotNameCase{"GermanNameInEnglish", "Umsch-F2.txt", 0, std::nullopt},
                      SlotNameCase{"GermanName", "umsch-f2.txt", 1, FunctionKeySlot{2, 2}},
                      SlotNameCase{"EnglishNameInGerman", "Ctrl-F2.txt", 1, std::nullopt},
                      SlotNameCase{"LeadingZero", "F05.txt", 0, std::nullopt},
                      SlotNameCase{"Thirteen", "F13.txt", 0, std::nullopt},
                      SlotNameCase{"NoNumber", "F.txt", 0, std::nullopt},
                      SlotNameCase{"Letter", "Fx.txt", 0, std::nullopt},
                      SlotNameCase{"OtherExtension", "F5.doc", 0, std::nullopt},
                      SlotNameCase{"Backup", "F5.txt.bak", 0, std::nullopt}),
    CaseName());

TEST(MacroFileWriter, ATitleKeepsToItsLine)
{
    // CR LF, CR and LF in a title each become a single space, so "two\nlines" cannot turn its
    // second line into a key.
    EXPECT_EQ(FormatMacroFile("a\r\nb\rc\nd", {65}), "a b c d\n65\n");
    EXPECT_EQ(ParseMacroFile(FormatMacroFile("two\nlines", {})).keys, std::vector<int32_t>{});
}

// The file bytes are written to the user's data folder under the given name, and the lines are the
// document after Shift-F3 (1138) has played the file into "x".
struct PlayCase {
    const char *name;
    int language;
    const char *file;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const PlayCase &c, std::ostream *os)
{
    *os << c.name;
}

class MacroPlayback : public DispatchTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MacroPlayback, ShiftF3PlaysItsFile)
{
    const PlayCase &c = GetParam();
    // The language is set before the key press, so the file name for Shift-F3 is looked up in that
    // language.
    SetLanguage(c.language);
    Open("doc.ws", "x");
    QDir(dir.path()).mkpath("data/f-macros");
    WriteFile(DataFolder() + "f-macros/" + c.file, c.bytes);
    e->Key(1138);
    EXPECT_EQ(e->Lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MacroPlayback,
    ::testing::Values(PlayCase{"English", 0, "Shift-F3.txt", "Say hi\n104\n105\n100013\n", {"hi", "x"}},
                      PlayCase{"German", 1, "Umsch-F3.txt", "Gru\xDF\n104\n105\n100013\n", {"hi", "x"}},
                      PlayCase{"GermanIgnoresEnglishName", 1, "Shift-F3.txt", "Say hi\n104\n", {"x"}},
                      PlayCase{"NotANumberPlaysABlank", 0, "Shift-F3.txt", "T\n104\nabc\n105\n", {"h ix"}},
                      PlayCase{"CrLf", 0, "Shift-F3.txt", "T\r\n104\r\nabc\r\n105\r\n", {"h ix"}}),
    CaseName());

// Key 116 is F5. The macro beside the program types 97 while the user has none; once the user's
// own F5 file exists, its 98 plays instead. The cursor stays after the typed a, which gives "abx".
TEST_F(DispatchTest, MacroBesideTheProgramIsPlayedWhenTheUserHasNone)
{
    Open("doc.ws", "x");
    QDir(dir.path()).mkpath("program/f-macros");
    WriteFile(ProgramDir() + "/f-macros/F5.txt", "T\n97\n");
    e->Key(116);
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"ax"});
    QDir(dir.path()).mkpath("data/f-macros");
    WriteFile(DataFolder() + "f-macros/F5.txt", "T\n98\n");
    e->Key(116);
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"abx"});
}

TEST_F(DispatchTest, AKeysFileIsFoundWhateverTheCaseOfItsNameTheExactNameFirst)
{
    Open("doc.ws", "x");
    QDir(dir.path()).mkpath("data/f-macros");
    WriteFile(DataFolder() + "f-macros/f5.txt", "T\n97\n");
    e->Key(116);
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"ax"});
    WriteFile(DataFolder() + "f-macros/F5.txt", "T\n98\n");
    WriteFile(DataFolder() + "f-macros/F5.TXT", "T\n99\n");
    e->Key(116);
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"abx"});
}

// While recording, F5 is kept as one keystroke, 100116, which is 100000 above its code the way
// Enter is 100013. The macro's 97 is not recorded.
TEST_F(DispatchTest, FunctionKeyDuringRecordingKeepsTheRecording)
{
    Open("doc.ws", "x");
    QDir(dir.path()).mkpath("data/f-macros");
    WriteFile(DataFolder() + "f-macros/F5.txt", "T\n97\n");
    e->ToggleMacroRecording();
    e->Type("z");
    e->Key(116);
    e->ToggleMacroRecording();
    ASSERT_TRUE(e->Doc().KeystrokeList);
    EXPECT_EQ(*e->Doc().KeystrokeList, (std::vector<int32_t>{'z', 100116}));
}

} // namespace
