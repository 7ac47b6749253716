// Soft spaces are no text: whatever byte a document marks them with (176, or
// another one once the text holds 176), a search, a replacement and the
// backup copy treat them as a save does, and a letter typed into the search
// dialog is that letter.
#include "tests/support/key_script.h"
#include "tests/wordstar/wordstar_fixture.h"

#include "frame/find_dialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SoftSpaceText : public WordstarTest {
protected:
    std::unique_ptr<TestWordstarEditor> e;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor());
        e->LoadSettings();
        modal.messages.clear(); // the notice of a first run
    }
    void TearDown() override
    {
        e.reset();
        WordstarTest::TearDown();
    }
    void Open(const std::string &name, const std::string &bytes)
    {
        WriteFile(Path(name).toStdString(), bytes);
        e->PrepareOpen();
        e->OpenDocument(Path(name), true, false);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const MessageRequest &m : modal.messages)
            texts.push_back(m.text.toStdString());
        return texts;
    }
    // The next ^QF or ^QA dialog is answered with these texts and Answer.
    void AnswerDialog(const QString &Find, const QString &Replace, int Answer)
    {
        modal.dialogAnswers.push_back([=](QDialog &d) {
            auto &dialog = static_cast<TFindDialog &>(d);
            dialog.SetFindText(Find);
            dialog.SetOptions(0);
            dialog.SetOrigin(0);
            dialog.SetScope(0);
            dialog.SetDirection(0);
            if (auto *replace = dynamic_cast<TReplaceDialog *>(&d)) {
                replace->SetReplaceText(Replace);
                replace->SetConfirm(false);
            }
            return Answer;
        });
    }
};

// The kinds of search a case runs.
enum class Run { FindDialog, FindAgain, ReplaceAll, ReplaceAgain, Incremental };

struct SoftSearchCase {
    const char *name;
    const char *file;
    std::string bytes;
    const char *keys;        // typed after opening
    unsigned char mark;      // the byte the document then marks soft spaces with
    Run run;
    QString find;            // as typed into the dialog
    std::string typed;       // the incremental search's characters (code page 1252, as typed)
    std::string savedFrom;   // the saved file changes from this
    std::string savedTo;     // to this (nothing when savedFrom is empty)
    int replaced;            // the replace count
    QString message;         // the one message shown, empty: none
};

void PrintTo(const SoftSearchCase &c, std::ostream *os) { *os << c.name; }

class SoftSpaceSearch : public SoftSpaceText, public ::testing::WithParamInterface<SoftSearchCase> {};

const std::string kIndented = "\xA0\xA0\xA0\xA0Indented words\r\n";
const std::string kShade = "Shade \x1B\xB0\x1C\r\n";

TEST_P(SoftSpaceSearch, MatchesTextNeverASoftSpace)
{
    const SoftSearchCase &c = GetParam();
    Open(c.file, c.bytes);
    PlayKeys(*e, c.keys);
    ASSERT_EQ(e->LineMarkByte(), c.mark);
    ASSERT_TRUE(e->Save());
    const std::string before = Bytes(c.file);
    const TEditorPos start = e->CursorPos();
    modal.messages.clear();

    switch (c.run) {
    case Run::FindDialog:
    case Run::FindAgain:
        AnswerDialog(c.find, QString(), mrOK);
        PlayKeys(*e, c.run == Run::FindAgain ? "^QF ^L" : "^QF");
        break;
    case Run::ReplaceAll:
    case Run::ReplaceAgain:
        AnswerDialog(c.find, QStringLiteral("X"), c.run == Run::ReplaceAll ? mrAll : mrOK);
        PlayKeys(*e, c.run == Run::ReplaceAgain ? "^QA ^L" : "^QA");
        break;
    case Run::Incremental:
        PlayKeys(*e, "^QG");
        for (char ch : c.typed)
            e->CharTyped(ch, 1);
        break;
    }
    EXPECT_EQ(e->ReplaceCount, c.replaced);
    if (c.savedFrom.empty()) {
        EXPECT_EQ(e->CursorPos(), start) << "nothing found, the cursor stays";
    }
    if (c.run == Run::Incremental)
        PlayKeys(*e, "Home");
    ASSERT_TRUE(e->Save());
    std::string expected = before;
    if (!c.savedFrom.empty()) {
        const size_t at = expected.find(c.savedFrom);
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, c.savedFrom.size(), c.savedTo);
    }
    EXPECT_EQ(Bytes(c.file), expected);
    const std::vector<std::string> messages = Messages();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
        const size_t shown = c.run == Run::FindAgain || c.run == Run::ReplaceAgain ? 2 : 1;
        EXPECT_EQ(messages, std::vector<std::string>(shown, c.message.toStdString()));
    }
}

