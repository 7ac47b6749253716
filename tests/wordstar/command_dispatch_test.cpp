// The command table of the WordStar layer: which code starts what, and the
// codes it leaves to the layers below.
#include "tests/wordstar/dispatch_fixture.h"

#include "tests/support/case_names.h"

namespace {

// Checks the command table that ExtraKeyCommand consults, and a few key paths around it. Each
// DispatchCase pairs a code with the one action name expected in the editor's actions log and with
// what ExtraKeyCommand must return. DispatchTable runs every case on a freshly opened document
// with spyDialogs set, so the action log is compared instead of a window being opened. The
// DispatchTest cases after it reach commands through Key and Type and check the flags and profile
// values that some commands change.
struct DispatchCase {
    const char *name;
    TCommandCode code;
    const char *action; // nullptr: nothing is started
    // False means ExtraKeyCommand declines the code, leaving it to the layers below.
    bool handled;
};

// gtest prints the case by this overload, so a failing case is reported by its name.
void PrintTo(const DispatchCase &c, std::ostream *os)
{
    *os << c.name;
}

class DispatchTable : public DispatchTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTable, CodeStartsItsAction)
{
    const DispatchCase &c = GetParam();
    Open("doc.ws", "one");
    e->spyDialogs = true;
    TCommandCode code = c.code;
    EXPECT_EQ(e->ExtraKeyCommand(code), c.handled);
    if (c.action)
        EXPECT_EQ(e->actions, std::vector<std::string>{c.action});
    else
        EXPECT_TRUE(e->actions.empty());
}

// Each helper ORs a prefix flag with the letter, so K('A') is the code of ^K followed by A.
constexpr TCommandCode K(char c) { return pfCtrlK | c; }
constexpr TCommandCode Q(char c) { return pfCtrlQ | c; }
constexpr TCommandCode O(char c) { return pfCtrlO | c; }

// Codes such as 27, 112 and 2163 are raw key codes named by their cases. The last group covers
// codes passed on (handled false) and codes taken without starting anything (handled true, empty
// log).
INSTANTIATE_TEST_SUITE_P(
    Codes, DispatchTable,
    ::testing::Values(DispatchCase{"Esc", 27, "macro window", true}, DispatchCase{"F1", 112, "help index", true},
                      DispatchCase{"CtrlJ", 586, "ctrl overview", true},
                      DispatchCase{"KA", K('A'), "save as", true}, DispatchCase{"KF", K('F'), "formatter", true},
                      DispatchCase{"KO", K('O'), "open dialog", true},
                      DispatchCase{"QA", Q('A'), "replace", true}, DispatchCase{"QF", Q('F'), "find", true},
                      DispatchCase{"QN", Q('N'), "replace", true},
                      DispatchCase{"QH", Q('H'), "paragraph dialog", true},
                      DispatchCase{"QI", Q('I'), "page dialog", true},
                      DispatchCase{"OA", O('A'), "write ctrl overview", true},
                      DispatchCase{"OC", O('C'), "contents window", true},
                      DispatchCase{"OD", O('D'), "printer controls", true},
                      DispatchCase{"OI", O('I'), "contents window 2", true},
                      DispatchCase{"OK", O('K'), "condition chooser", true},
                      DispatchCase{"OM", O('M'), "menu bar", true},
                      DispatchCase{"OO", O('O'), "settings dialog", true},
                      DispatchCase{"OP", O('P'), "windows popup menu", true},
                      DispatchCase{"OS", O('S'), "questionable return", true},
                      DispatchCase{"OU", O('U'), "undo slider", true},
                      DispatchCase{"OV", O('V'), "translation dialog", true},
                      DispatchCase{"OZ", O('Z'), "count words", true},
                      // Alt+F4 closes windows; the layers below get it.
                      DispatchCase{"AltF4", 2163, nullptr, false},
                      // Enter without an in-line input is the editor's Enter.
                      DispatchCase{"EnterPassedOn", 13, nullptr, false},
                      DispatchCase{"KBPassedOn", K('B'), nullptr, false},
                      // A function key without a macro file plays nothing.
                      DispatchCase{"F2WithoutFile", 113, nullptr, true},
                      DispatchCase{"AltF12WithoutFile", 2171, nullptr, true}),
    CaseName());

