/*
 * Checks keystroke macros: toggling recording on and off, replaying a stored keystroke list
 * through the CharTyped and KeyPressed hooks, and the guards that keep recording and playing
 * apart. A subclass logs each hook call with its repeat count and whether painting was held, so
 * each test compares the replay against expected log lines.
 */
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

// Logs what a replay sends through the input hooks, and whether painting was
// held back at that moment.
class ReplayLoggingEditor : public TEditor {
public:
    using TEditor::TEditor;
    // In call order: the input, its repeat count, and held or painted by whether UpdateCount was
    // above zero at the call.
    std::vector<std::string> log;
    void CharTyped(char &Ch, uint8_t RepeatCount) override
    {
        // The cast to unsigned char makes 0x84 log as 132 rather than as a negative number.
        log.push_back("char " + std::to_string(static_cast<unsigned char>(Ch)) + " x" +
                      std::to_string(RepeatCount) + (UpdateCount > 0 ? " held" : " painted"));
        Ch = 0;
    }
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override
    {
        log.push_back("key " + std::to_string(Key) + " x" + std::to_string(RepeatCount) +
                      (UpdateCount > 0 ? " held" : " painted"));
        if (Key == 9999)
            ToggleMacroRecording(); // must be refused while playing
        Key = 0;
    }
};

EditorPtr MakeLogging()
{
    return MakeEditorOf<ReplayLoggingEditor>({""}, 10, 40);
}

std::vector<std::string> &LogOf(const EditorPtr &e)
{
    // The cast holds only for editors made by MakeLogging.
    return static_cast<ReplayLoggingEditor *>(e.get())->log;
}

TEST(Macros, RecordingStartsWithAnEmptyListAndStopsOnTheSecondToggle)
{
    auto e = MakeLogging();
    e->ToggleMacroRecording();
    ASSERT_TRUE(e->MacroRecording);
    ASSERT_TRUE(e->Doc().KeystrokeList);
    e->Doc().KeystrokeList->push_back(97);
    e->ToggleMacroRecording();
    EXPECT_FALSE(e->MacroRecording);
    e->ToggleMacroRecording();
    EXPECT_TRUE(e->Doc().KeystrokeList->empty());
}

TEST(Macros, ReplaySendsCharactersAndKeysOnceEachWithPaintingHeld)
{
    auto e = MakeLogging();
    // Entries below 100000 arrive as characters and the rest as keys less 100000, so 100013 logs
    // as key 13 and 108770 as key 8770.
    e->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{97, 0x84, 100013, 108770});
    e->PlayMacro();
    EXPECT_EQ(LogOf(e), (std::vector<std::string>{"char 97 x1 held", "char 132 x1 held", "key 13 x1 held",
                                                    "key 8770 x1 held"}));
    EXPECT_EQ(e->UpdateCount, 0);
    EXPECT_FALSE(e->MacroPlaying);
}

TEST(Macros, NoReplayWhileRecordingAndNoRecordingWhilePlaying)
{
    auto e = MakeLogging();
    e->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{109999});
    e->PlayMacro();
    EXPECT_FALSE(e->MacroRecording);
    e->ToggleMacroRecording();
    LogOf(e).clear();
    e->PlayMacro();
    EXPECT_TRUE(LogOf(e).empty());
}

TEST(Macros, NothingToReplayWithoutAList)
{
    auto e = MakeLogging();
    e->PlayMacro();
    EXPECT_TRUE(LogOf(e).empty());
    EXPECT_FALSE(e->MacroPlaying);
}

} // namespace
