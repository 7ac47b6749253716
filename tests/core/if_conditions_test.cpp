// The condition engine: expressions, command sequences, the name lists.
#include "document/if_conditions.h"


#include <gtest/gtest.h>

#include <ostream>


namespace {

// Runs IfCondInit before and after every test, because the tests write global state such as
// ConditionVars, IfError and ConditionNamesMet.
class Conditions : public ::testing::Test {
protected:
    void SetUp() override { IfCondInit(); }
    void TearDown() override { IfCondInit(); }
};

struct ExprCase {
    const char *name;
    const char *condition;
    bool result;
    bool error;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const ExprCase &c, std::ostream *out) { *out << c.name; }

class ConditionTable : public Conditions, public ::testing::WithParamInterface<ExprCase> {};

TEST_P(ConditionTable, Evaluates)
{
    // Names match without case, also for 1252's accented letters: "CR\xC8ME" finds "Cr\xE8me".
    ConditionVars[0] = "A";
    ConditionVars[1] = "c";
    ConditionVars[2] = "Caf\xE9";
    ConditionVars[3] = "Cr\xE8me";
    const ExprCase &c = GetParam();
    // Cleared so that the check sees only the error of this one evaluation.
    IfError = false;
    EXPECT_EQ(EvaluateCondition(c.condition), c.result) << c.condition;
    EXPECT_EQ(IfError, c.error) << c.condition;
}

// Operators bind left to right with no precedence: "B AND A OR C" is (B AND A) OR C, which is
// true. NOT is an operator only as a whole word. Two names separated by a blank read as one unset
// name. A missing name or an equation sets IfError. A trailing operator gives false without an
// error.
const ExprCase exprCases[] = {
    {"OrChainWithOneUnset", "A OR B OR C", true, false},
    {"NotUnset", "NOT A_UNSET", true, false},
    {"NotSet", "NOT A", false, false},
    {"NoteIsAName", "NOTE", false, false},
    {"EquationErrorButOneName", "A = 1", false, true},
    {"OpenBracket", "(A", false, true},
    {"True", "TRUE", true, false},
    {"LowerCaseMatchesSet", "a and c", true, false},
    {"AndNot", "A AND NOT B", true, false},
    {"Und", "A UND B", false, false},
    {"UndZugleich", "A UNDZUGLEICH C", true, false},
    {"Oder", "B ODER C", true, false},
    {"XorBothSet", "A XOR C", false, false},
    {"XorOneSet", "A XOR B", true, false},
    {"Symbols", "!(A|B)", false, false},
    {"DoubleBrackets", "((A))", true, false},
    {"DoubleAmpersand", "A&&C", true, false},
    {"DoublePipe", "B||C", true, false},
    {"OneIsAName", "1", false, false},
    {"EveryNotReplaced", "NOTE OR NOT A", false, false},
    {"NotAfterLongerName", "NOTHING OR NOT B", true, false},
    {"NichtWord", "NICHT B", true, false},
    {"AccentedCapitalStaysText", "Caf\xE9", true, false},
    {"AccentedGraveStaysText", "CR\xC8ME AND A", true, false},
    {"Empty", "", false, true},
    {"AndWithoutBlanksIsAName", "A AND(C)", false, true},
    {"NoPrecedenceLeftFirst", "B AND A OR C", true, false},
    {"BracketsAroundOr", "(B OR C) AND A", true, false},
    {"DoubleNotCollapses", "!!B", true, false},
    {"TrailingOperator", "A AND", false, false},
    {"TwoNamesByBlankAreOne", "A C", false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, ConditionTable, ::testing::ValuesIn(exprCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Conditions, UnknownNamesAreRecordedWhileCollecting)
{
    // With ConditionNamesMet set, names are recorded as they are met. The name defined by .DF is
    // stored in brackets as "(X)", the unknown Y as it stands. The list ends with an empty entry.
    ConditionNamesMet = std::make_unique<tWoerterListeIf>();
    tIfRec r;
    InitIfState(r);
    EXPECT_TRUE(ProcessIfLine(".DF X", r));
    // kind reports the last command as a number: 0 after .DF, 2 after .EL and 3 after .EN.
    EXPECT_EQ(r.kind, 0);
    EXPECT_TRUE(ProcessIfLine(".IF X AND Y", r));
    EXPECT_TRUE(IfStateVisible(r) == false); // Y is not set
    EXPECT_TRUE(r.state[1] == false);
    const tWoerterListeIf &met = *ConditionNamesMet;
    EXPECT_EQ(met[0], "(X)");
    EXPECT_EQ(met[1], "Y");
    EXPECT_EQ(met[2], "");
    EXPECT_TRUE(ConditionIsSet("x"));
}

TEST_F(Conditions, DefinedNameSwitchesOnItsSection)
{
    tIfRec r;
    InitIfState(r);
    // The blanks around the name are dropped, so "  Mode  " is stored as "Mode".
    ProcessIfLine(".DF  Mode  ", r);
    EXPECT_EQ(ConditionVars[0], "Mode");
    ProcessIfLine(".IF MODE", r);
    EXPECT_EQ(r.level, 1);
    EXPECT_TRUE(IfStateVisible(r));
    ProcessIfLine(".el", r);
    EXPECT_EQ(r.kind, 2);
    EXPECT_FALSE(IfStateVisible(r));
    // A second .EL flips the section back, so it is visible again.
    ProcessIfLine(".EL", r);
    EXPECT_TRUE(IfStateVisible(r));
    ProcessIfLine(".EN", r);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.kind, 3);
}

TEST_F(Conditions, TwentyOneNestedSectionsReportOnceAndBalance)
{
    tIfRec r;
    InitIfState(r);
    // The 21st nested .IF is one level too many: the error is raised there only, yet the level
    // still counts to 21, so 21 .EN lines balance it.
    for (int i = 1; i <= 21; ++i) {
        ProcessIfLine(".IF B", r);
        EXPECT_EQ(IfError, i == 21) << i;
    }
    EXPECT_EQ(r.level, 21);
    EXPECT_FALSE(IfStateVisible(r));
    for (int i = 1; i <= 21; ++i) {
        ProcessIfLine(".EN", r);
        EXPECT_FALSE(IfError) << i;
    }
    EXPECT_EQ(r.level, 0);
    EXPECT_TRUE(IfStateVisible(r));
    // With the level back at 0, the balance check finds nothing to report.
    CheckIfBalance(r);
    EXPECT_FALSE(IfError);
    // Every level was left on for its next use.
    for (int i = 1; i <= MaxIfLevel; ++i)
        EXPECT_TRUE(r.state[std::size_t(i)]);
}

TEST_F(Conditions, EndWithoutBeginningNeverWritesOutsideTheLevels)
{
    tIfRec r;
    InitIfState(r);
    // An .EN without an .IF reports the error and lets the level go negative, to -1 and then -2.
    ProcessIfLine(".EN", r);
    EXPECT_TRUE(IfError);
    EXPECT_EQ(IfErrorTextEn, "a .IF command is missing (too much .END commands)");
    EXPECT_EQ(r.level, -1);
    ProcessIfLine(".EN", r);
    EXPECT_EQ(r.level, -2);
    const tIfRec before = r;
    // At a negative level, .IF only counts up and stores no state; from level 1 on, the state is
    // written again.
    ProcessIfLine(".IF B", r);
    EXPECT_EQ(r.level, -1);
    EXPECT_EQ(r.state, before.state);
    ProcessIfLine(".IF B", r);
    ProcessIfLine(".IF B", r); // level 1 again: stored there
    EXPECT_EQ(r.level, 1);
    EXPECT_FALSE(IfStateVisible(r));
    // The text chosen depends on the sign of the level left over.
    CheckIfBalance(r);
    EXPECT_EQ(IfErrorTextEn, "There are more .IF than .END commands in the text!");
    r.level = -1;
    CheckIfBalance(r);
    EXPECT_EQ(IfErrorTextEn, "There are more .END than .IF commands in the text!");
}

// Each line is tried after ".IF TRUE" has opened level 1, so levelAfter 1 means the line was not
// taken as a command.
struct CommandCase {
    const char *name;
    const char *line;
    bool command;
    int32_t levelAfter; // from level 1
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const CommandCase &c, std::ostream *out) { *out << c.name; }

class CommandTable : public Conditions, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTable, RecognisesTheCommand)
{
    tIfRec r;
    InitIfState(r);
    ProcessIfLine(".IF TRUE", r);
    // The return value tells whether the line was taken as a condition command.
    EXPECT_EQ(ProcessIfLine(GetParam().line, r), GetParam().command);
    EXPECT_EQ(r.level, GetParam().levelAfter);
}

// .EI, .END and .ei1 close the level, but .EIN does not. ".." marks a comment. A command must
// start in column 1. .IF without a condition still opens a level.
const CommandCase commandCases[] = {
    {"Ei", ".EI", true, 0},
    {"EiBlank", ".EI x", true, 0},
    {"EiDigit", ".ei1", true, 0},
    {"EinIsAnother", ".EIN", false, 1},
    {"EinLowerIsAnother", ".ein", false, 1},
    {"EndLong", ".END", true, 0},
    {"Comment", "..IF A", false, 1},
    {"TooShort", ".I", false, 1},
    {"NotInColumnOne", " .IF A", false, 1},
    {"Text", "IF A", false, 1},
    {"IfWithoutCondition", ".IF", true, 2},
    {"DfWithoutName", ".DF", true, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandTable, ::testing::ValuesIn(commandCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Conditions, ListsCompareWithoutCaseAndBrackets)
{
    tWoerterListeIf list;
    // Adding ignores case and brackets, so "ALPHA" is not added next to "(Alpha)". Removing
    // ignores case but not brackets.
    AddCondition("(Alpha)", list);
    AddCondition("ALPHA", list);
    EXPECT_EQ(list[1], "");
    EXPECT_TRUE(FindCondition("alpha", list));
    RemoveCondition("alpha", list); // brackets count here
    EXPECT_EQ(list[0], "(Alpha)");
    RemoveCondition("(ALPHA)", list);
    EXPECT_EQ(list[0], "");
    // Brackets with nothing inside are left as they are.
    EXPECT_EQ(StripConditionBrackets("()"), "()");
    EXPECT_EQ(StripConditionBrackets("(x)"), "x");
    // Names past the list's capacity are not stored, so the last slot keeps "N99".
    for (int i = 0; i < MaxConditionNames + 5; ++i)
        AddCondition("N" + std::to_string(i), list);
    EXPECT_EQ(list.back(), "N99");
    // ConditionIsSet matches without case, both after setting and after clearing.
    SetCondition("Z", true, false);
    EXPECT_TRUE(ConditionIsSet("z"));
    SetCondition("z", false, false);
    EXPECT_FALSE(ConditionIsSet("Z"));
}

} // namespace
