// The table of Ctrl commands, the split of a command into key and prefix,
// and ^OA's overview file.
#include "tests/wordstar/dispatch_fixture.h"

#include "tests/support/case_names.h"
#include "wordstar/ctrl_commands.h"

#include <algorithm>
#include <map>

namespace {

// Checks the Ctrl command table and the overview file built from it. Each table row has keys, an
// English and a German text and a code. A two-letter row's code is its submenu prefix ORed with
// the second key, a heading's letter must be a submenu letter, and a one-letter command's code is
// 512 plus its letter. SplitCtrlCommand turns a code back into key and prefix.
// CtrlOverviewFileBytes writes the table as CRLF lines in plain or WordStar form and in either
// language, and SaveCtrlCommandsToFile writes that into the editor's settings folder and reports
// by message. PrefixOfLetter maps a submenu letter to its prefix and any other letter to -1.
int32_t PrefixOfLetter(char letter)
{
    switch (letter) {
    case 'K': return pfCtrlK;
    case 'Q': return pfCtrlQ;
    case 'O': return pfCtrlO;
    case 'P': return pfCtrlP;
    default: return -1;
    }
}

TEST(CtrlCommandTable, EveryCodeFollowsFromItsKeys)
{
    for (const CtrlCommandRow &row : CtrlCommandTable()) {
        // A failure then names the row by its keys.
        SCOPED_TRACE(std::string(row.keys));
        ASSERT_FALSE(row.english.empty());
        ASSERT_FALSE(row.german.empty());
        if (row.keys.size() == 2) {
            // For KB the split cases pair prefix 8704 with key 66, and 8704 | 66 = 8770.
            EXPECT_EQ(row.code, PrefixOfLetter(row.keys[0]) | row.keys[1]);
        } else if (row.heading()) {
            // A row that is neither two keys nor a heading falls to the last branch.
            EXPECT_NE(PrefixOfLetter(row.keys[0]), -1) << "a heading is a submenu";
        } else {
            // One-letter commands carry no prefix: for B, 512 + 66 = 578, the same code the split
            // cases use for B.
            EXPECT_EQ(row.code, 512 + row.keys[0]);
        }
    }
}

TEST(CtrlCommandTable, SubmenusInOrderThenTheOneLetterCommands)
{
    std::string headings;
    std::map<char, int> children;
    std::string letters;
    // Holds the letter of the latest heading, so each two-letter row can be checked against the
    // heading above it.
    char submenu = 0;
    for (const CtrlCommandRow &row : CtrlCommandTable()) {
        if (row.heading()) {
            headings += row.keys[0];
            submenu = row.keys[0];
        } else if (row.keys.size() == 2) {
            // ASSERT stops at the first misplaced command, since every count after it would be
            // off.
            ASSERT_EQ(row.keys[0], submenu) << "a command under its own heading";
            ++children[submenu];
        } else {
            letters += row.keys[0];
        }
    }
    // Four headings, 27 + 25 + 24 + 8 = 84 commands and 21 letters make the 109 rows the overview
    // file tests count as lines.
    EXPECT_EQ(headings, "KQOP");
    EXPECT_EQ(children, (std::map<char, int>{{'K', 27}, {'Q', 25}, {'O', 24}, {'P', 8}}));
    EXPECT_EQ(letters, "ABCDEFGHIJLNRSTUVWXYZ");
    const auto last = CtrlCommandTable().back();
    // Language 0 gives the English text and 1 the German; the first row is the K heading.
    EXPECT_EQ(CtrlCommandText(last, 0), "^Z: scroll up text in window");
    EXPECT_EQ(CtrlCommandText(CtrlCommandTable().front(), 1), "Strng-K: Block- und Dateimen\xFC");
}

struct SplitCase {
    const char *name;
    int32_t code;
    // Expected pair in the order key, then prefix.
    CtrlKeyAndPrefix expected;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.name;
}

class CtrlCommandSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CtrlCommandSplit, LargestPrefixBelowTheCode)
{
    // Key and prefix add back up to the code, as for OA: 65 + 33280 = 33345. A one-letter code
    // such as 578 comes back whole as the key, with prefix 0.
    EXPECT_EQ(SplitCtrlCommand(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, CtrlCommandSplit,
                         ::testing::Values(SplitCase{"KB", 8770, {66, 8704}}, SplitCase{"K0", 8752, {48, 8704}},
                                           SplitCase{"Q0", 16944, {48, 16896}}, SplitCase{"PZ", 131674, {90, 131584}},
                                           SplitCase{"OA", 33345, {65, 33280}}, SplitCase{"B", 578, {578, 0}}),
                         CaseName());

// Splits only at CRLF, so a lone CR or LF stays inside a line. Text after the last CRLF becomes a
// line marked <unended>, so a missing final line end shows up in comparisons, while a file ending
// in CRLF gives no empty last line. Empty input gives no lines.
std::vector<std::string> LinesOf(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back("<unended>" + bytes.substr(pos));
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

TEST(CtrlOverviewFile, TextFormKeepsCodePage1252)
{
    const std::string bytes = CtrlOverviewFileBytes(false, 1);
    const std::vector<std::string> lines = LinesOf(bytes);
    // The 109 are the table rows counted above. The first nine lines show the six header lines,
    // then an empty line before the first heading and its first command.
    ASSERT_EQ(lines.size(), 6u + 4u + 109u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{"", "STRNG-BEFEHLE \xDC" "BERSICHT", "", "Programmversion Morvel 1.0 Beta 12",
                                        "Die mit * markierten Befehle werden nicht vom Loomcraft Editor unterst\xFC" "tzt",
                                        "", "", "Strng-K: Block- und Dateimen\xFC", "^KA: * Datei - Sichern Als"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "^KJ: Block in Gro\xDF" "buchstaben"), lines.end());
    EXPECT_EQ(lines.back(), "^Z: Text in Fenster nach oben scrollen");
    // The text form holds none of the 0x02 and 0x1B bytes that mark the WordStar form.
    EXPECT_EQ(bytes.find_first_of(std::string("\x02\x1B", 2)), std::string::npos);
    // Equal counts of CR and LF, together with the CRLF split giving no <unended> line, rule out a
    // bare line end.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
}

TEST(CtrlOverviewFile, WordStarFormIsBoldHeadedAndEscapedCodePage850)
{
    const std::string bytes = CtrlOverviewFileBytes(true, 1);
    const std::vector<std::string> lines = LinesOf(bytes);
    ASSERT_EQ(lines.size(), 6u + 4u + 109u);
    // The WordStar form wraps heading lines in 0x02 and puts each byte from 0x80 up between 0x1B
    // and 0x1C; command lines get no 0x02.
    EXPECT_EQ(lines[1], "\x02STRNG-BEFEHLE \x1B\x9A\x1C" "BERSICHT\x02");
    EXPECT_EQ(lines[7], "\x02Strng-K: Block- und Dateimen\x1B\x81\x1C\x02");
    EXPECT_EQ(lines[8], "^KA: * Datei - Sichern Als");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "^KJ: Block in Gro\x1B\xE1\x1C" "buchstaben"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\x02Strng-P: Umschalter/Spezialzeichen-Men\x1B\x81\x1C\x02"),
              lines.end());
    // Outside the escapes no byte from 0x80 up.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            // Each such byte needs 0x1B just before it and 0x1C just after it, which also rules
            // one out at either end of the file.
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\x1B' && i + 1 < bytes.size() && bytes[i + 1] == '\x1C') << i;
        }
    }
    const std::string english = CtrlOverviewFileBytes(true, 0);
    // 27 bytes: the empty first line's CRLF, the 21-letter English title wrapped in 0x02, and its
    // CRLF.
    EXPECT_EQ(english.substr(0, 27), "\r\n\x02" "CTRL COMMAND OVERVIEW\x02\r\n");
    EXPECT_NE(english.find("\r\n^QI: * Page Dialog (only formatted file)\r\n"), std::string::npos);
}

