/*
 * Tests the order in which tSibylForm calls its hooks when it is constructed, shown, closed and
 * given keys or composed text. ProbeForm overrides each hook, and its own showEvent, to append one
 * line to log. Each test clears or checks that log after the calls under test.
 */
#include "frame/sibyl_form.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ProbeForm : public tSibylForm {
public:
    using tSibylForm::tSibylForm;
    QStringList log;
    // Logs FirstShown, so the tests can see that Init runs before the form has ever been shown.
    void Init() override { log << QString("Init shown=%1").arg(FirstShown); }
    void SetupShow() override { log << "SetupShow"; }
    // Logs isVisible, so a value of 1 proves BeforeClose runs while the form is still on screen.
    void BeforeClose() override { log << QString("BeforeClose visible=%1").arg(isVisible()); }
    // Casting through unsigned char logs bytes above 127 as 128 to 255 instead of negative
    // numbers.
    void CharTyped(char &ch, uint8_t) override { log << QString("char %1").arg(int(static_cast<unsigned char>(ch))); }
    void KeyPressed(TCommandCode &code, uint8_t) override { log << QString("key %1").arg(code); }

protected:
    void showEvent(QShowEvent *e) override
    {
        // The base handler runs first, so "shown" is logged after whatever the base handler
        // triggers, such as SetupShow.
        tSibylForm::showEvent(e);
        log << "shown";
    }
};

TEST(SibylForm, InitRunsOnceAfterConstructionAndSetupShowOnceBeforeTheShowEvent)
{
    auto *form = makeComponent<ProbeForm>();
    form->Construct();
    // Construct must leave LastMsg set.
    ASSERT_NE(form->LastMsg, nullptr);
    form->show();
    form->hide();
    form->show();
    // Init is logged once, before any show, and SetupShow once before the first "shown". The
    // second show adds only "shown", so SetupShow does not run again.
    EXPECT_EQ(form->log, QStringList({"Init shown=0", "SetupShow", "shown", "shown"}));
    EXPECT_TRUE(form->FirstShown);
    delete form;
}

TEST(SibylForm, ClosingThroughAResultCallsBeforeCloseWhileStillOpen)
{
    auto *form = makeComponent<ProbeForm>();
    form->show();
    form->log.clear();
    // Closing through accept must also call BeforeClose and must store Accepted as the result.
    form->accept();
    EXPECT_EQ(form->log, QStringList({"BeforeClose visible=1"}));
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    form->show();
    form->log.clear();
    form->close();
    EXPECT_EQ(form->log, QStringList({"BeforeClose visible=1"}));
    delete form;
}

TEST(SibylForm, KeysGiveCodesAndCharactersLikeTheControls)
{
    auto *form = makeComponent<ProbeForm>();
    form->show();
    form->log.clear();
    QTest::keyClick(form, Qt::Key_F3);
    QTest::keyClick(form, 'A', Qt::ShiftModifier);
    QTest::keyClick(form, Qt::Key_X, Qt::ControlModifier);
    // Delete sent directly with a text byte must produce only a key code, with no char entry.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    QApplication::sendEvent(form, &del);
    // The modifier keys that QTest presses first give their own codes too.
    EXPECT_EQ(form->log, QStringList({"key 114", "key 1024", "key 1089", "char 65", "key 529", "key 600", "key 46"}));
    // The modifier releases that keyClick sends must leave LastShift empty again.
    EXPECT_EQ(form->LastShift, TShiftState(0));
    delete form;
}

TEST(SibylForm, TextWithAltOrMetaHeldIsNoCharacterButComposedTextIs)
{
    auto *form = makeComponent<ProbeForm>();
    form->show();
    form->log.clear();
    // Alt or Meta held with a text gives only a key code, never a CharTyped call.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, "x");
    QApplication::sendEvent(form, &alt);
    QKeyEvent meta(QEvent::KeyPress, Qt::Key_S, Qt::MetaModifier, "s");
    QApplication::sendEvent(form, &meta);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("\xc3\xa9\xe2\x86\x92\xe2\x82\xac"));
    // An input method commit is not a key event, yet its text must still reach CharTyped.
    QApplication::sendEvent(form, &composed);
    EXPECT_EQ(form->log, QStringList({"key 2136", "key 4179", "char 233", "char 128"}));
    delete form;
}

} // namespace
