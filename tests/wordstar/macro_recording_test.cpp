// What a macro carries beyond keys: the file name of ^KR and ^KW, and the
// search settings of ^QF and ^QA; played back without a dialog.
#include "tests/wordstar/dispatch_fixture.h"

#include "frame/files.h"
#include "frame/find_dialog.h"
#include "wordstar/recorded_search.h"

#include <QFile>

#include <filesystem>
#include <fstream>

namespace {

// Widens each byte of s to one macro code; the cast through unsigned char keeps bytes from 0x80 up
// as 128 to 255 rather than negative values, which the Latin-1 name test relies on.
std::vector<int32_t> Chars(const std::string &s)
{
    std::vector<int32_t> v;
    for (const char c : s)
        v.push_back(static_cast<unsigned char>(c));
    return v;
}

// Adds two helpers to the dispatch fixture: one plays a given key list as the document's macro,
// the other reads back what recording left there.
class MacroRecordingTest : public DispatchTest {
protected:
    void Play(const std::vector<int32_t> &keys)
    {
        // Replaces whatever list the document holds, so a test can play codes it built by hand or
        // the list it just recorded.
        e->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(keys);
        e->PlayMacro();
    }
    std::vector<int32_t> Recorded() const
    {
        // An absent list reads as empty, so a comparison after a recording that stored nothing
        // fails plainly instead of dereferencing null.
        return e->Doc().KeystrokeList ? *e->Doc().KeystrokeList : std::vector<int32_t>{};
    }
};

TEST_F(MacroRecordingTest, ReadFileRecordedWithItsNameAndPlayedWithoutDialog)
{
    const QString inserted = Fixture("x.txt", "hello\r\n");
    const std::string name = QFile::encodeName(inserted).toStdString();
    Open("doc.ws", "abc");
    // The queued answer picks the fixture file once; playback must not need a second answer, which
    // the dialog count of one checks.
    modal.fileAnswers.push_back(FileDialogAnswer{inserted, 0});
    e->ToggleMacroRecording();
    e->Key(587);
    e->Type("r");
    e->ToggleMacroRecording();
    // Commands are recorded as 100000 plus their code: the key 587 becomes 100587 and the r after
    // it 100000 + 512 + 'R', then the name's bytes follow and 100013 closes them.
    std::vector<int32_t> expected{100587, 100000 + 512 + 'R'};
    for (int32_t c : Chars(name))
        expected.push_back(c);
    expected.push_back(100013);
    EXPECT_EQ(Recorded(), expected);
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    const std::vector<std::string> once = e->Lines();
    EXPECT_EQ(once.front(), "hello");

    // Playing the recording inserts the file again at the cursor, so the first line stays hello
    // and the document grows by one line.
    Play(expected);
    EXPECT_EQ(modal.fileDialogs.size(), 1u);
    EXPECT_EQ(e->Lines().front(), "hello");
    EXPECT_EQ(e->LineCount(), int32_t(once.size()) + 1);
    EXPECT_FALSE(e->InlineReadPending);
}

TEST_F(MacroRecordingTest, WriteBlockRecordedWithItsNameAndPlayedWithoutDialog)
{
    const QString target = dir.filePath(QStringLiteral("block.txt"));
    Open("doc.ws", "abc\r\ndef");
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{1, 4});
    modal.fileAnswers.push_back(FileDialogAnswer{target, 0});
    e->ToggleMacroRecording();
    e->Key(8791);
    e->ToggleMacroRecording();
    // Here the key code alone is recorded as 108791, with no second key, followed by the target's
    // bytes and 100013.
    std::vector<int32_t> expected{108791};
    for (int32_t c : Chars(QFile::encodeName(target).toStdString()))
        expected.push_back(c);
    expected.push_back(100013);
    EXPECT_EQ(Recorded(), expected);
    EXPECT_EQ(ReadFile(target.toStdString()), "abc");

    // Removing the written file makes the played write create it anew, so no overwrite question is
    // expected.
    QFile::remove(target);
    Play(expected);
    EXPECT_EQ(modal.fileDialogs.size(), 1u);
    EXPECT_TRUE(modal.messages.empty()); // a new file: nothing to ask
    EXPECT_EQ(ReadFile(target.toStdString()), "abc");
}

