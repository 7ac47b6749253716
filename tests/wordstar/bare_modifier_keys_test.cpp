// Shift, Ctrl and Alt pressed on their own, as Qt delivers them: they give
// their codes, yet a waiting prefix, a series of deletions, a recording
// macro, an incremental search and the document itself stay as they were.
#include "tests/support/hand_timers.h"
#include "tests/wordstar/dispatch_fixture.h"

#include "editor/command_codes.h"

#include <QKeyEvent>
#include <QTest>

#include <algorithm>

namespace {

// One key event as it is sent to the editor. In the cases below, a modifier's own press carries
// the state without it and its release carries the state with it.
struct KeyEvent {
    QEvent::Type type;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers; // as X11 gives them: the state before the event
    bool autoRepeat = false;
};

// A named series of events that PressModifier sends in order. The name also becomes the suffix of
// each instantiated test.
struct ModifierCase {
    const char *name;
    std::vector<KeyEvent> events;
};

// Lets GoogleTest print a case by its name in failure output instead of dumping its fields.
void PrintTo(const ModifierCase &c, std::ostream *out) { *out << c.name; }

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;

class BareModifierKeys : public DispatchTest, public ::testing::WithParamInterface<ModifierCase> {
protected:
    // Tests call this after Open and before any key. The editor must be exposed before keys reach
    // it, and its real timers are stopped afterwards, so only the test's own steps can change its
    // state.
    void Show()
    {
        e->resize(400, 160);
        e->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        StopRealTimers(e.get());
    }
    void PressModifier()
    {
        // sendEvent delivers each event before it returns, with empty text, so the series reaches
        // the editor whole and in order without running the event loop.
        for (const KeyEvent &k : GetParam().events) {
            QKeyEvent event(k.type, k.key, k.modifiers, QString(), k.autoRepeat);
            QCoreApplication::sendEvent(e.get(), &event);
        }
    }
    void Ctrl(Qt::Key Key) { QTest::keyClick(e.get(), Key, Qt::ControlModifier); }
    // Gives an empty list when the document keeps no keystroke list at all.
    std::vector<int32_t> Recorded() const
    {
        return e->Doc().KeystrokeList ? *e->Doc().KeystrokeList : std::vector<int32_t>{};
    }
};

// ^K leaves the prefix pending. If the modifier cleared it, the B would be typed as a letter
// instead of marking the block at column 5.
TEST_P(BareModifierKeys, APrefixWaitsForItsLetter)
{
    Open("a.ws", "one two\r\n");
    Show();
    e->GotoPosition(TEditorPos{1, 5});
    Ctrl(Qt::Key_K);
    PressModifier();
    EXPECT_EQ(e->PendingPrefix, pfCtrlK);
    EXPECT_TRUE(e->PrefixShown) << "the caption still shows the prefix";
    QTest::keyClick(e.get(), Qt::Key_B);
    TEditorPos begin{};
    ASSERT_TRUE(e->BlockBeginPos(begin)) << "^K, the modifier, B is ^KB";
    EXPECT_EQ(begin, (TEditorPos{1, 5}));
    EXPECT_EQ(e->Lines().front(), "one two");
}

// The second ^Y must continue the first one's series despite the modifier between them. Sorting
// makes the check independent of the order in which ^U restores the lines.
TEST_P(BareModifierKeys, ASeriesOfDeletionsGoesOn)
{
    Open("a.ws", "1\r\n2\r\n3\r\nx\r\n");
    Show();
    e->GotoPosition(TEditorPos{1, 1});
    Ctrl(Qt::Key_Y);
    PressModifier();
    Ctrl(Qt::Key_Y);
    // ^U brings back the series' entries one after the other: both lines.
    Ctrl(Qt::Key_U);
    Ctrl(Qt::Key_U);
    std::vector<std::string> lines = e->Lines();
    std::sort(lines.begin(), lines.end());
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "1") == 1 && std::count(lines.begin(), lines.end(), "2") == 1)
        << "the two deleted lines came back once each";
}

