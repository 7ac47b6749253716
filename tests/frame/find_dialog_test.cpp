/*
 * Checks the find and replace dialogs. TReplaceDialog is used through a TFindDialog pointer, so it
 * extends the find dialog with replace text, a confirm box and an All button. Tests cover property
 * round trips through the radio groups and check boxes, history drop-downs, texts in both
 * languages, fixed geometry and tab order. They also cover how buttons end the dialog under exec
 * and under Execute, and how the help button opens a page through the scripted driver. Tests that
 * switch language reset it to 0 afterwards.
 */
#include "frame/find_dialog.h"
#include "frame/language_texts.h"
#include "frame/radio_group.h"
#include "tests/support/scripted_modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
template <class T> std::unique_ptr<T> make()
{
    // Wraps the raw pointer from makeComponent so each dialog is destroyed at the end of its test.
    return std::unique_ptr<T>(makeComponent<T>());
}
} // namespace

TEST(FindDialog, PropertiesRoundTripOverBothDialogs)
{
    auto find = make<TFindDialog>();
    auto replace = make<TReplaceDialog>();
    // The same checks run on the find dialog and on the replace dialog seen through its base
    // class.
    for (TFindDialog *d : {find.get(), static_cast<TFindDialog *>(replace.get())}) {
        // no item selected reads 1
        EXPECT_EQ(d->Origin(), 1);
        EXPECT_EQ(d->Scope(), 1);
        EXPECT_EQ(d->Direction(), 1);
        // An index out of range, 5 here, selects item 0 and does not leave the group unselected.
        d->SetDirection(5);
        EXPECT_EQ(d->DirectionGroup->ItemIndex(), 0);
        EXPECT_EQ(d->Direction(), 0);
        d->SetOrigin(1);
        EXPECT_EQ(d->OriginGroup->ItemIndex(), 1);
        d->SetScope(0);
        EXPECT_EQ(d->Scope(), 0);
        // Options is a bit set: 3 checks both boxes, and unchecking the words box leaves 1, so
        // case is bit 1 and words bit 2.
        d->SetOptions(3);
        EXPECT_TRUE(d->CaseCheck->isChecked());
        EXPECT_TRUE(d->WordsCheck->isChecked());
        d->WordsCheck->setChecked(false);
        EXPECT_EQ(d->Options(), 1);
        d->SetFindText(QStringLiteral("Größe"));
        EXPECT_EQ(d->FindText().toUtf8(), QByteArray("Gr\xC3\xB6\xC3\x9F" "e"));
        // a long search text comes back whole; the editor cuts it after conversion
        d->SetFindText(QString(300, QChar(0xFC)));
        EXPECT_EQ(d->FindText().size(), 300);
    }
    replace->SetConfirm(true);
    EXPECT_TRUE(replace->ConfirmCheck->isChecked());
    replace->SetReplaceText("neu");
    EXPECT_EQ(replace->ReplaceText(), "neu");
}

TEST(FindDialog, HistoryFillsTheDropDownAndKeepsTheText)
{
    auto replace = make<TReplaceDialog>();
    replace->SetFindText("current");
    // Filling the history adds drop-down items but does not replace the text already in the edit
    // box.
    replace->SetFindEditState({"one", "two"});
    replace->SetReplaceEditState({"three"});
    EXPECT_EQ(replace->FindCombo->count(), 2);
    EXPECT_EQ(replace->FindCombo->itemText(1), "two");
    EXPECT_EQ(replace->FindText(), "current");
    EXPECT_EQ(replace->ReplaceCombo->count(), 1);
    EXPECT_TRUE(replace->ReplaceText().isEmpty());
}

TEST(FindDialog, TextsInBothLanguages)
{
    struct Expect {
        int language;
        QString title, findLabel, caseCheck, scope, ok, cancel, help, forward;
    };
    // The German pass runs last, so the replace dialog built after the loop also shows German
    // texts.
    for (const Expect &e :
         {Expect{0, "Find text", "Find:", "Case sensiti&ve", "Scope", "&Find", "Cancel", "Help", "&Forward"},
          Expect{1, "Text suchen", "Finden:", "&Groß-/Kleinschreibung", "Bereich", "&Finden", "Abbruch",
                 "Hilfe", "&Vorwärts"}}) {
        SetLanguage(e.language);
        auto d = make<TFindDialog>();
        EXPECT_EQ(d->windowTitle(), e.title);
        EXPECT_EQ(d->FindLabel->text(), e.findLabel);
        EXPECT_EQ(d->CaseCheck->text(), e.caseCheck);
        EXPECT_EQ(d->ScopeGroup->title(), e.scope);
        EXPECT_EQ(d->OkButton->text(), e.ok);
        EXPECT_EQ(d->CancelButton->text(), e.cancel);
        EXPECT_EQ(d->HelpButton->text(), e.help);
        EXPECT_EQ(d->DirectionGroup->Items().first(), e.forward);
        EXPECT_FALSE(d->OkButton->toolTip().isEmpty());
    }
    auto r = make<TReplaceDialog>();
    EXPECT_EQ(r->windowTitle(), "Text ersetzen");
    EXPECT_EQ(r->ReplaceLabel->text(), "Ersetzen:");
    EXPECT_EQ(r->ConfirmCheck->text(), QStringLiteral("&Bestätigung"));
    EXPECT_EQ(r->OkButton->text(), "&Ersetzen");
    EXPECT_EQ(r->AllButton->text(), "&Alle");
    // Sets the language back to English so later tests see their default texts.
    SetLanguage(0);
}

