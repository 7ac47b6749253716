// The translation window with dictionary files in code page 850: what it
// lists, what taking an entry hands the editor, and what Esc leaves alone.
#include "dialogs/translation_window.h"
#include "document/both_editor.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TranslationWindow : public ::testing::Test {
protected:
    // The word file is written with a raw code-page-850 byte. The second file is loaded into a
    // table that supplies back-translations. TranslationResult starts as "old" so that each test
    // can tell whether taking an entry overwrote it.
    TranslationWindow()
    {
        // 0x84 is "ä" in code page 850.
        WriteBytes(dir.filePath("dialog.txt"), "house~ Haus/Geb\x84ude\r\nbig~ gross\r\n");
        WriteBytes(dir.filePath("bubble.txt"), "Haus~ house\r\n");
        auto bubble = std::make_shared<TDictionaryTable>();
        EXPECT_TRUE(LoadDictionary(*bubble, dir.filePath("bubble.txt").toStdString()));
        form.reset(makeComponent<TForm10>());
        form->SetTranslationSource(dir.filePath("dialog.txt").toStdString(), bubble, true);
        form->LoadWordFile();
        TranslationResult = "old";
    }
    // The shared result is cleared so that it does not reach other tests.
    ~TranslationWindow() override { TranslationResult.clear(); }
    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            texts << form->ListBox1->item(i)->text();
        return texts;
    }
    std::vector<intptr_t> delivered()
    {
        // Commands to the editor are posted, so the event loop runs before the sink is read.
        QApplication::processEvents();
        return sink.commands();
    }
    // Members are destroyed in reverse order: the form goes first, then the sink, the modal
    // driver, and last the directory.
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    MainSink sink;
    std::unique_ptr<TForm10> form;
};

} // namespace

TEST_F(TranslationWindow, ListsTheAlternativesWithTheirBackTranslations)
{
    form->show();
    QTest::keyClicks(form->Edit1, "house");
    // The label echoes the typed word with a trailing space. "Haus" has a back-translation in the
    // table, so it shows "(house)". "Gebäude" has none, so it shows "(?)".
    EXPECT_EQ(form->Label1->text(), "house ");
    EXPECT_EQ(entries(), QStringList({"Haus (house)", QStringLiteral("Gebäude (?)")}));
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(TranslationWindow, TakingAnEntryHandsItOnOnce)
{
    const std::vector<std::pair<const char *, std::function<void(TForm10 &)>>> ways = {
        {"OK", [](TForm10 &f) { f.Button1->click(); }},
        {"double-click", [](TForm10 &f) { emit f.ListBox1->itemDoubleClicked(f.ListBox1->currentItem()); }},
        {"Enter in the list", [](TForm10 &f) { QTest::keyClick(f.ListBox1, Qt::Key_Return); }},
    };
    // Each way selects row 0 first. Taking the entry hides the window, stores "Haus " with a
    // trailing space, and delivers command 112 exactly once.
    for (const auto &[name, take] : ways) {
        sink.messages.clear();
        TranslationResult = "old";
        form->show();
        form->Edit1->setText("house");
        form->ListBox1->setCurrentRow(0);
        take(*form);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(TranslationResult, "Haus ") << name;
        EXPECT_EQ(delivered(), (std::vector<intptr_t>{112})) << name;
    }
}

// Tab puts the focus on the list's first entry without selecting it; the
// entry the focus rests on is the one Enter takes, as a double-click would.
TEST_F(TranslationWindow, EnterTakesTheEntryTheFocusRestsOnSelectedOrNot)
{
    // Each way is a list of key and modifier pairs. Every key goes to whichever widget holds the
    // focus at that moment.
    struct Way {
        const char *name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    };
    const Way ways[] = {
        {"Tab, Enter", {{Qt::Key_Tab, {}}, {Qt::Key_Return, {}}}},
        {"Tab, Down, Enter", {{Qt::Key_Tab, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}}},
        {"Tab, keypad Enter", {{Qt::Key_Tab, {}}, {Qt::Key_Enter, Qt::KeypadModifier}}},
        {"Tab, Space, Ctrl+Space, Enter",
         {{Qt::Key_Tab, {}}, {Qt::Key_Space, {}}, {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Return, {}}}},
    };
    for (const Way &way : ways) {
        sink.messages.clear();
        TranslationResult = "old";
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << way.name;
        // On showing, the focus must be in the edit. The first Tab then moves it onto the list,
        // where "big" leaves a single entry.
        ASSERT_EQ(QApplication::focusWidget(), form->Edit1) << way.name;
        form->Edit1->clear();
        QTest::keyClicks(form->Edit1, "big");
        ASSERT_EQ(entries(), QStringList({"gross (?)"})) << way.name;
        // In the last way, Space and then Ctrl+Space toggle the selection of the focused entry.
        // Enter must still take it.
        for (const auto &[key, modifiers] : way.keys)
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_FALSE(form->isVisible()) << way.name;
        EXPECT_EQ(TranslationResult, "gross ") << way.name;
        EXPECT_EQ(delivered(), (std::vector<intptr_t>{112})) << way.name;
    }
}

TEST_F(TranslationWindow, EscOrOkWithoutAChoiceLeaveTheDeleteBufferAlone)
{
    const std::vector<std::pair<const char *, std::function<void(TForm10 &)>>> ways = {
        {"Esc", [](TForm10 &f) { QTest::keyClick(f.Edit1, Qt::Key_Escape); }},
        {"OK", [](TForm10 &f) { f.Button1->click(); }},
        {"Enter in the field", [](TForm10 &f) { QTest::keyClick(f.Edit1, Qt::Key_Return); }},
    };
    // No row is selected in these ways. Each ends by hiding the window, keeping "old", and
    // delivering only command 0.
    for (const auto &[name, closeIt] : ways) {
        sink.messages.clear();
        form->show();
        form->Edit1->setText("house");
        closeIt(*form);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(TranslationResult, "old") << name;
        EXPECT_EQ(delivered(), (std::vector<intptr_t>{0})) << name << ": the editor only comes forward";
    }
}

TEST_F(TranslationWindow, AMissingWordFileIsReportedOncePerWindow)
{
    // This second window gets a file name that does not exist and no back-translation table.
    std::unique_ptr<TForm10> other(makeComponent<TForm10>());
    const std::string missing = dir.filePath("none.txt").toStdString();
    other->SetTranslationSource(missing, nullptr, false);
    EXPECT_FALSE(other->WordFileLoaded());
    other->LoadWordFile();
    // The failed load still counts as loaded and reports exactly one message naming the path.
    // Typing afterwards lists nothing and adds no second message.
    EXPECT_TRUE(other->WordFileLoaded()) << "counted loaded, so the launcher does not try again";
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Translation file " + missing + " not found");
    other->show();
    QTest::keyClicks(other->Edit1, "house");
    EXPECT_EQ(other->ListBox1->count(), 0);
    EXPECT_EQ(modal.messages.size(), 1u);
}