TEST_F(MacroRecordingTest, OneCodeReadFileWithRelativeNamePlaysItToo)
{
    const QString inserted = Fixture("x.txt", "hello\r\n");
    Open("doc.ws", "abc");
    std::vector<int32_t> keys{100000 + 8786};
    for (int32_t c : Chars(QFile::encodeName(inserted).toStdString()))
        keys.push_back(c);
    keys.push_back(100013);
    Play(keys);
    EXPECT_TRUE(modal.fileDialogs.empty());
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"hello", "abc"}));
}

TEST_F(MacroRecordingTest, PlayedReadOfANameThatIsNotUtf8InsertsThatFile)
{
    // "gr\xfc\xdfe.txt" in Latin-1: bytes that are no UTF-8.
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/gr\xfc\xdf" "e.txt";
    // Writes through the raw byte path, so the file on disk carries the Latin-1 bytes rather than
    // any UTF-8 form of them.
    std::ofstream(path, std::ios::binary) << "hello\r\n";
    Open("doc.ws", "abc");
    std::vector<int32_t> keys{108786};
    for (int32_t c : Chars(path))
        keys.push_back(c);
    keys.push_back(100013);
    Play(keys);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"hello", "abc"}));
    // FileNameBytes giving back the exact bytes of the path shows the played name reached
    // BlockFileName without being altered by a text conversion.
    EXPECT_EQ(FileNameBytes(e->BlockFileName).toStdString(), path);
    std::filesystem::remove(path); // the temporary folder's own clean-up cannot name it
}

TEST_F(MacroRecordingTest, CancelledDialogRecordsEnterAlone)
{
    Open("doc.ws", "abc");
    e->BlockFileName = QStringLiteral("/before.txt");
    e->ToggleMacroRecording();
    e->Key(8786);
    e->ToggleMacroRecording();
    // The cancelled dialog leaves only the command code and 100013 in the recording, with no name
    // between them, and the earlier block file name stays.
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{108786, 100013}));
    EXPECT_EQ(e->BlockFileName, QStringLiteral("/before.txt"));
    Play(Recorded());
    // Playing that empty name reads nothing and raises no message, so the text stays abc.
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"abc"});
}

TEST_F(MacroRecordingTest, PlayedReadOfAMissingFileSaysSo)
{
    Open("doc.ws", "abc");
    Play({108786, 'n', 'o', 'p', 'e', 100013});
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("nope")));
}

TEST_F(MacroRecordingTest, PlayedWriteAsksBeforeOverwriting)
{
    const QString target = Fixture("out.txt", "old\r\n");
    Open("doc.ws", "abc");
    e->SelectAll();
    std::vector<int32_t> keys{108791};
    for (int32_t c : Chars(QFile::encodeName(target).toStdString()))
        keys.push_back(c);
    keys.push_back(100013);
    // The first run answers no to the overwrite question, so the old bytes must stay and no file
    // dialog may open.
    modal.messageAnswers.push_back(mrNo);
    Play(keys);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(ReadFile(target.toStdString()), "old\r\n");
    EXPECT_TRUE(modal.fileDialogs.empty());

    modal.messageAnswers.push_back(mrYes);
    // A yes on the second run lets the selected document overwrite the file, which then contains
    // abc.
    Play(keys);
    EXPECT_EQ(modal.messages.size(), 2u);
    EXPECT_NE(ReadFile(target.toStdString()).find("abc"), std::string::npos);
}

