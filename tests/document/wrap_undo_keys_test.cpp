// Undoing everything gives back the loaded text, byte for byte, after keys
// that once changed text beyond undo: Tab trimming trailing blanks, and word
// wrap around lines that reach the margin. Each case plays keys on a loaded
// file, undoes everything and saves; the file must be what saving right after
// loading writes.
#include "wrap_fixture.h"

#include "tests/support/key_table.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

std::string SavedAfter(const std::string &In, const char *Keys)
{
    ScriptedModalDriver modal;
    auto e = makeWrapEditor(250);
    return keytable::LoadPlaySave(*e, In, Keys);
}

std::string Repeat(const std::string &S, int N)
{
    std::string out;
    for (int i = 0; i < N; ++i)
        out += S;
    return out;
}

class UndoAllGivesBackTheFile : public ::testing::TestWithParam<keytable::KeyCase> {};

TEST_P(UndoAllGivesBackTheFile, Bytes)
{
    const keytable::KeyCase &c = GetParam();
    const std::string unchanged = SavedAfter(c.in, "");
    const std::string edited = SavedAfter(c.in, c.keys);
    EXPECT_EQ(SavedAfter(c.in, (std::string(c.keys) + " <UndoAll>").c_str()), unchanged);
    EXPECT_EQ(SavedAfter(c.in, (std::string(c.keys) + " <UndoAll> <RedoAll>").c_str()), edited);
    // One undo and one redo give back what the last command did, all of it.
    EXPECT_EQ(SavedAfter(c.in, (std::string(c.keys) + " <C-BS> <C-S-BS>").c_str()), edited);
}

const keytable::KeyCase kUndoCases[] = {
    {"TabOnALineOfBlanks", "trail   \r\n   \r\nx \r\nlast", "<Down> <Tab>", ""},
    {"TabBehindTrailingBlanks", "trail   \r\n   \r\nx \r\nlast  ", "^QC <End> <Tab>", ""},
    {"TypingPastTheMarginWithoutBlank", std::string(251, 'y'), "<End> \" \" \"x\"", ""},
    {"DeleteAfterASoftEnd", Repeat("abcd ", 30) + std::string(120, '1') + " tail",
     "<End> \" \" <Del> \"Q\"", ""},
    {"TabExpandedPastTheLimit", std::string(249, 'w') + "\tZebra", "<Down> <End> ^KE", ""},
    {"TypingInAFullLine", std::string(250, 'z') + " end", "<End> \"ab cd\" <BS>*3 \"x\"", ""},
    // The letter goes to the next line's first word: redo gave it a blank of
    // its own, as if the wrap that carried it down had not come.
    {"TypingAtASoftLineEnd", Repeat("abcd ", 50) + "least", "<End> \"q\"", ""},
    // Found by the fuzz target: unindenting long lines read freed text.
    {"UnindentBlockOfLongLines", " the quick brown fox\r\n jumps over the dog\r\nx\r\n", "^KB ^X ^X ^KK ^KU", ""},
};

INSTANTIATE_TEST_SUITE_P(Keys, UndoAllGivesBackTheFile, ::testing::ValuesIn(kUndoCases), keytable::CaseName());

// Tab never changes text it does not record: the line of blanks and the
// trailing blanks of the last line stay, and the cursor, which may not stand
// past a line's end, reaches the stop through blanks of its own.
TEST(WrapUndoKeys, TabKeepsTrailingBlanks)
{
    const std::string in = "trail   \r\n   \r\nx \r\nlast  ";
    EXPECT_EQ(SavedAfter(in, "<Down> <Tab>"), "trail   \r\n" + std::string(11, ' ') + "\r\nx \r\nlast  ");
    EXPECT_EQ(SavedAfter(in, "^QC <End> <Tab>"), "trail   \r\n   \r\nx \r\nlast    ");
    EXPECT_NE(SavedAfter(in, "").find("\r\n   \r\n"), std::string::npos);
}

} // namespace

// One typed character that makes a long run of lines wrap stays a few undo
// records, so that a handful of keys cannot push the older history out of a
// limited list. Blanks typed at the last column of a line of blanks with a
// narrow margin once left about a hundred records each.
struct KeyRecordsCase {
    const char *name;
    int32_t margin;
    std::string text;
    TEditorPos at;
    char typed;
    int times;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const KeyRecordsCase &c, std::ostream *out) { *out << c.name; }

class OneKeyFewRecords : public ::testing::TestWithParam<KeyRecordsCase> {};

TEST_P(OneKeyFewRecords, PerKey)
{
    const KeyRecordsCase &c = GetParam();
    ScriptedModalDriver modal;
    auto e = makeWrapEditor(c.margin);
    keytable::LoadPlaySave(*e, c.text, "");
    const std::vector<Row> loaded = rows(*e);
    e->GotoPosition(c.at);
    size_t most = 0;
    for (int k = 0; k < c.times; ++k) {
        const size_t before = e->UndoList().size();
        char ch = c.typed;
        e->CharTyped(ch, 1);
        most = std::max(most, e->UndoList().size() - before);
    }
    // And all of it comes back.
    while (!e->UndoList().empty())
        e->Undo();
    EXPECT_EQ(rows(*e), loaded);
    EXPECT_LE(most, 2u);
}

const KeyRecordsCase kRecordCases[] = {
    {"BlanksAtTheLastColumn", 20, std::string(300, ' '), TEditorPos{1, 255}, ' ', 40},
    {"BlanksAfterWordsAtTheLastColumn", 20, std::string(120, 'w') + std::string(140, ' '), TEditorPos{1, 255}, ' ', 40},
    {"LettersAtTheLastColumn", 20, std::string(300, ' '), TEditorPos{1, 255}, 'k', 40},
};

INSTANTIATE_TEST_SUITE_P(Keys, OneKeyFewRecords, ::testing::ValuesIn(kRecordCases),
                         [](const auto &info) { return std::string(info.param.name); });
