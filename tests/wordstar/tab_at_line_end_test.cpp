// Tab and ^I at the end of a line of a plain text: the blanks up to the stop
// become text, whether or not the cursor may stand right of the line's end.
#include "tests/wordstar/dispatch_fixture.h"

namespace {

struct TabAtEndCase {
    const char *name;
    TCommandCode key;
    bool cursorBound;
};

class TabAtLineEnd : public DispatchTest, public ::testing::WithParamInterface<TabAtEndCase> {};

TEST_P(TabAtLineEnd, PutsTheBlanksBeforeTheNextWord)
{
    const TabAtEndCase &c = GetParam();
    Open("list.txt", "Name\r\n");
    e->CursorBoundToText = c.cursorBound;
    e->GotoPosition(TEditorPos{1, 5});
    e->Key(c.key);
    EXPECT_EQ(e->CursorCol, 9);
    e->Type("Value");
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"Name    Value", ""}));
    e->Undo();
    e->Undo();
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"Name", ""}));
}

INSTANTIATE_TEST_SUITE_P(Keys, TabAtLineEnd,
                         ::testing::Values(TabAtEndCase{"TabBound", 9, true}, TabAtEndCase{"CtrlIBound", 585, true},
                                           TabAtEndCase{"TabFree", 9, false},
                                           TabAtEndCase{"CtrlIFree", 585, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
