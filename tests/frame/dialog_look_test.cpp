// The dialogs as a user sees them: rendered offscreen, every caption fits its
// control. With MORVEL_SCREENSHOT_DIR set the renderings are saved as PNG.
#include "frame/find_dialog.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/sibyl_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Lays the widget out at its preferred size before grabbing, so the check and the saved picture
// show the size a user would get; the picture is grabbed even when no directory is set.
void save(QWidget &widget, const QString &name)
{
    widget.adjustSize();
    const QString dir = qEnvironmentVariable("MORVEL_SCREENSHOT_DIR");
    const QPixmap image = widget.grab();
    EXPECT_FALSE(image.isNull());
    if (!dir.isEmpty())
        image.save(dir + "/" + name + ".png");
}

void expectCaptionsFit(QWidget &form)
{
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        // The '&' that marks a mnemonic is not drawn, so it is left out of the width; a check box
        // needs 20 more pixels for its box beside the caption.
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        EXPECT_GE(button->contentsRect().width(), needed + (qobject_cast<QCheckBox *>(button) ? 20 : 0))
            << button->text().toStdString();
        EXPECT_GE(button->height(), button->fontMetrics().height()) << button->text().toStdString();
    }
    // Empty labels are skipped since they need no width.
    for (QLabel *label : form.findChildren<QLabel *>())
        if (!label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    // Only direct children are checked, each against the group's own rectangle.
    for (QGroupBox *group : form.findChildren<QGroupBox *>())
        for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(group->rect().contains(child->geometry())) << group->title().toStdString();
}

} // namespace

TEST(DialogLook, FindAndReplaceDialogsInBothLanguages)
{
    for (int language : {0, 1}) {
        // Languages 0 and 1 give the e and g suffixes of the saved files; the language is set back
        // to 0 at the end so later tests see the default.
        SetLanguage(language);
        std::unique_ptr<TFindDialog> find(makeComponent<TFindDialog>());
        find->SetFindText(QStringLiteral("Müller"));
        find->SetDirection(0);
        find->SetOrigin(1);
        find->SetScope(0);
        find->show();
        expectCaptionsFit(*find);
        save(*find, language ? "find-g" : "find-e");
        std::unique_ptr<TReplaceDialog> replace(makeComponent<TReplaceDialog>());
        replace->show();
        expectCaptionsFit(*replace);
        save(*replace, language ? "replace-g" : "replace-e");
    }
    SetLanguage(0);
}

TEST(DialogLook, GermanQuestionBox)
{
    SetLanguage(1);
    // MessageBox runs a modal loop and returns only when the box closes; the timer fires inside
    // that loop, saves the active box and clicks its first button to end it.
    QTimer::singleShot(50, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        save(*box, "question-g");
        box->buttons().first()->click();
    });
    // The text is passed as a byte string, with one byte above 127 rather than a UTF-8 sequence.
    MessageBox("Datei BRIEF.WS existiert bereits. \xDC" "berschreiben?", mtConfirmation, mbYesNoCancel);
    SetLanguage(0);
}

TEST(DialogLook, ReplaceQuestionInBothLanguages)
{
    for (int language : {0, 1}) {
        SetLanguage(language);
        std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
        box->Text = language ? QStringLiteral("Diese Zeichenkette ersetzen?") : "Replace this string?";
        box->Buttons = {mbtYes, mbtNo, mbtCancel};
        box->MessageType = mtConfirmation;
        // The box is shown without running it modally, so the test can measure and grab it
        // directly.
        box->show();
        expectCaptionsFit(*box);
        save(*box, language ? "replace-question-g" : "replace-question-e");
    }
    SetLanguage(0);
}