// Only the two arrows may be recorded, each as 100000 plus its virtual key code. The modifier's
// codes must leave no entry.
TEST_P(BareModifierKeys, AMacroDoesNotRecordIt)
{
    Open("a.ws", "one two\r\n");
    Show();
    e->ToggleMacroRecording();
    QTest::keyClick(e.get(), Qt::Key_Right);
    PressModifier();
    QTest::keyClick(e.get(), Qt::Key_Left);
    e->ToggleMacroRecording();
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{100000 + VK_RIGHT, 100000 + VK_LEFT}));
}

// Block, cursor, text, undo count and modified flag are captured first, so any change the modifier
// makes shows up as a difference.
TEST_P(BareModifierKeys, TheDocumentStaysAsItWas)
{
    Open("a.ws", "one two three\r\nfour\r\n");
    Show();
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{1, 4});
    e->GotoPosition(TEditorPos{1, 6});
    const std::vector<std::string> lines = e->Lines();
    const int32_t undoCount = e->UndoCount();
    PressModifier();
    EXPECT_EQ(e->Lines(), lines) << "nothing typed";
    EXPECT_FALSE(e->Modified());
    EXPECT_EQ(e->UndoCount(), undoCount);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 6}));
    TEditorPos begin{}, end{};
    ASSERT_TRUE(e->BlockBeginPos(begin) && e->BlockEndPos(end)) << "the block stays marked";
    EXPECT_EQ(begin, (TEditorPos{1, 1}));
    EXPECT_EQ(end, (TEditorPos{1, 4}));
}

// ^QG starts the search. Typing "tw", then the modifier, then "o" must give one search text "two"
// and leave the line unchanged.
TEST_P(BareModifierKeys, AnIncrementalSearchGoesOn)
{
    Open("a.ws", "one two three\r\n");
    Show();
    e->GotoPosition(TEditorPos{1, 1});
    Ctrl(Qt::Key_Q);
    QTest::keyClick(e.get(), Qt::Key_G);
    ASSERT_EQ(e->LastFindAction, faIncSearch);
    QTest::keyClicks(e.get(), "tw");
    PressModifier();
    QTest::keyClicks(e.get(), "o");
    EXPECT_EQ(e->LastFindAction, faIncSearch);
    EXPECT_EQ(e->IncSearchText, "two");
    EXPECT_EQ(e->Lines().front(), "one two three");
}

// Every case below runs through all five tests. The mixed cases check that a second modifier and
// auto-repeated presses of a held one are ignored as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, BareModifierKeys,
    ::testing::Values(
        ModifierCase{"Ctrl", {{Press, Qt::Key_Control, {}}, {Release, Qt::Key_Control, Qt::ControlModifier}}},
        ModifierCase{"Shift", {{Press, Qt::Key_Shift, {}}, {Release, Qt::Key_Shift, Qt::ShiftModifier}}},
        ModifierCase{"Alt", {{Press, Qt::Key_Alt, {}}, {Release, Qt::Key_Alt, Qt::AltModifier}}},
        ModifierCase{"CtrlThenAlt",
                     {{Press, Qt::Key_Control, {}},
                      {Press, Qt::Key_Alt, Qt::ControlModifier},
                      {Release, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier},
                      {Release, Qt::Key_Control, Qt::ControlModifier}}},
        ModifierCase{"ShiftThenCtrl",
                     {{Press, Qt::Key_Shift, {}},
                      {Press, Qt::Key_Control, Qt::ShiftModifier},
                      {Release, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier},
                      {Release, Qt::Key_Shift, Qt::ShiftModifier}}},
        ModifierCase{"CtrlHeldWithRepeats",
                     {{Press, Qt::Key_Control, {}},
                      {Press, Qt::Key_Control, Qt::ControlModifier, true},
                      {Press, Qt::Key_Control, Qt::ControlModifier, true},
                      {Release, Qt::Key_Control, Qt::ControlModifier}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
