/*
 * Tests TSibylMessageBox: the buttons, captions, title and geometry that Prepare builds from Text,
 * Buttons and MessageType, and how the box ends when it runs. The layout tests call Prepare and
 * read the positions directly. runForReal queues an action on a zero-delay timer so that it runs
 * inside exec's event loop, then returns exec's result; the Execute test answers through
 * ScriptedModalDriver instead. The language test switches back to language 0 before its checks, so
 * later tests see the default captions.
 */
#include "frame/caption_text.h"
#include "frame/language_texts.h"
#include "frame/sibyl_dialog.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Button texts in the order the buttons were built.
QStringList captions(const TSibylMessageBox &box)
{
    QStringList list;
    for (TBitBtn *button : box.ButtonControls)
        list << button->text();
    return list;
}

// Runs the box for real and lets act() press something once it is up.
int runForReal(TSibylDialog &dialog, std::function<void(TSibylDialog &)> act)
{
    // The zero-delay timer fires only once exec is running its event loop, so act finds the box
    // up.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    return dialog.exec();
}

} // namespace

TEST(SibylMessageBox, DefaultsToOneOkButtonAndTheInformationTitle)
{
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    box->Text = "Done.";
    box->Prepare();
    // & marks the accelerator letter of the caption.
    EXPECT_EQ(captions(*box), QStringList{"&Ok"});
    EXPECT_EQ(box->windowTitle(), "Information");
    EXPECT_EQ(box->ButtonControls[0]->ModalResult, mrOK);
}

TEST(SibylMessageBox, ShortCaptionsGiveTheMinimumWidth)
{
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    box->Text = "Replace this string?";
    box->Buttons = {mbtYes, mbtNo, mbtCancel};
    box->MessageType = mtConfirmation;
    box->Prepare();
    // Three short buttons leave the box at its minimum width: text at x 52, text width 340, right
    // margin 25, 417 in all. The height is the label height plus 105; buttons start at x 10, 10
    // apart, with their top 40 above the box's bottom.
    EXPECT_EQ(box->width(), 52 + 340 + 25);
    EXPECT_EQ(box->TextLabel->x(), 52);
    EXPECT_EQ(box->TextLabel->width(), 340);
    EXPECT_EQ(box->height(), box->TextLabel->height() + 105);
    EXPECT_EQ(box->windowTitle(), "Confirm");
    ASSERT_EQ(box->ButtonControls.size(), 3u);
    EXPECT_EQ(box->ButtonControls[0]->x(), 10);
    EXPECT_EQ(box->ButtonControls[0]->y(), box->height() - 10 - 30);
    EXPECT_EQ(box->ButtonControls[1]->x(), 10 + box->ButtonControls[0]->width() + 10);
}

TEST(SibylMessageBox, ManyButtonsWidenTheBoxAndKeepTheirResults)
{
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    box->Buttons = {mbtYes, mbtNo, mbtOk, mbtCancel, mbtAbort, mbtRetry, mbtIgnore, mbtAll,
                    mbtNoToAll, mbtYesToAll, mbtHelp};
    // With MessageType 4 the text starts at x 20 instead of 52, and the title is the program's
    // first argument.
    box->MessageType = 4;
    box->Prepare();
    EXPECT_GT(box->width(), 20 + 340 + 25);
    EXPECT_EQ(box->TextLabel->x(), 20);
    EXPECT_EQ(box->windowTitle(), QCoreApplication::arguments().first());
    std::vector<int> results;
    for (TBitBtn *button : box->ButtonControls)
        results.push_back(button->ModalResult);
    // Results follow the order of Buttons; mbtHelp gives 0.
    EXPECT_EQ(results, (std::vector<int>{6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0}));
    const TBitBtn *last = box->ButtonControls.back();
    // The widened box still holds the last button.
    EXPECT_LE(last->x() + last->width(), box->width());
}

