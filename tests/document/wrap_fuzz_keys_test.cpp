// Key tables of what the editing fuzzer found, each reduced to a few keys on
// a small file: the file's bytes in, keys, the saved bytes out. The editor's
// consistency check runs after every key, and where the case is about undo,
// undoing everything must give back what saving right after loading writes.
#include "wrap_fixture.h"

#include "tests/support/key_table.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FuzzKeyCase {
    const char *name;
    int32_t margin;
    std::string in;
    const char *keys;
    std::string out;
};

void PrintTo(const FuzzKeyCase &c, std::ostream *out) { *out << c.name; }

std::string SavedAfter(const FuzzKeyCase &c, const std::string &Keys)
{
    ScriptedModalDriver modal;
    auto e = makeWrapEditor(c.margin);
    return keytable::LoadPlaySave(*e, c.in, Keys);
}

class FuzzFoundKeys : public ::testing::TestWithParam<FuzzKeyCase> {};

TEST_P(FuzzFoundKeys, SavedBytesAndUndo)
{
    const FuzzKeyCase &c = GetParam();
    EXPECT_EQ(SavedAfter(c, c.keys), c.out);
    EXPECT_EQ(SavedAfter(c, std::string(c.keys) + " <UndoAll>"), SavedAfter(c, ""));
    EXPECT_EQ(SavedAfter(c, std::string(c.keys) + " <UndoAll> <RedoAll>"), c.out);
}

const FuzzKeyCase kCases[] = {
    // A column block whose end typing carried onto the next line (a wrap takes
    // the end with its text, so the begin column is right of the end column):
    // ^Y on the begin's line brings both ends onto one line, and the ends are
    // put in order there, marking the same columns.
    {"ColumnBlockCarriedByWrapThenLineDeleted", 72, " ", "\"\x12\" <A-S-C-Right> \"q\"*187 ^QK <Up> ^Y",
     std::string(187, 'q')},
    // A reformat that joins two lines gives the joined line the next line's
    // end; that end was set before the line was saved for undo, so undo kept
    // the new (hard) end and redo could not join the lines again.
    {"ReformatJoinUndoneAndRedone", 20, "one aaaaaaaaaaaaaaaaaa aa", "^X ^Y \"u\" ^E \"d\" <C-BS> <C-S-BS>",
     "odne uaa"},
};

INSTANTIATE_TEST_SUITE_P(Keys, FuzzFoundKeys, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FuzzKeyCase> &info) { return std::string(info.param.name); });

} // namespace
