// A seeded random run of edits, block operations and undo/redo steps: undoing
// everything gives back the starting text, block and Modified flag, redoing
// everything the final state. The invariants are checked after every step,
// with a second view of the document watching.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace std::literals;

namespace {

// Snapshot captures what the round trip must bring back: all line texts, the block ends as line
// numbers and columns, and the Modified flag.
struct Snapshot {
    std::vector<std::string> lines;
    int beginLine, beginCol, endLine, endCol;
    bool modified;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const TEditor &e)
{
    // A block end with no line gets column 0, so an unset end compares equal whatever column it
    // still holds.
    const TICB &b = e.Block();
    return Snapshot{Lines(e), e.NumberOfLine(b.Begin.Line), b.Begin.Line ? b.Begin.Col : 0,
                    e.NumberOfLine(b.End.Line), b.End.Line ? b.End.Col : 0, e.Modified()};
}

std::string describe(const Snapshot &s)
{
    std::string out;
    // Brackets around each line show leading and trailing blanks in a failure message.
    for (const auto &l : s.lines)
        out += "[" + l + "]\n";
    return out + "block " + std::to_string(s.beginLine) + "," + std::to_string(s.beginCol) + " .. "
        + std::to_string(s.endLine) + "," + std::to_string(s.endCol) + " modified " + std::to_string(s.modified);
}

// The fixed seed makes every run pick the same 3000 steps, so a failure can be repeated. The
// parameter says whether undo groups are on.
class RandomEdits : public ::testing::TestWithParam<bool> {
protected:
    std::mt19937 rng{20261212};
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    std::string word()
    {
        static const char *words[] = {"alpha", "beta", "gamma", " ", "delta ", "x", "", "longer text here", "\xE4\xDF"};
        std::string w = words[pick(0, 8)];
        // Roughly one word in 21 becomes 100 to 260 'w's, long enough for inserts to hit the line
        // limit.
        if (pick(0, 20) == 0)
            w = std::string(size_t(pick(100, 260)), 'w');
        return w;
    }
};

TEST_P(RandomEdits, UndoAllAndRedoAllRoundTrip)
{
    ScriptedModalDriver modal; // refusals at the line limit say so
    const bool groups = GetParam();
    std::vector<std::string> start;
    for (int i = 0; i < 30; ++i)
        start.push_back("line " + std::to_string(i) + (i % 3 ? " with words" : ""));
    auto e = MakeEditor(start, 12, 60);
    if (!groups)
        e->SetEditOptions(e->GetEditOptions() & ~eoUndoGroups);
    // With -1 nothing is dropped, so undoing every record can reach the starting state.
    e->SetUndoLimit(-1);
    EditorPtr other = MakeView(*e, 8, 40);
    // The second view gets a cursor and saved cursor and top lines, so the invariant checks also
    // cover lines that this view holds while the edits delete them.
    other->SetCursorPos({20, 3});
    other->SavedCursorLine = other->CursorLine;
    other->SavedCursorLineNo = 20;
    other->SavedTopLine = other->TopLine;
    other->SavedTopLineNo = other->CursorLineNo - other->ScreenRow + 1;

    // The block is set before the snapshot, so undoing everything must also restore it.
    e->SetBlockBeginAt(e->LineByNumber(3), 2);
    e->SetBlockEndAt(e->LineByNumber(5), 4);
    const Snapshot initial = snapshot(*e);

    auto randomPos = [&] { return TEditorPos{pick(1, e->LineCount()), pick(1, 40)}; };
    bool firstDone = false;
    for (int step = 0; step < 3000; ++step) {
        // The first step is always op 0, so there is an edit before any undo, redo or move.
        int op = firstDone ? pick(0, 15) : 0;
        firstDone = true;
        switch (op) {
        case 0:
        case 13:
        case 14:
            // The position can be 0 or up to two past the last line, so inserts outside the text
            // are exercised too.
            e->InsertLineAt(pick(0, e->LineCount() + 2), word());
            break;
        case 1:
            e->DeleteLineAt(pick(1, e->LineCount()));
            break;
        case 2:
            e->ReplaceLineAt(pick(1, e->LineCount()), word() + word());
            break;
        case 3: { // a typing run
            e->SetCursorPos(randomPos());
            // Like the key handling, a run saves its line only when the last record was not
            // typing, so runs that follow each other share one record.
            if (e->UndoTag() != ugInsertChar) {
                e->SaveLinesForUndo(e->CursorLine, e->CursorLine);
                e->SetUndoTag(ugInsertChar);
            }
            // The redo list is cleared only when the insert reports success, which it does not
            // when the line is full.
            if (e->InsertInWorkLine(e->CursorCol, word()))
                e->ClearRedoList();
            break;
        }
        case 4:
            if (e->UndoTag() != ugCursorMove)
                e->PushCursorUndo();
            e->SetCursorPos(randomPos());
            break;
        case 5:
        case 6: { // a block deletion, stream or column
            e->SetBlockMode(op == 5 ? smNonInclusiveBlock : smColumnBlock);
            const int a = pick(1, e->LineCount());
            const int b = std::min(e->LineCount(), a + pick(0, 4));
            e->SetBlockBeginAt(e->LineByNumber(a), pick(1, 30));
            e->SetBlockEndAt(e->LineByNumber(b), pick(1, 30));
            e->DeleteMarkedBlock();
            break;
        }
        case 7:
            e->SetCursorPos(randomPos());
            // Both texts mix CR-LF, CR and LF breaks; the s literal keeps the trailing NUL inside
            // the string.
            e->InsertColumnText(pick(0, 1) ? "ab\r\ncd\ref" : "x\ny\0"s);
            break;
        case 8:
        case 9:
            e->Undo();
            break;
        case 10:
            e->Redo();
            break;
        case 12:
        case 15: { // stream text as paste inserts it
            e->SetCursorPos(randomPos());
            // The open line is flushed first so the saved line and the next-line pointer read
            // stored text.
            e->FlushWorkLine();
            PLine next = e->CursorLine->Next;
            e->SaveLinesForUndo(e->CursorLine, e->CursorLine);
            TLineX end;
            e->InsertStreamText(pick(0, 1) ? "s1\r\ns2\rs3"s : word() + "\n" + word(), pick(0, 1) == 1, end);
            // The number of the line after the pasted text ends the record, or 0 when the paste
            // reached the end; ugNoGroup keeps the next edit out of this record.
            e->SetUndoRecordLineAfter(next ? e->NumberOfLine(next) : 0);
            e->SetUndoTag(ugNoGroup);
            e->ClearRedoList();
            break;
        }
        case 11: // a multi-step command
            e->ReplaceLineAt(pick(1, e->LineCount()), "multi");
            // The insertion and deletion between these calls are stored as steps of the
            // replacement before them.
            e->SetMultiStep(true);
            e->InsertLineAt(pick(1, e->LineCount()), "step");
            e->DeleteLineAt(pick(1, e->LineCount()));
            e->SetMultiStep(false);
            break;
        }
        ASSERT_TRUE(CheckEditorInvariants(*e)) << "step " << step << " op " << op << "\n" << Dump(*e);
    }
    // After the flush, the snapshot reads stored text and not an open line.
    e->FlushWorkLine();
    const Snapshot final = snapshot(*e);
    EXPECT_NE(final.lines, initial.lines);
    // These checks make sure the run really changed the text and left enough records for the round
    // trip to mean something.
    EXPECT_GT(e->UndoCount(), 100);

    int undos = 0;
    // Undo runs until no record is left; the invariants are checked after each step.
    while (e->UndoCount() > 0) {
        e->Undo();
        ++undos;
        ASSERT_TRUE(CheckEditorInvariants(*e)) << "undo " << undos << "\n" << Dump(*e);
    }
    const Snapshot undone = snapshot(*e);
    EXPECT_EQ(undone, initial) << describe(undone) << "\n--- expected ---\n" << describe(initial);

    // Redoing until the redo list is empty must give back the final snapshot.
    while (!e->RedoList().empty()) {
        e->Redo();
        ASSERT_TRUE(CheckEditorInvariants(*e)) << Dump(*e);
    }
    const Snapshot redone = snapshot(*e);
    EXPECT_EQ(redone, final) << describe(redone) << "\n--- expected ---\n" << describe(final);
}

// The suite runs twice, named On and Off after the undo-groups setting.
INSTANTIATE_TEST_SUITE_P(UndoGroups, RandomEdits, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "On" : "Off"; });

} // namespace