TEST(SibylMessageBox, CaptionsAndTitlesFollowTheLanguage)
{
    // Captions are fixed when Prepare runs, so language 1 is switched back before the checks.
    SetLanguage(1);
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    box->Buttons = {mbtYes, mbtNo, mbtCancel, mbtAbort};
    box->MessageType = mtWarning;
    box->Prepare();
    SetLanguage(0);
    EXPECT_EQ(captions(*box), (QStringList{"&Ja", "&Nein", "Abbruch", QStringLiteral("Ü&bergehen")}));
    EXPECT_EQ(box->windowTitle(), "Warnung");
    // The caption table keeps the ~ form, while the button shows & in its place.
    EXPECT_EQ(MessageButtonCaptions[mbtYes], "~Ja");
}

TEST(SibylMessageBox, WrappedTextKeepsAllItsLines)
{
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    // 200 words, enough to wrap the text over several lines.
    box->Text = QString("word ").repeated(200);
    box->Prepare();
    const int lineHeight = QFontMetrics(box->TextLabel->font()).height();
    EXPECT_GT(box->TextLabel->height(), 3 * lineHeight);
    EXPECT_EQ(box->height(), box->TextLabel->height() + 105);
}

TEST(SibylMessageBox, ButtonsEndTheModalLoopWithTheirResult)
{
    for (int index : {0, 1, 2}) {
        std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
        box->Buttons = {mbtYes, mbtNo, mbtAll};
        const int result = runForReal(*box, [index](TSibylDialog &d) {
            // Each pass clicks a different button and expects that button's result from exec.
            static_cast<TSibylMessageBox &>(d).ButtonControls[size_t(index)]->click();
        });
        EXPECT_EQ(result, (std::array<int, 3>{mrYes, mrNo, mrAll}[size_t(index)]));
    }
}

TEST(SibylMessageBox, EscapePressesCancelOrNoAndClosingAnswersCancel)
{
    // Sends Escape and closes the box if it is still open.
    auto escape = [](TSibylDialog &d) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &key);
        if (d.isVisible())
            d.close(); // Escape without a Cancel button does nothing
    };
    std::unique_ptr<TSibylMessageBox> withCancel(makeComponent<TSibylMessageBox>());
    withCancel->Buttons = {mbtYes, mbtNo, mbtCancel};
    withCancel->Prepare();
    // With Cancel present Escape gives mrCancel, a Yes/No box gives mrNo, and an OK-only box
    // closed by hand gives mrCancel.
    EXPECT_EQ(runForReal(*withCancel, escape), mrCancel);

    std::unique_ptr<TSibylMessageBox> yesNo(makeComponent<TSibylMessageBox>());
    yesNo->Buttons = {mbtYes, mbtNo};
    yesNo->Prepare();
    EXPECT_EQ(runForReal(*yesNo, escape), mrNo);

    std::unique_ptr<TSibylMessageBox> okOnly(makeComponent<TSibylMessageBox>());
    okOnly->Prepare();
    EXPECT_EQ(runForReal(*okOnly, escape), mrCancel);
}

TEST(SibylDialog, ExecuteIsTrueOnlyForOkAndYes)
{
    ScriptedModalDriver script;
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    // One scripted answer per call; only results 1 and 6 make Execute true.
    for (int result : {1, 6, 2, 7, 8}) {
        script.dialogAnswers.push_back([result](QDialog &) { return result; });
        EXPECT_EQ(box->Execute(), result == 1 || result == 6) << result;
    }
    EXPECT_EQ(script.dialogs.size(), 5u);
}

TEST(SibylMessageBox, EverythingBuiltAtTheFirstShowIsVisible)
{
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>());
    box->Text = "Replace this string?";
    box->Buttons = {mbtYes, mbtNo, mbtCancel};
    box->show();
    ASSERT_NE(box->TextLabel, nullptr);
    EXPECT_TRUE(box->TextLabel->isVisible());
    for (TBitBtn *button : box->ButtonControls)
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    // The first button holds the focus once the box is shown.
    EXPECT_EQ(box->focusWidget(), box->ButtonControls.front());
}