TEST_F(DispatchTest, EscAfterIncrementalSearchOpensNoMacroWindow)
{
    Open("doc.ws", "one");
    // After an incremental search, Esc is still reported handled but starts nothing.
    e->LastFindAction = faIncSearch;
    TCommandCode code = 27;
    EXPECT_TRUE(e->ExtraKeyCommand(code));
    EXPECT_TRUE(e->actions.empty());
}

TEST_F(DispatchTest, CommandsArriveThroughThePrefixKeys)
{
    Open("doc.ws", "one");
    e->spyDialogs = true;
    // The prefix key and then a letter reach the same commands as the table. The lowercase "a"
    // still starts "save as", so the letter after ^K matches in either case.
    e->Key(587); // ^K
    e->Type("a");
    e->Key(593); // ^Q
    e->Type("F");
    EXPECT_EQ(e->actions, (std::vector<std::string>{"save as", "find"}));
}

TEST_F(DispatchTest, AltFOpensThePopupOnlyWithoutMenuBar)
{
    Open("doc.ws", "one");
    // With the menu bar shown, 2118 is ignored; with it hidden, 2118 and 2116 each log one
    // "popup".
    SettingsBook.SetShowMenuBar(true);
    e->Key(2118);
    EXPECT_TRUE(e->actions.empty());
    SettingsBook.SetShowMenuBar(false);
    e->Key(2118);
    e->Key(2116);
    EXPECT_EQ(e->actions, (std::vector<std::string>{"popup", "popup"}));
}

TEST_F(DispatchTest, CtrlAloneSetsItsFlagAndAnyOtherKeyClearsIt)
{
    Open("doc.ws", "one");
    // A nonzero tick count shows that the lone-Ctrl code 529 resets it to 0 as well as setting the
    // flag.
    e->CtrlAloneTicks = 3;
    e->Key(529);
    EXPECT_TRUE(e->CtrlAlone);
    EXPECT_EQ(e->CtrlAloneTicks, 0);
    e->Key(39); // right
    EXPECT_FALSE(e->CtrlAlone);
}

TEST_F(DispatchTest, QnAndQaSetWhereReplaceWorks)
{
    Open("doc.ws", "one");
    e->spyDialogs = true;
    // ^QN limits the replace to dot lines; ^QA clears that limit again.
    TCommandCode qn = Q('N');
    e->ExtraKeyCommand(qn);
    EXPECT_TRUE(e->ReplaceInDotLinesOnly);
    TCommandCode qa = Q('A');
    e->ExtraKeyCommand(qa);
    EXPECT_FALSE(e->ReplaceInDotLinesOnly);
}

TEST_F(DispatchTest, DarkBackgroundTogglesTheProfileButNotOnReadOnly)
{
    Open("doc.ws", "one");
    const uint8_t before = e->Profile().DarkBackground();
    e->ToggleDarkBackground();
    EXPECT_NE(e->Profile().DarkBackground(), before);
    // On a read-only document the second toggle changes nothing, so the value stays flipped from
    // before.
    e->SetReadOnly(true);
    e->ToggleDarkBackground();
    EXPECT_NE(e->Profile().DarkBackground(), before);
}

TEST_F(DispatchTest, CodePage437AndTooltipsToggle)
{
    Open("doc.ws", "one");
    const bool cp437 = e->Profile().CodePage437();
    // ^OL flips CodePage437, and OemCodePage follows it: 437 when the flag was off, 850 when it
    // was on.
    TCommandCode ol = O('L');
    e->ExtraKeyCommand(ol);
    EXPECT_NE(e->Profile().CodePage437(), cp437);
    EXPECT_EQ(e->OemCodePage(), cp437 ? 850 : 437);
    const bool tips = e->TooltipsOn();
    // ^OH flips the tooltips, and a second ^OH restores their first state.
    TCommandCode oh = O('H');
    e->ExtraKeyCommand(oh);
    EXPECT_NE(e->TooltipsOn(), tips);
    e->ExtraKeyCommand(oh);
    EXPECT_EQ(e->TooltipsOn(), tips);
}

} // namespace
