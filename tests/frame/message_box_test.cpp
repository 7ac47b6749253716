/*
 * Runs MessageBox both against the real QMessageBox and against a scripted modal driver.
 * whenBoxShows must be armed before MessageBox is called, because MessageBox blocks until the box
 * closes; the box is then inspected and answered from inside its own modal loop. Parameter tables
 * cover each button set in both languages, answered once by clicking and once by Escape. Further
 * tests check the German title and type, code-page text conversion and plain-text display.
 */
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "tests/support/scripted_modal.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct LanguageGuard {
    // The destructor sets English again even when an ASSERT leaves the test early.
    explicit LanguageGuard(int language) { SetLanguage(language); }
    ~LanguageGuard() { SetLanguage(0); }
};

// Waits for the real box to come up, looks at it, then acts on it.
void whenBoxShows(std::function<void(QMessageBox &)> act)
{
    // The timer lives on the heap and removes itself through deleteLater once a box is found. The
    // lambda copies both timer and act, so it does not depend on this function's frame.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Until the box is up, activeModalWidget is null or some other widget, and the timer
        // simply keeps ticking every 10 ms.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The timer is stopped before act runs, so a later tick cannot act on the same box
            // twice.
            timer->stop();
            timer->deleteLater();
            act(*box);
        }
    });
    timer->start(10);
}

QStringList captionsOf(QMessageBox &box)
{
    QStringList captions;
    // The '&' accelerator marks are removed and the list is sorted, so neither mnemonics nor
    // button order affect the comparison.
    for (QAbstractButton *button : box.buttons())
        captions << button->text().remove('&');
    captions.sort();
    return captions;
}

void clickButton(QMessageBox &box, const QString &caption)
{
    for (QAbstractButton *button : box.buttons())
        if (button->text().remove('&') == caption) {
            button->click();
            return;
        }
    // When the caption is missing, the failure is recorded and the box is rejected, so MessageBox
    // still returns instead of hanging the test.
    ADD_FAILURE() << "no button " << caption.toStdString();
    box.reject();
}

} // namespace

struct ButtonCase {
    int language;
    int buttons;
    QStringList captions; // in the order the answers follow
    std::vector<int> answers;
};

// Cases print and are named by language and buttons, never as the bytes of
// their fields.
const char *LanguageName(int language) { return language == 1 ? "German" : "English"; }
void PrintTo(const ButtonCase &c, std::ostream *out) { *out << LanguageName(c.language) << " buttons " << c.buttons; }
std::string ButtonCaseName(const ::testing::TestParamInfo<ButtonCase> &info)
{
    return std::string(LanguageName(info.param.language)) + "_buttons" + std::to_string(info.param.buttons);
}

class MessageBoxSets : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MessageBoxSets, EveryButtonAnswersItsModalResult)
{
    const ButtonCase c = GetParam();
    LanguageGuard language(c.language);
    // One box is shown per answer. Round i clicks the i-th caption and expects the i-th modal
    // result.
    for (size_t i = 0; i < c.answers.size(); ++i) {
        QString title;
        QStringList shown;
        // Only i is copied. The other captures are references, which stay valid because MessageBox
        // does not return until the lambda has run.
        whenBoxShows([&, i](QMessageBox &box) {
            title = box.windowTitle();
            shown = captionsOf(box);
            clickButton(box, c.captions[qsizetype(i)]);
        });
        // mtWarning is asked for, yet a German box is titled "Bestätigung" while an English one is
        // titled "Warning".
        EXPECT_EQ(MessageBox("Sure?", mtWarning, c.buttons), c.answers[i]) << i;
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(shown, expected);
        if (c.language == 1)
            EXPECT_EQ(title, QStringLiteral("Bestätigung"));
        else
            EXPECT_EQ(title, "Warning");
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MessageBoxSets,
    ::testing::Values(
        ButtonCase{1, mbYesNoCancel, {"Ja", "Nein", "Abbrechen"}, {mrYes, mrNo, mrCancel}},
        ButtonCase{1, mbYesNo, {"Ja", "Nein"}, {mrYes, mrNo}},
        ButtonCase{1, mbOKOnly, {"OK"}, {mrOK}},
        ButtonCase{0, mbYesNoCancel, {"Yes", "No", "Cancel"}, {mrYes, mrNo, mrCancel}},
        ButtonCase{0, mbYesNo, {"Yes", "No"}, {mrYes, mrNo}},
        ButtonCase{0, mbOKOnly, {"OK"}, {mrOK}}),
    ButtonCaseName);

TEST(MessageBox, GermanBoxIsAConfirmationWhateverTypeWasAsked)
{
    LanguageGuard german(1);
    // While it is in scope, the scripted driver takes the place of the real one and records each
    // request instead of showing a box.
    ScriptedModalDriver script;
    EXPECT_EQ(MessageBox("Schreibfehler", mtError, mbOKOnly), mrOK);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, QStringLiteral("Bestätigung"));
    // In German the requested mtError arrives at the driver as mtConfirmation.
    EXPECT_EQ(script.messages[0].type, mtConfirmation);
    EXPECT_EQ(script.messages[0].buttonCaptions, QStringList{"OK"});
}

TEST(MessageBox, TextArrivesAsUnicodeFromCodePage1252)
{
    ScriptedModalDriver script;
    // The bytes 0xE4 and 0x80 are code page 1252 text and must arrive as the Unicode string below.
    MessageBox("Zeile w\xE4re zu lang \x80", mtInformation, mbOKOnly);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("Zeile wäre zu lang €"));
    EXPECT_EQ(script.messages[0].type, mtInformation);
    EXPECT_TRUE(script.messages[0].buttonCaptions.isEmpty()); // the platform's own buttons
}

struct CloseCase {
    int language;
    int buttons;
    int answer;
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << LanguageName(c.language) << " buttons " << c.buttons << " answer " << c.answer;
}
std::string CloseCaseName(const ::testing::TestParamInfo<CloseCase> &info)
{
    return std::string(LanguageName(info.param.language)) + "_buttons" + std::to_string(info.param.buttons);
}

class MessageBoxClosed : public ::testing::TestWithParam<CloseCase> {};

// Closing a box answers Cancel where it has one, No for Yes/No, OK for OK.
TEST_P(MessageBoxClosed, EscapeGivesTheCloseAnswer)
{
    const CloseCase c = GetParam();
    LanguageGuard language(c.language);
    // The same Escape press is used in both languages; only the button set decides the answer.
    whenBoxShows([](QMessageBox &box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
    });
    EXPECT_EQ(MessageBox("Close me", mtConfirmation, c.buttons), c.answer);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MessageBoxClosed,
                         ::testing::Values(CloseCase{0, mbYesNoCancel, mrCancel},
                                           CloseCase{1, mbYesNoCancel, mrCancel},
                                           CloseCase{0, mbYesNo, mrNo},
                                           CloseCase{1, mbYesNo, mrNo},
                                           CloseCase{0, mbOKOnly, mrOK},
                                           CloseCase{1, mbOKOnly, mrOK}),
                         CloseCaseName);

TEST(MessageBox, MarkupInTheTextIsShownAsItStands)
{
    std::string shownText;
    // format starts as RichText, so if no box ever showed, the PlainText check fails.
    Qt::TextFormat format = Qt::RichText;
    whenBoxShows([&](QMessageBox &box) {
        format = box.textFormat();
        shownText = box.text().toStdString();
        // Clicking the only button ends the modal loop so that MessageBox returns.
        box.buttons().first()->click();
    });
    MessageBox("File <b>x</b>.txt not found", mtError, mbOKOnly);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shownText, "File <b>x</b>.txt not found");
}