TEST_F(MacroRecordingTest, FindRecordedAndReplayedWithTheSameSettings)
{
    Open("doc.ws", "one two one two");
    // The queued answer fills the find dialog with the text two, whole words, origin 1 and
    // direction 0, then confirms.
    modal.dialogAnswers.push_back([](QDialog &d) {
        auto &dialog = static_cast<TFindDialog &>(d);
        dialog.SetFindText(QStringLiteral("two"));
        dialog.SetOptions(frWholeWord);
        dialog.SetOrigin(1);
        dialog.SetDirection(0);
        return int(mrOK);
    });
    e->ToggleMacroRecording();
    e->Key(593);
    e->Type("f");
    e->ToggleMacroRecording();
    ASSERT_EQ(modal.dialogs.size(), 1u);
    const std::vector<int32_t> keys = Recorded();
    // Two codes, for the key 593 and the f, then the whole search record.
    ASSERT_EQ(keys.size(), 2u + kRecordedSearchSize);
    // In one two one two the first whole-word two starts at column 5, and the cursor stops at 8,
    // just past it.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 8}));
    const TRecordedSearch settings = RecordSearchSettings(e->FindState);

    // With the text set to one, options cleared and the cursor moved home, the replay only reaches
    // column 8 again if it restores two and whole words from the record.
    e->FindState.FindText = "one";
    e->FindState.Options = 0;
    e->LastFindAction = faNothing;
    e->GotoPosition(TEditorPos{1, 1});
    Play(keys);
    EXPECT_EQ(modal.dialogs.size(), 1u);
    EXPECT_EQ(RecordSearchSettings(e->FindState), settings);
    EXPECT_EQ(e->FindState.FindText, "two");
    EXPECT_EQ(e->LastFindAction, faFind);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 8}));
    // The replayed record must be consumed in full, leaving no collection of record codes pending.
    EXPECT_FALSE(e->FindCollectionPending);
}

TEST_F(MacroRecordingTest, CancelledFindIsNotRecorded)
{
    Open("doc.ws", "one two");
    e->LastFindAction = faReplace;
    e->ToggleMacroRecording();
    e->Type("x");
    e->Key(593);
    e->Type("f"); // the dialog is cancelled
    e->Key(pfCtrlQ | 'A');
    e->Type("y");
    e->ToggleMacroRecording();
    EXPECT_EQ(modal.dialogs.size(), 2u);
    // Cancelled searches leave no trace: only the typed x and y are recorded, and the last find
    // action keeps its earlier value.
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{'x', 'y'}));
    EXPECT_EQ(e->LastFindAction, faReplace);
}

TEST_F(MacroRecordingTest, TruncatedSearchRecordLeavesTheNextKeyAlone)
{
    Open("doc.ws", "abc");
    // A search command followed by only 100 record codes, fewer than the record holds, since it
    // has fields at offsets up to 524 and beyond.
    std::vector<int32_t> keys{100000 + (pfCtrlQ | 'F')};
    for (int i = 0; i < 100; ++i)
        keys.push_back(1);
    Play(keys);
    // When the list ends mid-record, playback must drop the pending collection so the x typed
    // afterwards goes into the text.
    EXPECT_FALSE(e->FindCollectionPending);
    e->Type("x");
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"xabc"});
}

TEST_F(MacroRecordingTest, UnfinishedFileNameLeavesTheNextKeyAlone)
{
    Open("doc.ws", "abc");
    Play({108786, 'a', 'b'});
    EXPECT_FALSE(e->InlineReadPending);
    e->Type("x");
    e->Key(13);
    // The x and the Enter act as plain typing, splitting the line at the cursor, instead of
    // finishing the name ab.
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"x", "abc"}));
}

TEST_F(MacroRecordingTest, ReplaceRecordedAndReplayed)
{
    Open("doc.ws", "aaa");
    modal.dialogAnswers.push_back([](QDialog &d) {
        auto &dialog = static_cast<TReplaceDialog &>(d);
        dialog.SetFindText(QStringLiteral("a"));
        dialog.SetReplaceText(QStringLiteral("\u00FC"));
        dialog.SetConfirm(false);
        return int(mrAll);
    });
    e->ToggleMacroRecording();
    e->Key(pfCtrlQ | 'A');
    e->ToggleMacroRecording();
    // Each a became one byte in the document's encoding, while the replace state keeps the UTF-8
    // pair of the dialog's text.
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x81\x81\x81");
    const std::vector<int32_t> keys = Recorded();
    ASSERT_EQ(keys.size(), 1u + kRecordedSearchSize);

    // A new line with an X between two a's and a cleared replace state show that the replay brings
    // its own text and settings.
    e->ReplaceLineAt(1, "aXa");
    e->ReplaceState = TFindReplace{};
    e->LastFindAction = faNothing;
    e->GotoPosition(TEditorPos{1, 1});
    Play(keys);
    EXPECT_EQ(modal.dialogs.size(), 1u);
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x81X\x81");
    EXPECT_EQ(e->ReplaceState.ReplaceText, "\xC3\xBC");
    EXPECT_EQ(e->LastFindAction, faReplace);
}