const QString kNotFoundY = QStringLiteral("Search string \u00FF not found.");
const QString kNotFoundDegree = QStringLiteral("Search string \u00B0 not found.");

INSTANTIATE_TEST_SUITE_P(
    Marks, SoftSpaceSearch,
    ::testing::Values(
        SoftSearchCase{"ShadeMovesTheMarkReplaceAll", "shade.ws", kIndented + kShade, "", 0x98, Run::ReplaceAll,
                       QStringLiteral("\u00FF"), "", "", "", 0, kNotFoundY},
        SoftSearchCase{"ShadeMovesTheMarkFind", "shade.ws", kIndented + kShade, "", 0x98, Run::FindDialog,
                       QStringLiteral("\u00FF"), "", "", "", 0, kNotFoundY},
        SoftSearchCase{"ShadeMovesTheMarkFindAgain", "shade.ws", kIndented + kShade, "", 0x98, Run::FindAgain,
                       QStringLiteral("\u00FF"), "", "", "", 0, kNotFoundY},
        SoftSearchCase{"ShadeMovesTheMarkReplaceAgain", "shade.ws", kIndented + kShade, "", 0x98,
                       Run::ReplaceAgain, QStringLiteral("\u00FF"), "", "", "", 0, kNotFoundY},
        SoftSearchCase{"ShadeMovesTheMarkIncremental", "shade.ws", kIndented + kShade, "", 0x98, Run::Incremental,
                       QString(), "\xFF", "", "", 0, QString()},
        SoftSearchCase{"TheShadeItselfIsText", "shade.ws", kIndented + kShade, "", 0x98, Run::ReplaceAll,
                       QStringLiteral("\u2591"), "", "\x1B\xB0\x1C", "X", 1, QString()},
        SoftSearchCase{"AWordAfterSoftSpacesIsFound", "shade.ws", kIndented + kShade, "", 0x98, Run::ReplaceAll,
                       QStringLiteral("Indented"), "", "Indented", "X", 1, QString()},
        SoftSearchCase{"NoShadeTheMarkIs176", "plain.ws", kIndented, "", 0xB0, Run::ReplaceAll,
                       QStringLiteral("\u2591"), "", "", "", 0, QStringLiteral("Search string \u2591 not found.")},
        SoftSearchCase{"CharacterMapMovesTheMark", "map.ws", kIndented, "^OJ", '!', Run::ReplaceAll,
                       QStringLiteral("!"), "", "", "", 0, QStringLiteral("Search string ! not found.")},
        SoftSearchCase{"CharacterMapMovesTheMarkIncremental", "map.ws", kIndented, "^OJ ^QR", '!', Run::Incremental,
                       QString(), "!", "", "", 0, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The backup copy holds soft spaces as a save of a text file does, whatever
// byte the document marks them with meanwhile.
TEST_F(SoftSpaceText, TheBackupCopyWritesSoftSpacesAsASaveDoes)
{
    struct Case {
        const char *file;
        std::string bytes;
        TEditorPos softAt; // a soft space typed here (line 0: none)
        std::string held;  // the backup holds this
    };
    const std::vector<Case> cases{
        {"shade.ws", kIndented + kShade, {0, 0}, "\xB0\xB0\xB0\xB0Indented words\r\nShade \xB0"},
        {"plain.ws", kIndented, {0, 0}, "\xB0\xB0\xB0\xB0Indented words"},
        {"degree.txt", "xy 25\xB0\r\n", {1, 2}, "x\xB0y 25\xB0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Open(c.file, c.bytes);
        if (c.softAt.Line > 0) {
            e->SetCursorPos(c.softAt);
            e->PutSoftSpace();
        }
        const unsigned char mark = e->LineMarkByte();
        ASSERT_NE(mark, 0);
        ASSERT_TRUE(e->WriteBackup());
        const std::string backup = Bytes("temp_bk.txt");
        EXPECT_NE(backup.find(c.held), std::string::npos) << backup;
        if (mark != 0xB0) {
            EXPECT_EQ(backup.find(char(mark)), std::string::npos) << backup;
        }
        e->SetModified(false);
    }
    EXPECT_TRUE(modal.messages.empty());
}
