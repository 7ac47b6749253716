#include "dialogs/tool_form.h"

#include "frame/caption_text.h"
#include "frame/help.h"
#include "frame/helpers.h"

#include <QAbstractItemView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A view makes an entry current without selecting it: when it takes the
// focus, and after Ctrl+Space. A double-click selects the entry it acts on;
// a key acting as one selects the current entry first, so that the window's
// action, which takes the selected entry, takes the one the focus rests on.
void SelectCurrentEntry(QAbstractItemView &view)
{
    QItemSelectionModel *selection = view.selectionModel();
    const QModelIndex current = view.currentIndex();
    if (!selection || !current.isValid() || selection->isSelected(current))
        return;
    const Qt::ItemFlags flags = current.flags();
    if (!flags.testFlag(Qt::ItemIsEnabled) || !flags.testFlag(Qt::ItemIsSelectable))
        return;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (view.selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    selection->select(current, how);
}

} // namespace

TToolForm::TToolForm(QWidget *owner) : TSibylDialog(owner) {}

void TToolForm::Init()
{
    TSibylDialog::Init();
    // The editor answers to this window by its handle.
    handleOfWindow(this);
}

QString TToolForm::Lang(const std::string &german, const std::string &english)
{
    return CaptionToUTF8(LangShort(german, english));
}

void TToolForm::PrepareShowing()
{
    if (!setupPending_)
        return;
    setupPending_ = false;
    ApplyLanguage();
    SetupShowing();
}

void TToolForm::StartModalShowing()
{
    if (isVisible())
        return;
    EndShowing();
    PrepareShowing();
    if (QWidget *field = MainField())
        field->setFocus();
}

HWND TToolForm::TargetWindow() const
{
    return handleOfWindow(applicationMainForm());
}

void TToolForm::PostCommand(int code, LPARAM value) const
{
    PostMsg(TargetWindow(), umEditorCommand, code, value);
}

LRESULT TToolForm::SendCommand(int code, LPARAM value) const
{
    return SendMsg(TargetWindow(), umEditorCommand, code, value);
}

QPushButton *TToolForm::Button(const char *name)
{
    auto *button = Named(new QPushButton(this), name);
    button->setAutoDefault(false);
    return button;
}

QPushButton *TToolForm::HelpButton(const char *name, int context, const char *topic)
{
    QPushButton *button = Button(name);
    button->setText(QStringLiteral("?"));
    const std::string page = topic;
    connect(button, &QPushButton::clicked, this, [context, page] { ShowHelp(context, page); });
    return button;
}

void TToolForm::EnterActs(QAbstractItemView *view, std::function<void()> action)
{
    KeyActs(view, KeyActionFilter::EnterKey, std::move(action));
}

void TToolForm::KeyActs(QAbstractItemView *view, KeyActionFilter::Match match, std::function<void()> action)
{
    view->installEventFilter(new KeyActionFilter(view, match, [view, action = std::move(action)] {
        SelectCurrentEntry(*view);
        action();
    }));
}

bool TToolForm::event(QEvent *e)
{
    if (e->type() == WindowMessageEvent::eventType()) {
        MessageReceived(static_cast<WindowMessageEvent *>(e)->message);
        return true;
    }
    return TSibylDialog::event(e);
}

void TToolForm::setVisible(bool visible)
{
    // Set up before the window takes its size, so that it fits the captions
    // of the current language.
    if (visible && !isVisible()) {
        PrepareShowing();
        if (layout())
            layout()->activate();
    }
    TSibylDialog::setVisible(visible);
}

void TToolForm::done(int result)
{
    TSibylDialog::done(result);
    EndShowing();
}

void TToolForm::showEvent(QShowEvent *e)
{
    if (!e->spontaneous()) {
        if (QWidget *field = MainField())
            field->setFocus();
    }
    TSibylDialog::showEvent(e);
}

void TToolForm::hideEvent(QHideEvent *e)
{
    TSibylDialog::hideEvent(e);
    // A minimised window is not closed.
    if (!e->spontaneous())
        EndShowing();
}

void TToolForm::EndShowing()
{
    if (setupPending_)
        return;
    setupPending_ = true;
    ClosingSteps();
    if (QWidget *document = windowFromHandle(TargetWindow()); document && document->isVisible())
        document->activateWindow();
}

void TToolForm::keyPressEvent(QKeyEvent *e)
{
    // Esc closes a tool window and cancels a modal one, Cancel button or not.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        reject();
        return;
    }
    TSibylDialog::keyPressEvent(e);
}
