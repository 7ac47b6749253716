// The settings notebook as a user sees it: every page rendered offscreen in
// both languages with its captions fitting, one accelerator per letter on a
// page, and Tab reaching each control of the page. With
// MORVEL_SCREENSHOT_DIR set the renderings are saved as PNG.
#include "dialogs/settings_dialog.h"
#include "frame/language_texts.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"
#include "wordstar/file_type_profiles.h"
#include "wordstar/wordstar_editor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Returns the character after the first single '&', upper-cased; "&&" is skipped as a literal
// ampersand and a trailing '&' gives nothing. For "Save && E&xit" the '&' at 5 is followed by
// another, so the scan jumps past both and returns "X" from the '&' at 9.
QString Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return {};
}

// The caption and accelerator of a visible control with text, if any.
QString CaptionOf(QWidget *w)
{
    // Only buttons, labels and group boxes have a caption here; every other widget gives an empty
    // string and is skipped by the callers.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    return {};
}

int NeededWidth(QWidget *w)
{
    // Every '&' is removed before measuring; check boxes and radio buttons add 20 pixels for their
    // indicator, so a caption 30 pixels wide on a check box needs 50.
    const QString text = QString(CaptionOf(w)).remove('&');
    const int advance = w->fontMetrics().horizontalAdvance(text);
    const bool box = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
    return advance + (box ? 20 : 0);
}

class SettingsDialogLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a default record with the own text type added and the completion
        // done, which the form reads when it is made.
        SettingsBook = tDta();
        SetDefaultSettings(SettingsBook, true, 0);
        EnsureOwnTxtFileType(SettingsBook, 0);
        CompleteSettings(SettingsBook);
    }
    // The language test leaves the German texts set, so the language goes back to 0 for whatever
    // runs next.
    void TearDown() override { SetLanguage(0); }
    MainSink sink;
    ScriptedModalDriver modal;
};

} // namespace

TEST_F(SettingsDialogLook, EveryPageInBothLanguages)
{
    for (int language : {0, 1}) {
        SetLanguage(language);
        std::unique_ptr<TForm9> form(makeComponent<TForm9>());
        form->SetProfileIndex(2);
        form->show();
        const std::string lang = language ? "-g" : "-e";
        EXPECT_EQ(form->windowTitle(), language ? QString::fromUtf8("Morvel Einstellungen (separat pro Datei-Endung)")
                                                : QString("Morvel settings (dependent on file ext.)"));
        // Events are processed after each page change so that the page's controls are shown before
        // their visibility and widths are read.
        for (int page = 0; page < form->TabbedNotebook1->count(); ++page) {
            form->TabbedNotebook1->setCurrentIndex(page);
            QApplication::processEvents();
            const std::string where = "page " + std::to_string(page) + lang;
            EXPECT_FALSE(form->TabbedNotebook1->tabText(page).isEmpty()) << where;
            EXPECT_FALSE(form->TabbedNotebook1->tabToolTip(page).isEmpty()) << where;
            // Maps each accelerator letter to the first caption seen with it on this page; it is
            // rebuilt per page, so a letter may recur on different pages but not twice on one.
            std::map<QString, QString> letters;
            // All controls of the form are walked, but only the visible ones count: those of the
            // current page and those around the notebook.
            for (QWidget *w : form->findChildren<QWidget *>()) {
                const QString caption = CaptionOf(w);
                if (!w->isVisible() || caption.isEmpty())
                    continue;
                // Group boxes are measured on their whole width, other controls on their contents
                // rect.
                EXPECT_GE(qobject_cast<QGroupBox *>(w) ? w->width() : w->contentsRect().width(), NeededWidth(w))
                    << where << ": " << caption.toStdString();
                const QString letter = Mnemonic(caption);
                if (letter.isEmpty())
                    continue;
                EXPECT_FALSE(letters.count(letter)) << where << ": " << letter.toStdString() << " in \""
                                                    << caption.toStdString() << "\" and \""
                                                    << letters[letter].toStdString() << "\"";
                letters[letter] = caption;
            }
            // Every page must render; when the directory is set the picture is written there, for
            // page 3 in German as settings-3-g.png.
            const QPixmap image = form->grab();
            EXPECT_FALSE(image.isNull());
            const QString dir = qEnvironmentVariable("MORVEL_SCREENSHOT_DIR");
            if (!dir.isEmpty())
                image.save(dir + QString("/settings-%1%2.png").arg(page).arg(QString::fromStdString(lang)));
        }
        // Button3 closes the form without storing, as a cancel, before the next language's form is
        // made.
        form->Button3->click();
    }
}

TEST_F(SettingsDialogLook, TabReachesEveryControlOfEachPage)
{
    std::unique_ptr<TForm9> form(makeComponent<TForm9>());
    form->SetProfileIndex(2);
    form->show();
    form->activateWindow();
    // Key clicks move the focus only in the active window, so the test stops here if the form
    // never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (int page = 0; page < form->TabbedNotebook1->count(); ++page) {
        form->TabbedNotebook1->setCurrentIndex(page);
        form->ComboBox1->setFocus();
        QSet<QWidget *> reached;
        // Forty presses are taken as enough to go round the page and the controls around it; a
        // control that the cycle would reach only later counts as missed.
        for (int i = 0; i < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            reached.insert(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget *control : form->TabbedNotebook1->widget(page)->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || !control->isEnabled())
                continue;
            // The field inside a spin box has the focus as the box.
            if (qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
                continue;
            // Tab stops on one button of a radio group, so any reached button of the same parent
            // counts for all of them.
            if (auto *radio = qobject_cast<QRadioButton *>(control)) {
                const auto siblings = radio->parentWidget()->findChildren<QRadioButton *>();
                EXPECT_TRUE(std::any_of(siblings.begin(), siblings.end(),
                                        [&](QRadioButton *r) { return reached.contains(r); }))
                    << "page " << page << ": " << radio->text().toStdString();
                continue;
            }
            EXPECT_TRUE(reached.contains(control)) << "page " << page << ": " << control->objectName().toStdString();
        }
        // The type list and the three buttons outside the notebook must be reached on every page
        // too, either directly or through the widget they pass their focus to.
        for (QWidget *top : {static_cast<QWidget *>(form->ComboBox1), static_cast<QWidget *>(form->Button1),
                             static_cast<QWidget *>(form->Button2), static_cast<QWidget *>(form->Button3)})
            EXPECT_TRUE(reached.contains(top) || reached.contains(top->focusProxy()))
                << "page " << page << ": " << top->objectName().toStdString();
    }
    form->Button3->click();
}