class CtrlOverviewCommand : public DispatchTest {};

TEST_F(CtrlOverviewCommand, WritesTheFormOfTheFormatterSettingIntoTheSettingsFolder)
{
    // Formatter path "NO" selects the text form, written in English as Ctrls.txt. A real path
    // selects the WordStar form as Ctrls.ws, in the language set at that time.
    SettingsBook.SetFormatterPath("NO");
    e->SaveCtrlCommandsToFile();
    EXPECT_EQ(ReadFile(DataFolder() + "Ctrls.txt"), CtrlOverviewFileBytes(false, 0));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].type, mtInformation);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Ctrl Command overview written to " + DataFolder() + "Ctrls.txt");

    SettingsBook.SetFormatterPath("/opt/quillery/");
    SetLanguage(1);
    e->SaveCtrlCommandsToFile();
    EXPECT_EQ(ReadFile(DataFolder() + "Ctrls.ws"), CtrlOverviewFileBytes(true, 1));
    // Each write adds one information message.
    EXPECT_EQ(modal.messages.size(), 2u);
}

TEST_F(CtrlOverviewCommand, AFolderThatCannotBeMadeGivesOneErrorAndNoFile)
{
    SettingsBook.SetFormatterPath("NO");
    // A plain file stands where the settings folder's parent must be made, so making the folder
    // fails.
    WriteFile(DataFolder() + "blocked", "a file where the folder should be");
    e->folder = DataFolder() + "blocked/settings/";
    e->SaveCtrlCommandsToFile();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].type, mtError);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "file write error");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(DataFolder() + "blocked/settings/Ctrls.txt")));
    // The blocking file keeps its bytes.
    EXPECT_EQ(ReadFile(DataFolder() + "blocked"), "a file where the folder should be");
}

} // namespace
