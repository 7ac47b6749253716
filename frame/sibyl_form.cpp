#include "frame/sibyl_form.h"

#include "frame/codepages.h"
#include "frame/helpers.h"
#include "frame/message_box.h"
#include "frame/modal.h"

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
    if (!e->text().isEmpty()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        char ch = 0;
        if (UTF8KeyToChar(e->text().toUtf8(), ch))
            CharTyped(ch, 1);
    }
    QDialog::keyPressEvent(e);
}

void tSibylForm::inputMethodEvent(QInputMethodEvent *e)
{
    const QString text = e->commitString();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        char ch = 0;
        if (UTF8KeyToChar(text.mid(i, n).toUtf8(), ch))
            CharTyped(ch, 1);
        i += n;
    }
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
}

bool tEditorForm::event(QEvent *e)
{
    if (e->type() == WindowMessageEvent::eventType()) {
        auto *m = static_cast<WindowMessageEvent *>(e);
        if (Editor && !closed_)
            Editor->DispatchUserMessage(m->message);
        return true;
    }
    return QWidget::event(e);
}

void tEditorForm::showEvent(QShowEvent *e)
{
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
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void tEditorForm::dropEvent(QDropEvent *e)
{
    QStringList names;
    for (const QUrl &url : e->mimeData()->urls())
        if (url.isLocalFile())
            names.append(url.toLocalFile());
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
    // A name cut to fit would name another file: a longer one is refused.
    if (name.toUcs4().size() > kMaxDroppedNameLength) {
        MessageBox(LangShort("Der Dateiname ist zu lang (mehr als 255 Zeichen):",
                             "The file name is too long (more than 255 characters):")
                       + "\r\n" + fromQString(name, false),
                   mtError, mbOKOnly);
        return;
    }
    DropPosition = position;
    Editor->FileDropped(name);
}
