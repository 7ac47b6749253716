/*
 * Tests tEditorForm, a top-level window that hosts one editor control, using ProbeControl, a test
 * control that logs calls and counts its set-ups. Making a ProbeControl with makeComponent on a
 * form docks it as the form's Editor and links its Form back. Caption, menu and window state calls
 * on the control then go to that window. The tests follow dropped files to the editor, closing
 * through the editor's consent, the application's main editor, and owned windows that are freed
 * with their owner without being its Qt children.
 */
#include "frame/sibyl_form.h"
#include "probe_control.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

namespace {

// Sends the enter event first, as a real drag would; if the form does not accept it, the assertion
// returns before the drop is sent.
void dropUrls(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

TEST(DocumentWindow, EditorDocksIntoItsWindowAndRunsItsSetUpOnce)
{
    auto *form = new tEditorForm;
    auto *probe = makeComponent<ProbeControl>(form);
    EXPECT_EQ(form->Editor, probe);
    EXPECT_EQ(probe->Form, form);
    // Initialisation runs once when the editor is made; the show set-up waits for the first show
    // and, as the re-show below checks, does not run again.
    EXPECT_EQ(probe->initCount, 1);
    EXPECT_FALSE(probe->FirstShown);
    form->show();
    EXPECT_TRUE(probe->FirstShown);
    EXPECT_EQ(probe->setupShowCount, 1);
    EXPECT_TRUE(probe->log.contains("SetFocus")) << "showing the window focuses its editor";
    form->hide();
    form->show();
    EXPECT_EQ(probe->setupShowCount, 1);
    EXPECT_EQ(probe->geometry(), form->rect()) << "the editor fills the client area";
    delete form;
}

TEST(DocumentWindow, ControlWithoutDocumentWindowHasNoForm)
{
    QWidget plain;
    auto *probe = makeComponent<ProbeControl>(&plain);
    EXPECT_EQ(probe->Form, nullptr);
    // Without a host window the setter is ignored and the getters give an empty caption, a null
    // menu, wsNormal and false.
    probe->SetCaption("ignored");
    EXPECT_EQ(probe->GetCaption(), QString());
    EXPECT_EQ(probe->GetMenu(), nullptr);
    EXPECT_EQ(probe->GetWindowState(), wsNormal);
    EXPECT_FALSE(probe->GetMainEditor());
}

TEST(DocumentWindow, OnlyTheFirstOfThreeDroppedFilesReachesTheEditor)
{
    auto *form = new tEditorForm;
    auto *probe = makeComponent<ProbeControl>(form);
    dropUrls(form, {QUrl::fromLocalFile("/tmp/one file.ws"), QUrl::fromLocalFile("/tmp/two.ws"),
                    QUrl::fromLocalFile("/tmp/three.ws")});
    // Only the first path reaches the editor, with its space kept as a plain file name rather than
    // URL escaping.
    EXPECT_EQ(probe->log, QStringList({"dropped /tmp/one file.ws"}));
    delete form;
}

TEST(DocumentWindow, DropPointTravelsWithTheName)
{
    auto *form = new tEditorForm;
    auto *probe = makeComponent<ProbeControl>(form);
    form->DropFiles({"/tmp/a.ws"}, QPoint(12, 34));
    EXPECT_EQ(form->DropPosition, QPoint(12, 34));
    EXPECT_EQ(probe->log, QStringList({"dropped /tmp/a.ws"}));
    delete form;
}

TEST(DocumentWindow, ANameTooLongForTheProgramIsRefusedNotCut)
{
    ScriptedModalDriver modal;
    auto *form = new tEditorForm;
    auto *probe = makeComponent<ProbeControl>(form);
    // The limit counts characters, not UTF-8 bytes: longest is 1 + 252 + 2 = 255 characters though
    // 258 bytes in UTF-8, and tooLong is 1 + 254 + 1 = 256.
    const QString longest = "/" + QString(252, 'a') + QString::fromUtf8("\xc3\xa4\xe2\x82\xac");
    const QString tooLong = "/" + QString(254, 'a') + "b";
    // The refusal comes as a message box, answered here by the scripted driver, and the editor
    // gets nothing.
    form->DropFiles({tooLong});
    EXPECT_TRUE(probe->log.isEmpty());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("255"));
    form->DropFiles({longest});
    EXPECT_EQ(probe->log, QStringList({"dropped " + longest}));
    delete form;
}

TEST(DocumentWindow, DropOnAWindowWithoutEditorDoesNothing)
{
    auto *form = new tEditorForm;
    dropUrls(form, {QUrl::fromLocalFile("/tmp/a.ws")});
    EXPECT_EQ(form->Editor, nullptr);
    delete form;
}

TEST(DocumentWindow, CloseAsksTheEditorAndARefusalKeepsTheWindow)
{
    auto *form = new tEditorForm;
    QPointer<tEditorForm> guard(form);
    auto *probe = makeComponent<ProbeControl>(form);
    form->show();
    probe->canClose = false;
    // A refusing editor keeps the window open, and the log shows that it was asked.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(probe->log.contains("canclose"));
    probe->canClose = true;
    bool closedSignal = false;
    QObject::connect(form, &tEditorForm::closed, [&] { closedSignal = true; });
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(closedSignal);
    // An accepted close emits closed and frees the form through deferred deletion, so posted
    // deletes are run before the guard is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(DocumentWindow, CaptionMenuAndStateGoToTheHostWindow)
{
    auto *form = new tEditorForm;
    auto *probe = makeComponent<ProbeControl>(form);
    probe->SetCaption(QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e.ws"));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e.ws"));
    EXPECT_EQ(probe->GetCaption(), form->windowTitle());
    EXPECT_FALSE(probe->CaptionChanging);

    auto *first = new QMenuBar;
    auto *second = new QMenuBar;
    probe->SetMenu(first);
    EXPECT_EQ(probe->GetMenu(), first);
    probe->SetMenu(second);
    EXPECT_EQ(probe->GetMenu(), second);
    delete first; // the caller frees the old bar itself; the window must not
    EXPECT_EQ(probe->GetMenu(), second);

    probe->SetWindowState(wsMaximized);
    EXPECT_EQ(probe->GetWindowState(), wsMaximized);
    delete form;
}

TEST(DocumentWindow, MainEditorIsTheEditorOfTheApplicationsMainForm)
{
    auto *mainForm = new tEditorForm;
    auto *other = new tEditorForm;
    auto *mainProbe = makeComponent<ProbeControl>(mainForm);
    auto *otherProbe = makeComponent<ProbeControl>(other);
    setApplicationMainForm(mainForm);
    EXPECT_TRUE(mainProbe->GetMainEditor());
    EXPECT_FALSE(otherProbe->GetMainEditor());
    // The main form is reset before the forms are freed, so the setting does not outlast the form.
    setApplicationMainForm(nullptr);
    delete other;
    delete mainForm;
}

TEST(DocumentWindow, OwnedWindowsAreFreedWithTheirOwnerButAreNotItsChildren)
{
    auto *owner = new tEditorForm;
    // Passing owner makes this an owned component without Qt parenting, so it stays a top-level
    // window yet is freed with its owner.
    auto *owned = new tEditorForm(owner);
    QPointer<tEditorForm> guard(owned);
    EXPECT_EQ(owned->parentWidget(), nullptr);
    EXPECT_TRUE(owned->isWindow());
    EXPECT_EQ(componentOwner(owned), owner);
    EXPECT_EQ(ownedComponents(owner), QList<QObject *>({owned}));
    delete owner;
    EXPECT_TRUE(guard.isNull());
}

TEST(DocumentWindow, AComponentFreedFirstLeavesItsOwner)
{
    auto *owner = new tEditorForm;
    auto *owned = new tEditorForm(owner);
    delete owned;
    // Freeing the owned window first takes it off its owner's list.
    EXPECT_TRUE(ownedComponents(owner).isEmpty());
    delete owner; // must not free the component a second time
}

} // namespace
