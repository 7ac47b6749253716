// Incremental search and keystroke macros driven by real key events, in an
// editor hosted by a document window (the search shows itself in its caption).
#include "frame/sibyl_form.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/view_fixture.h"
#include "tests/support/scripted_modal.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Counts redraw requests that were not held back while a macro played, and
// the paint events that reached the view.
class CountingEditor : public TEditor {
public:
    using TEditor::TEditor;
    // Counts only redraws requested while a macro plays and UpdateCount is zero, that is, redraws
    // that were not held back.
    int unheldRedraws = 0;
    // Counts every paint event, so a test can show that a replay is painted once, after it ends.
    int paints = 0;
    void RedrawRow(int32_t Row, int32_t FirstCol, int32_t LastCol) override
    {
        if (MacroPlaying && UpdateCount == 0)
            ++unheldRedraws;
        TEditor::RedrawRow(Row, FirstCol, LastCol);
    }
    void PaintRequest(const QRect &Rect) override
    {
        ++paints;
        TEditor::PaintRequest(Rect);
    }
};

struct HostedEditor : ::testing::Test {
    void SetUp() override
    {
        // The window is shown and exposed before the caption is set, so everything that showing
        // triggers is done before the tests read the caption.
        form = new tEditorForm;
        editor = makeComponent<CountingEditor>(form);
        editor->ApplyFont(TestFont());
        form->resize(480, 300);
        form->show();
        (void)QTest::qWaitForWindowExposed(form);
        QApplication::processEvents();
        // Tests start from this known caption, which ending a search must bring back.
        form->setWindowTitle(QStringLiteral("doc.txt"));
    }
    void TearDown() override { delete form; }

    void Lines(std::initializer_list<std::string> lines)
    {
        SetLines(*editor, lines);
        // Cleared so the tests can check that searching leaves the document unmodified.
        editor->SetModified(false);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor, key, modifiers);
    }
    void Type(const QString &text) { QTest::keyClicks(editor, text); }
    // A key with the text a keyboard gives it (QTest knows ASCII only, and
    // leaves letters lower-case under Shift).
    void Press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendKeyEvent with explicit text, unlike keyClick, lets a test deliver a capital or a
        // non-ASCII character.
        QTest::sendKeyEvent(QTest::Press, editor, key, text, modifiers);
        QTest::sendKeyEvent(QTest::Release, editor, key, text, modifiers);
    }
    void Shifted(Qt::Key key, const QString &text) { Press(key, text, Qt::ShiftModifier); }
    void StartIncrementalSearch()
    {
        Key(Qt::Key_Q, Qt::ControlModifier);
        Key(Qt::Key_I);
    }
    QString Caption() const { return form->windowTitle(); }
    TEditorPos Cursor() const { return MakePosition(editor->CursorLineNo, editor->CursorCol); }

    ScriptedModalDriver modal;
    tEditorForm *form = nullptr;
    CountingEditor *editor = nullptr;
};

using IncrementalSearchKeys = HostedEditor;

TEST_F(IncrementalSearchKeys, CapitalsPunctuationAndBlanksExtendTheSearchText)
{
    Lines({"the Cat sat", "a Cat, then"});
    StartIncrementalSearch();
    EXPECT_EQ(Caption(), QStringLiteral("Search: "));
    Shifted(Qt::Key_C, QStringLiteral("C"));
    Type(QStringLiteral("at"));
    EXPECT_EQ(Cursor(), MakePosition(1, 5));
    EXPECT_EQ(Caption(), QStringLiteral("Search: Cat"));
    Type(QStringLiteral(", t"));
    EXPECT_EQ(Cursor(), MakePosition(2, 3));
    EXPECT_EQ(Caption(), QStringLiteral("Search: Cat, t"));
    EXPECT_EQ(editor->LastFindAction, faIncSearch);
    EXPECT_EQ(Line(*editor, 1), "the Cat sat");
    EXPECT_EQ(Line(*editor, 2), "a Cat, then");
    // The typed keys only extend the search text: neither line changes and Modified stays false.
    EXPECT_FALSE(editor->Modified());
}