TEST(FindDialog, LayoutOfBothDialogs)
{
    auto find = make<TFindDialog>();
    EXPECT_EQ(find->size(), QSize(430, 310));
    EXPECT_EQ(find->FindLabel->geometry(), QRect(20, 20, 70, 20));
    EXPECT_EQ(find->OptionsGroup->geometry(), QRect(20, 65, 180, 75));
    EXPECT_EQ(find->DirectionGroup->geometry(), QRect(230, 165, 180, 75));
    EXPECT_EQ(find->HelpButton->geometry(), QRect(320, 260, 90, 30));

    auto replace = make<TReplaceDialog>();
    EXPECT_EQ(replace->size(), QSize(430, 350));
    EXPECT_EQ(replace->OptionsGroup->geometry(), QRect(20, 90, 180, 95));
    EXPECT_EQ(replace->OriginGroup->geometry(), QRect(20, 200, 180, 75));
    EXPECT_EQ(replace->OkButton->geometry(), QRect(20, 300, 110, 30));
    EXPECT_EQ(replace->AllButton->geometry(), QRect(140, 300, 75, 30));
    EXPECT_EQ(replace->CancelButton->geometry(), QRect(225, 300, 95, 30));
    EXPECT_EQ(replace->HelpButton->geometry(), QRect(330, 300, 80, 30));
    EXPECT_EQ(replace->ConfirmCheck->parentWidget(), replace->OptionsGroup);
    // every control lies inside its parent
    for (QWidget *w : replace->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        if ((parent == replace.get() || qobject_cast<QGroupBox *>(parent)) && !w->isWindow()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->metaObject()->className();
        }
    }
    // Tab goes from the search box to the replacement box, and from OK to All
    auto nextTabStop = [](QWidget *from) {
        QWidget *w = from->nextInFocusChain();
        while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(w)))
            w = w->nextInFocusChain();
        return w;
    };
    QWidget *afterFind = nextTabStop(replace->FindCombo);
    EXPECT_TRUE(afterFind == replace->ReplaceCombo || replace->ReplaceCombo->isAncestorOf(afterFind));
    EXPECT_EQ(nextTabStop(replace->OkButton), replace->AllButton);
    // The confirm box sits inside the options group, yet Tab still reaches it straight from the
    // words box.
    EXPECT_EQ(nextTabStop(replace->WordsCheck), replace->ConfirmCheck);
}

TEST(FindDialog, ButtonsEndTheDialogWithTheirResults)
{
    struct Case {
        const char *button;
        int result;
        bool execute;
    };
    // Each button ends exec with its modal result, but Execute returns true only for OK; All gives
    // false like Cancel.
    for (const Case &c : {Case{"ok", mrOK, true}, Case{"cancel", mrCancel, false}, Case{"all", mrAll, false}}) {
        auto d = make<TReplaceDialog>();
        TBitBtn *button = std::string(c.button) == "ok"       ? d->OkButton
                          : std::string(c.button) == "cancel" ? d->CancelButton
                                                              : d->AllButton;
        // The timer clicks the button once exec has entered its event loop.
        QTimer::singleShot(0, d.get(), [button] { button->click(); });
        EXPECT_EQ(d->exec(), c.result) << c.button;
        // The driver is created only after exec, so exec ran the real modal loop; Execute then
        // goes through the scripted answer, which clicks the button and returns the dialog's
        // result.
        ScriptedModalDriver script;
        script.dialogAnswers.push_back([button](QDialog &dialog) {
            button->click();
            return dialog.result();
        });
        EXPECT_EQ(d->Execute(), c.execute) << c.button;
    }
}

TEST(FindDialog, EnterInTheSearchBoxPressesFind)
{
    auto d = make<TFindDialog>();
    QTimer::singleShot(0, d.get(), [&d] {
        QTest::keyClicks(d->FindCombo->lineEdit(), "wort");
        // Return in the search box acts as the default OK button, so exec ends with mrOK and keeps
        // the typed text.
        QTest::keyClick(d->FindCombo->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(d->exec(), mrOK);
    EXPECT_EQ(d->FindText(), "wort");
}

TEST(FindDialog, HelpButtonOpensTheDefaultPageAndKeepsTheDialogOpen)
{
    ScriptedModalDriver script;
    auto d = make<TFindDialog>();
    // Context 15 has no topic of its own, as the help tests show, so the default English page
    // P_Intro is opened.
    d->SetHelpContext(15);
    QTimer::singleShot(0, d.get(), [&d] {
        d->HelpButton->click();
        // Pressing Help must not close the dialog; Cancel then ends it.
        EXPECT_TRUE(d->isVisible());
        d->CancelButton->click();
    });
    EXPECT_EQ(d->exec(), mrCancel);
    ASSERT_EQ(script.urls.size(), 1u);
    EXPECT_TRUE(script.urls[0].endsWith("morvel-e-html/P_Intro.html")) << script.urls[0].toStdString();
}