TEST(RecordedSearch, ValueFieldsRoundTripAndHistoriesStay)
{
    TFindReplace state;
    state.FindText = "gr\xC3\xBCn";
    state.ReplaceText = "blau";
    state.Direction = fdBackward;
    state.Origin = foCursor;
    state.Scope = fsSelection;
    state.Options = foCaseSensitive | foWordsOnly;
    state.Confirm = true;
    state.ReplaceAll = true;
    state.FindHistory = std::make_unique<QStringList>(QStringList{QStringLiteral("old")});
    // The text is stored as a length byte followed by one byte per character, so g and r take
    // offsets 1 and 2 and ü lands at 3.
    const TRecordedSearch record = RecordSearchSettings(state);
    EXPECT_EQ(record[0], 4); // "grün" in code page 1252
    EXPECT_EQ(record[3], 0xFC);
    // Bytes from 530 to the end belong to no field and must stay zero.
    for (std::size_t i = 530; i < kRecordedSearchSize; ++i)
        EXPECT_EQ(record[i], 0) << i;

    TFindReplace back;
    // The target already has a history, which restoring must leave as it is; the record carries no
    // histories, so the replace history stays null.
    back.FindHistory = std::make_unique<QStringList>(QStringList{QStringLiteral("mine")});
    RestoreSearchSettings(record, back);
    EXPECT_EQ(back.FindText, state.FindText);
    EXPECT_EQ(back.ReplaceText, state.ReplaceText);
    EXPECT_EQ(back.Direction, fdBackward);
    EXPECT_EQ(back.Origin, foCursor);
    EXPECT_EQ(back.Scope, fsSelection);
    EXPECT_EQ(back.Options, state.Options);
    EXPECT_TRUE(back.Confirm);
    EXPECT_TRUE(back.ReplaceAll);
    EXPECT_EQ(back.FindHistory->value(0), QStringLiteral("mine"));
    EXPECT_FALSE(back.ReplaceHistory);
}

TEST(RecordedSearch, OutOfRangeNumbersTakeDefaults)
{
    TRecordedSearch record{};
    // Each number at 512, 516, 520 and 524 is out of range; the first three fall back to defaults,
    // and the options byte 0xFF yields just foCaseSensitive and foWordsOnly.
    record[512] = 7;
    record[516] = 9;
    record[520] = 0xFF;
    record[524] = 0xFF;
    record[0] = 255; // a full-length text of NULs
    TFindReplace state;
    RestoreSearchSettings(record, state);
    EXPECT_EQ(state.Direction, fdForward);
    EXPECT_EQ(state.Origin, foEntireScope);
    EXPECT_EQ(state.Scope, fsGlobal);
    EXPECT_EQ(state.Options, TFindOptions(foCaseSensitive | foWordsOnly));
}

} // namespace

namespace {

// The status is not built for every key of a playing macro, only once when it
// ends: the caption then shows where the macro left the cursor, as a key typed
// by hand would.
TEST_F(MacroRecordingTest, CaptionShowsTheCursorWhereThePlayedMacroEnds)
{
    const auto form = std::make_unique<tEditorForm>();
    auto *shown = MakeEditor<DispatchEditor>(form.get());
    shown->LoadSettings();
    const QString path = Fixture("shown.txt", "first\r\n");
    shown->ApplyProfile(path, false, true);
    ASSERT_TRUE(shown->LoadFromFile(path));
    shown->UpdateStatusLine(true);
    const std::string before = shown->CurrentCaption();
    std::vector<int32_t> keys = Chars("ab");
    keys.push_back(100013);
    keys.push_back(100013);
    for (const int32_t c : Chars("cde"))
        keys.push_back(c);
    shown->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(keys);
    shown->PlayMacro();
    EXPECT_EQ(shown->CursorLineNo, 3);
    EXPECT_EQ(shown->CursorCol, 4);
    const std::string played = shown->CurrentCaption();
    EXPECT_NE(played, before);
    shown->UpdateStatusLine(true);
    EXPECT_EQ(played, shown->CurrentCaption()) << "the caption after the macro is the status of its end";
    EXPECT_EQ(played.rfind("(4,3 ", 0), 0u) << played;
}

} // namespace