TEST_F(IncrementalSearchKeys, AMissKeepsTheLongestTextAndBackspaceStepsBack)
{
    Lines({"hello help", "helm"});
    StartIncrementalSearch();
    Type(QStringLiteral("helm"));
    EXPECT_EQ(Cursor(), MakePosition(2, 1));
    Type(QStringLiteral("x"));
    EXPECT_EQ(Caption(), QStringLiteral("Search: helm"));
    EXPECT_EQ(Cursor(), MakePosition(2, 1));
    EXPECT_EQ(editor->SearchMatch.Begin.Line, editor->LineByNumber(2));
    EXPECT_TRUE(modal.messages.empty());
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Caption(), QStringLiteral("Search: hel"));
    EXPECT_EQ(Cursor(), MakePosition(1, 1));
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Backspace);
    EXPECT_EQ(Caption(), QStringLiteral("Search: "));
    EXPECT_EQ(editor->LastFindAction, faIncSearch);
    // Nothing left to go back to: Backspace ends the search and does its work.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Caption(), QStringLiteral("doc.txt"));
    EXPECT_EQ(editor->LastFindAction, faNothing);
    EXPECT_EQ(Line(*editor, 1), "hello help");
    EXPECT_EDITOR_OK(editor);
}

TEST_F(IncrementalSearchKeys, BackwardExtendsTheCurrentMatch)
{
    Lines({"cat cab ca"});
    // The cursor is past the end of the 10-character line and the search runs backward.
    editor->SetCursorPos(MakePosition(1, 11));
    editor->FindState.Direction = fdBackward;
    StartIncrementalSearch();
    Type(QStringLiteral("ca"));
    // Searching backward, the nearest "ca" before the cursor starts at column 9.
    EXPECT_EQ(Cursor(), MakePosition(1, 9));
    Type(QStringLiteral("b"));
    // "cab" is searched backward from the current match and found at column 5.
    EXPECT_EQ(Cursor(), MakePosition(1, 5));
    Key(Qt::Key_Backspace);
    // Backspace goes back to the match held for "ca" at column 9; it does not search again.
    EXPECT_EQ(Cursor(), MakePosition(1, 9));
    Type(QStringLiteral("t"));
    EXPECT_EQ(Cursor(), MakePosition(1, 1));
    Type(QStringLiteral("z"));
    EXPECT_EQ(Cursor(), MakePosition(1, 1)) << "a miss keeps the match, it does not walk on";
    EXPECT_EQ(Caption(), QStringLiteral("Search: cat"));
}

TEST_F(IncrementalSearchKeys, AnotherKeyEndsTheSearchRestoresTheCaptionAndDoesItsWork)
{
    Lines({"one two"});
    StartIncrementalSearch();
    Type(QStringLiteral("tw"));
    EXPECT_EQ(Cursor(), MakePosition(1, 5));
    // Right ends the search and then does its own work, moving the cursor from the match start at
    // column 5 to column 6.
    Key(Qt::Key_Right);
    EXPECT_EQ(Caption(), QStringLiteral("doc.txt"));
    EXPECT_EQ(Cursor(), MakePosition(1, 6));
    EXPECT_EQ(editor->LastFindAction, faNothing);
    // Ending the search also clears the match.
    EXPECT_FALSE(editor->SearchMatch.Begin.Line);
    Type(QStringLiteral("X"));
    // The X goes into the text at column 6, which shows that plain typing works again.
    EXPECT_EQ(Line(*editor, 1), "one tXwo");
}

TEST_F(IncrementalSearchKeys, UmlautsAreSearchedInTheDocumentsCodePage)
{
    Lines({"gruen", "gr\x81n"});
    editor->Doc().Charset = 0; // code page 850: u with diaeresis is 0x81
    StartIncrementalSearch();
    Type(QStringLiteral("gr"));
    // The typed ü is stored in IncSearchText in the document's code page, while the caption shows
    // it in Unicode.
    Press(Qt::Key_Udiaeresis, QStringLiteral("\u00FC"));
    EXPECT_EQ(Cursor(), MakePosition(2, 1));
    EXPECT_EQ(editor->IncSearchText, "gr\x81");
    EXPECT_EQ(Caption(), QStringLiteral("Search: gr\u00FC"));
}

using MacroKeys = HostedEditor;

