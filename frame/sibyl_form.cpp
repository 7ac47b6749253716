/*
 * Provides the base of the program's dialogs and the document window. tSibylForm turns Qt events
 * into its own virtual hooks: SetupShow on the first show, BeforeClose on every done, KeyPressed
 * and CharTyped for keys and committed input, and PaintRequest after painting. Construct must run
 * after construction so that the Init override is reached. tEditorForm is a top-level window sized
 * from the primary screen; it passes window messages, dropped files and the close decision to its
 * editor, and deletes itself once closed.
 */
#include "frame/sibyl_form.h"

#include "frame/files.h"

#include "frame/file_dialogs.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPointer<QWidget> &mainForm()
{
    // A QPointer becomes null when the form is destroyed, so applicationMainForm then returns
    // null.
    static QPointer<QWidget> form;
    return form;
}

} // namespace

QWidget *applicationMainForm()
{
    return mainForm().data();
}

void setApplicationMainForm(QWidget *form)
{
    mainForm() = form;
}

// ------------------------------------------------------------------- tSibylForm

tSibylForm::tSibylForm(QWidget *owner) : QDialog(owner) {}

tSibylForm::~tSibylForm() = default;

void tSibylForm::Construct()
{
    // Init is virtual, so it runs here and not in the constructor, where overrides are not yet
    // reached.
    if (constructed_)
        return;
    constructed_ = true;
    FirstShown = false;
    LastMsg = std::make_unique<TLastMsg>();
    Init();
}

bool tSibylForm::HasFocus() const
{
    return isActiveWindow();
}

void tSibylForm::SetupShow() {}
void tSibylForm::Init() {}
void tSibylForm::PaintRequest(const QRect &) {}
void tSibylForm::BeforeClose() {}
void tSibylForm::CharTyped(char &, uint8_t) {}
void tSibylForm::KeyPressed(TCommandCode &, uint8_t) {}

void tSibylForm::showEvent(QShowEvent *e)
{
    if (!FirstShown) {
        FirstShown = true;
        // Runs once per form, before QDialog's own show handling.
        SetupShow();
    }
    QDialog::showEvent(e);
}

void tSibylForm::done(int result)
{
    BeforeClose();
    QDialog::done(result);
}

void tSibylForm::keyPressEvent(QKeyEvent *e)
{
    LastShift = shiftStateFrom(e->modifiers(), QGuiApplication::mouseButtons());
    TCommandCode code = 0;
    if (KeyToCode(virtualKeyFromQt(e->key(), e->modifiers()), LastShift, code))
        KeyPressed(code, 1);
    // Keys that produce text also become typed characters, and the event still reaches QDialog
    // afterwards, so its default key handling applies.
    if (!e->text().isEmpty() && typesCharacters(e->modifiers()))
        typeCharacter(e->text().toUtf8());
    QDialog::keyPressEvent(e);
}

void tSibylForm::typeCharacter(const QByteArray &utf8)
{
    char ch = 0;
    if (UTF8KeyToChar(utf8, ch))
        CharTyped(ch, 1);
}

void tSibylForm::inputMethodEvent(QInputMethodEvent *e)
{
    // Each committed character is typed on its own, as a key press would type it.
    for (const QByteArray &character : committedCharacters(e->commitString()))
        typeCharacter(character);
    e->accept();
}

void tSibylForm::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    PaintRequest(e->rect());
}

// ---------------------------------------------------------------- tEditorForm

DocumentWindowGeometry documentWindowGeometry(int screenWidth, int screenHeight)
{
    DocumentWindowGeometry g;
    // For 1920 by 1080 this gives 700 by 500, at left ((1920 - 700) / 3) * 2 = 812 and top (1080 -
    // 500) / 3 = 193; an 800-wide screen reaches width 700 through the second branch.
    g.width = screenWidth > 800 ? 700 : screenWidth - 100;
    g.height = screenHeight > 600 ? 500 : screenHeight - 100;
    g.left = ((screenWidth - g.width) / 3) * 2;
    g.top = (screenHeight - g.height) / 3;
    return g;
}

tEditorForm::tEditorForm(QObject *owner) : QWidget(nullptr, Qt::Window)
{
    setComponentOwner(this, owner);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Without a primary screen the window is sized for 1024 by 768.
    QSize screen(1024, 768);
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->geometry().size();
    const DocumentWindowGeometry g = documentWindowGeometry(screen.width(), screen.height());
    resize(g.width, g.height);
    move(g.left, g.top);
    Editor = nullptr;
    setAcceptDrops(true);
    handleOfWindow(this);
}

tEditorForm::~tEditorForm() = default;

HWND tEditorForm::Handle()
{
    return handleOfWindow(this);
}

void tEditorForm::HostEditor(tEditorControl *editor)
{
    // An editor already in the layout is not added twice.
    if (editor && layout_->indexOf(editor) < 0)
        layout_->addWidget(editor);
}

void tEditorForm::SetMenu(QMenuBar *menu)
{
    // The old bar stays alive for its owner to free; it is only taken off the window.
    if (menu_ && menu_ != menu)
        menu_->hide();
    menu_ = menu;
    if (menu) {
        if (menu->parentWidget() != this)
            menu->setParent(this);
        menu->show();
    }
    layout_->setMenuBar(menu);
    // The bar takes the window's width now, not at the next layout pass.
    layout_->activate();
}

bool tEditorForm::event(QEvent *e)
{
    if (e->type() == WindowMessageEvent::eventType()) {
        auto *m = static_cast<WindowMessageEvent *>(e);
        if (Editor && !closed_)
            Editor->DispatchUserMessage(m->message);
        // The message is consumed even with no editor or after the close, so it never reaches
        // QWidget.
        return true;
    }
    return QWidget::event(e);
}

void tEditorForm::showEvent(QShowEvent *e)
{
    // A window that is shown takes messages again, and its editor is enabled, shown and focused.
    closed_ = false;
    QWidget::showEvent(e);
    if (Editor) {
        Editor->setEnabled(true);
        Editor->Show();
        Editor->SetFocus();
    }
}

void tEditorForm::closeEvent(QCloseEvent *e)
{
    const bool canClose = Editor ? Editor->CanCloseWindow() : true;
    if (!canClose) {
        // Ignoring the event keeps the window open and unchanged.
        e->ignore();
        return;
    }
    e->accept();
    closed_ = true;
    emit closed();
    // A closed document window is gone for good: its editor is freed with it,
    // and messages still queued for it are dropped.
    deleteLater();
}

void tEditorForm::dragEnterEvent(QDragEnterEvent *e)
{
    // Only drags that carry URLs are accepted, so no other drag reaches dropEvent.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void tEditorForm::dropEvent(QDropEvent *e)
{
    QStringList names;
    // The path's bytes as the URL carries them (toLocalFile would replace
    // bytes that are no UTF-8, and so name another file).
    for (const QUrl &url : e->mimeData()->urls())
        if (url.isLocalFile())
            names.append(FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())));
    e->acceptProposedAction();
    QPoint position = e->position().toPoint();
    if (Editor)
        position = Editor->mapFrom(this, position);
    DropFiles(names, position);
}

void tEditorForm::DropFiles(const QStringList &fileNames, QPoint position)
{
    if (fileNames.isEmpty() || !Editor)
        return;
    const QString &name = fileNames.first();
    if (!FileNameLengthAccepted(name))
        return;
    DropPosition = position;
    Editor->FileDropped(name);
}
