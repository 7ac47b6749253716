// Line numbers found from the document's remembered numbered line: after any
// change of the list, a lookup by number and a number lookup by record give
// what counting from the first line gives, whichever view made the change
// and wherever the remembered line stood.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// The list as counting from the first line sees it.
std::vector<PLine> Counted(const TEditor &e)
{
    std::vector<PLine> out;
    for (PLine l = e.FirstLine(); l; l = l->Next)
        out.push_back(l);
    return out;
}

// Every number and every record agree with the counted list; the lookups
// move the remembered line around, so they are done in a shuffled order.
::testing::AssertionResult NumbersAgree(const TEditor &e, std::mt19937 &rng)
{
    const std::vector<PLine> lines = Counted(e);
    if (int32_t(lines.size()) != e.LineCount())
        return ::testing::AssertionFailure() << "LineCount " << e.LineCount() << " for " << lines.size();
    const TDocumentState &d = e.Doc();
    if (d.NumberedLine()) {
        const int32_t n = d.NumberedLineNo();
        if (n < 1 || n > e.LineCount() || lines[size_t(n - 1)] != d.NumberedLine())
            return ::testing::AssertionFailure() << "remembered line " << n << " is not that line";
    }
    std::vector<int32_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int32_t(i) + 1;
    std::shuffle(order.begin(), order.end(), rng);
    for (int32_t n : order) {
        if (e.LineByNumber(n) != lines[size_t(n - 1)])
            return ::testing::AssertionFailure() << "LineByNumber(" << n << ") is another line";
        const int32_t m = order[size_t(rng() % order.size())];
        if (e.NumberOfLine(lines[size_t(m - 1)]) != m)
            return ::testing::AssertionFailure() << "NumberOfLine of line " << m << " is "
                                                 << e.NumberOfLine(lines[size_t(m - 1)]);
    }
    if (e.LineByNumber(0) || e.LineByNumber(e.LineCount() + 1))
        return ::testing::AssertionFailure() << "a line outside 1..LineCount";
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// Puts the remembered line at N by asking for it.
void Remember(const TEditor &e, int32_t N) { ASSERT_NE(e.LineByNumber(N), nullptr); }

struct ListChange {
    const char *name;
    int32_t remembered;                  // where the remembered line stands before the change
    std::function<void(TEditor &)> change;
};

void PrintTo(const ListChange &c, std::ostream *out) { *out << c.name; }

class EachListChange : public ::testing::TestWithParam<ListChange> {};

TEST_P(EachListChange, KeepsNumbersRight)
{
    const ListChange &c = GetParam();
    auto e = MakeEditor(Numbered(300), 20, 60);
    e->SetUndoLimit(-1);
    std::mt19937 rng(7);
    Remember(*e, c.remembered);
    c.change(*e);
    EXPECT_TRUE(NumbersAgree(*e, rng)) << c.name;
    EXPECT_EDITOR_OK(e.get());
    // The same change undone and redone, with the remembered line elsewhere.
    Remember(*e, std::min(c.remembered, e->LineCount()));
    e->Undo();
    EXPECT_TRUE(NumbersAgree(*e, rng)) << c.name << " undone";
    EXPECT_EQ(Lines(*e), Numbered(300));
    Remember(*e, 299);
    e->Redo();
    EXPECT_TRUE(NumbersAgree(*e, rng)) << c.name << " redone";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EachListChange,
    ::testing::Values(
        ListChange{"insert above the remembered line", 150, [](TEditor &e) { e.InsertLineAt(100, "new"); }},
        ListChange{"insert right above it", 150, [](TEditor &e) { e.InsertLineAt(150, "new"); }},
        ListChange{"insert right below it", 150, [](TEditor &e) { e.InsertLineAt(151, "new"); }},
        ListChange{"insert far below it", 20, [](TEditor &e) { e.InsertLineAt(250, "new"); }},
        ListChange{"insert at the start", 150, [](TEditor &e) { e.InsertLineAt(1, "new"); }},
        ListChange{"insert at the end", 300, [](TEditor &e) { e.AddLine("new"); }},
        ListChange{"delete the remembered line", 150, [](TEditor &e) { e.DeleteLineAt(150); }},
        ListChange{"delete the first line while it is remembered", 1, [](TEditor &e) { e.DeleteLineAt(1); }},
        ListChange{"delete the last line while it is remembered", 300, [](TEditor &e) { e.DeleteLineAt(300); }},
        ListChange{"delete above it", 150, [](TEditor &e) { e.DeleteLineAt(149); }},
        ListChange{"delete far above it", 280, [](TEditor &e) { e.DeleteLineAt(3); }},
        ListChange{"delete below it", 150, [](TEditor &e) { e.DeleteLineAt(151); }},
        ListChange{"delete a block around it", 150,
                   [](TEditor &e) {
                       e.SetBlockBeginAt(e.LineByNumber(140), 3);
                       e.SetBlockEndAt(e.LineByNumber(160), 2);
                       e.DeleteMarkedBlock();
                   }},
        ListChange{"move a block down past it", 150,
                   [](TEditor &e) {
                       e.SetBlockBeginAt(e.LineByNumber(100), 1);
                       e.SetBlockEndAt(e.LineByNumber(120), 1);
                       e.SetCursorPos({200, 1});
                       e.MoveBlock();
                   }},
        ListChange{"move a block up past it", 150,
                   [](TEditor &e) {
                       e.SetBlockBeginAt(e.LineByNumber(180), 1);
                       e.SetBlockEndAt(e.LineByNumber(190), 4);
                       e.SetCursorPos({20, 3});
                       e.MoveBlock();
                   }},
        ListChange{"move a block that holds it", 150,
                   [](TEditor &e) {
                       e.SetBlockBeginAt(e.LineByNumber(145), 1);
                       e.SetBlockEndAt(e.LineByNumber(155), 1);
                       e.SetCursorPos({10, 1});
                       e.MoveBlock();
                   }},
        ListChange{"paste lines above it", 150,
                   [](TEditor &e) {
                       e.SetCursorPos({40, 3});
                       e.InsertText("a\r\nb\r\nc", false);
                   }}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Two views edit in turn; between changes the lookups come from either view
// and from anywhere in the text, so the remembered line is wherever the last
// question left it when the next change comes.
TEST(LineNumbers, StayRightThroughRandomEditsFromTwoViews)
{
    auto a = MakeEditor(Numbered(120), 15, 60);
    a->SetUndoLimit(-1);
    EditorPtr b(makeComponent<TEditor>(nullptr));
    b->VisibleRows = 10;
    b->VisibleCols = 40;
    b->JoinDocumentOf(a.get());
    a->SetActiveView(a.get());
    std::mt19937 rng(20261212);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (int step = 0; step < 600; ++step) {
        TEditor &e = pick(0, 1) ? *a : *b;
        e.SetActiveView(&e);
        const int32_t count = e.LineCount();
        switch (pick(0, 7)) {
        case 0:
            e.InsertLineAt(pick(0, count + 1), "ins " + std::to_string(step));
            break;
        case 1:
            e.DeleteLineAt(pick(1, count));
            break;
        case 2: {
            const int32_t from = pick(1, count);
            e.SetBlockMode(smNonInclusiveBlock);
            e.SetBlockBeginAt(e.LineByNumber(from), pick(1, 6));
            e.SetBlockEndAt(e.LineByNumber(std::min(count, from + pick(0, 8))), pick(1, 6));
            e.SetCursorPos({pick(1, count), 1});
            e.MoveBlock();
            break;
        }
        case 3: {
            const int32_t from = pick(1, count);
            e.SetBlockMode(smNonInclusiveBlock);
            e.SetBlockBeginAt(e.LineByNumber(from), 1);
            e.SetBlockEndAt(e.LineByNumber(std::min(count, from + pick(0, 5))), 1);
            e.DeleteMarkedBlock();
            break;
        }
        case 4:
        case 5:
            e.Undo();
            break;
        case 6:
            e.Redo();
            break;
        case 7:
            e.SetCursorPos({pick(1, count), pick(1, 8)});
            e.InsertText("p\r\nq", false);
            break;
        }
        // A few lookups anywhere, so the next change meets the remembered
        // line in a new place.
        for (int i = pick(0, 2); i > 0; --i)
            (void)e.LineByNumber(pick(1, e.LineCount()));
        if (step % 25 == 0) {
            ASSERT_TRUE(NumbersAgree(e, rng)) << "step " << step;
            ASSERT_TRUE(CheckEditorInvariants(e)) << "step " << step << "\n" << Dump(e);
        } else {
            // Only the cheap check, so most changes meet a stale-prone state.
            const TDocumentState &d = e.Doc();
            if (d.NumberedLine()) {
                ASSERT_EQ(Counted(e).at(size_t(d.NumberedLineNo() - 1)), d.NumberedLine()) << "step " << step;
            }
        }
    }
    while (a->UndoCount() > 0)
        a->Undo();
    EXPECT_EQ(Lines(*a), Numbered(120));
    EXPECT_TRUE(NumbersAgree(*a, rng));
}

// A block whose ends lie far from the cursor: their numbers are noted for
// every undo record without walking to them, and stay right while lines come
// and go near the cursor, at the top of the text and at the ends themselves;
// undo and ^Y keep the block's flags right without walking the block.
TEST(LineNumbers, FarBlockEndsStayRightThroughEditsAnywhere)
{
    auto e = MakeEditor(Numbered(600), 20, 60);
    e->SetUndoLimit(-1);
    std::mt19937 rng(1312);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    e->SetBlockBeginAt(e->LineByNumber(120), 3);
    e->SetBlockEndAt(e->LineByNumber(480), 2);
    e->SetCursorPos({300, 4});
    int stepsWithFarLines = 0;
    int stepsWithBlock = 0;

    for (int step = 0; step < 400; ++step) {
        const int32_t count = e->LineCount();
        const int32_t cursor = e->CursorLineNo;
        switch (pick(0, 8)) {
        case 0:
        case 1: {
            char ch = pick(0, 4) ? 'x' : ' ';
            e->CharTyped(ch, 1);
            break;
        }
        case 2:
            e->InsertLineAt(std::clamp(cursor + pick(-3, 3), 1, count + 1), "near " + std::to_string(step));
            break;
        case 3:
            if (cursor + 1 <= count)
                e->DeleteLineAt(cursor + 1);
            break;
        case 4:
            e->InsertLineAt(pick(1, 5), "top " + std::to_string(step));
            break;
        case 5: {
            // Next to a block end, or on it.
            const TICB &b = e->Block();
            PLine end = pick(0, 1) ? b.Begin.Line : b.End.Line;
            const int32_t n = end ? e->NumberOfLine(end) : pick(1, count);
            if (pick(0, 1))
                e->InsertLineAt(std::clamp(n + pick(-1, 1), 1, count + 1), "by the end");
            else if (count > 2)
                e->DeleteLineAt(std::clamp(n + pick(-1, 1), 1, count));
            break;
        }
        case 6:
            e->SetCursorPos({std::clamp(cursor + pick(-2, 2), 1, count), pick(1, 8)});
            e->DeleteLine();
            break;
        case 7:
            e->Undo();
            break;
        case 8:
            e->Redo();
            break;
        }
        if (e->CursorLineNo < 100 || e->CursorLineNo > e->LineCount() - 100)
            e->SetCursorPos({e->LineCount() / 2, 4});
        const std::vector<PLine> lines = Counted(*e);
        const TDocumentState &d = e->Doc();
        stepsWithFarLines += d.FarLines()[0].Line || d.FarLines()[1].Line;
        stepsWithBlock += e->Block().Begin.Line && e->Block().End.Line;
        for (const TDocumentState::TFarLine &far : d.FarLines()) {
            if (far.Line) {
                ASSERT_TRUE(far.No >= 1 && far.No <= e->LineCount() && lines[size_t(far.No - 1)] == far.Line)
                    << "step " << step << ": far line " << far.No;
            }
        }
        const TICB &b = e->Block();
        for (PLine end : {b.Begin.Line, b.End.Line}) {
            if (end) {
                const int32_t n = e->NumberOfLine(end);
                ASSERT_TRUE(n >= 1 && lines[size_t(n - 1)] == end) << "step " << step;
            }
        }
        ASSERT_TRUE(CheckEditorInvariants(*e)) << "step " << step << "\n" << Dump(*e);
    }
    EXPECT_GT(stepsWithFarLines, 200);
    EXPECT_GT(stepsWithBlock, 200);
}

} // namespace