TEST_F(MacroKeys, RecordedTypingReplaysWithOneRedrawInACodePage850Document)
{
    Lines({""});
    editor->Doc().Charset = 0;
    // Ctrl+Shift+R starts recording, and the same key stops it.
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(editor->MacroRecording);
    Type(QStringLiteral("ab"));
    Key(Qt::Key_Return);
    Press(Qt::Key_Adiaeresis, QStringLiteral("\u00E4"));
    Shifted(Qt::Key_B, QStringLiteral("B"));
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(editor->MacroRecording);
    ASSERT_EQ(Line(*editor, 1), "ab");
    // The typed ä is stored as a single byte in the document's code page.
    ASSERT_EQ(Line(*editor, 2), "\x84" "B");

    // Paints still pending are run and the counter is reset, so only paints caused by the replay
    // are counted.
    QApplication::processEvents();
    editor->paints = 0;
    Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Line(*editor, 2), "\x84" "Bab");
    EXPECT_EQ(Line(*editor, 3), "\x84" "B");
    EXPECT_EQ(editor->LineCount(), 3);
    EXPECT_EQ(editor->unheldRedraws, 0);
    // Redraws are held back during the replay, so nothing is painted until the event loop runs,
    // and then exactly once.
    EXPECT_EQ(editor->paints, 0) << "nothing is painted while the macro plays";
    QApplication::processEvents();
    EXPECT_EQ(editor->paints, 1);
    EXPECT_FALSE(editor->MacroPlaying);
    // UpdateCount is back at zero, so later redraws are no longer held back.
    EXPECT_EQ(editor->UpdateCount, 0);
    EXPECT_EDITOR_OK(editor);
}

// A replayed key that closes the view.
class ClosingEditor : public TEditor {
public:
    using TEditor::TEditor;
    std::string typed;
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override
    {
        if (Key == 123) { // F12 closes this view
            // The view deletes itself here, and returning at once keeps it from touching its own
            // members afterwards.
            delete this;
            return;
        }
        TEditor::KeyPressed(Key, RepeatCount);
    }
    void CharTyped(char &Ch, uint8_t RepeatCount) override
    {
        typed.push_back(Ch);
        TEditor::CharTyped(Ch, RepeatCount);
    }
};

TEST(MacroReplay, AKeyThatClosesTheViewEndsTheReplay)
{
    auto *view = makeComponent<ClosingEditor>(nullptr);
    // No window sizes this view, so the visible rows and columns are set by hand.
    view->VisibleRows = 10;
    view->VisibleCols = 40;
    view->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{'a', 100123, 'b'});
    // The QPointer turns null when the view is destroyed, so the test can check the deletion
    // without touching freed memory.
    QPointer<TEditor> watch(view);
    view->PlayMacro();
    // Getting here shows the replay did not go on using the deleted view.
    EXPECT_TRUE(watch.isNull());
}

// A replayed key that closes the view's window (the window goes later).
class WindowClosingEditor : public TEditor {
public:
    using TEditor::TEditor;
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override
    {
        if (Key == 123) { // F12 closes the window
            CloseWindow();
            // Key is passed by reference, so the caller sees the zero.
            Key = 0;
            return;
        }
        TEditor::KeyPressed(Key, RepeatCount);
    }
};

TEST(MacroReplay, ClosingTheWindowEndsTheReplay)
{
    ScriptedModalDriver modal;
    // Closing asks whether to save; the scripted answer No lets the window close without saving.
    modal.messageAnswers.push_back(int(mrNo)); // do not save
    QPointer<tEditorForm> form(new tEditorForm);
    auto *view = makeComponent<WindowClosingEditor>(form.data());
    form->show();
    view->Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{'a', 100123, 'b'});
    QPointer<TEditor> watch(view);
    view->PlayMacro();
    // The view still exists right after the replay, because the window is deleted later through a
    // deferred delete.
    ASSERT_FALSE(watch.isNull());
    // Only 'a' was typed: the replay stopped at the closing key, so 'b' never arrived.
    EXPECT_EQ(view->LineText(view->FirstLine()), "a");
    EXPECT_FALSE(view->MacroPlaying);
    EXPECT_EQ(view->UpdateCount, 0);
    // Running the deferred deletes destroys the window and the view with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(watch.isNull());
}

TEST(MacroReplay, ValuesThatAreNeitherCharactersNorKeysAreSkipped)
{
    auto *view = makeComponent<ClosingEditor>(nullptr);
    view->VisibleRows = 10;
    view->VisibleCols = 40;
    view->Doc().KeystrokeList =
        std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{'a', -5, 300, 99999, 'b'});
    view->PlayMacro();
    // Only 'a' and 'b' reach CharTyped; the other three values are passed over without changing
    // the text.
    EXPECT_EQ(view->typed, "ab");
    EXPECT_EQ(view->LineText(view->FirstLine()), "ab");
    // The view has no window, so the test deletes it itself.
    delete view;
}

} // namespace
