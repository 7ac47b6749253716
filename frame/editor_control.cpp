/*
 * Turns Qt's widget events into the hook methods of three control layers: a custom-drawn control,
 * one with its own scroll bars, and the editor control a document window hosts. Key presses become
 * a virtual key for KeyDown and UTF-8 text for UTF8KeyPress; mouse, wheel and paint events go to
 * their hooks, and painting exposes a stack painter only during PaintRequest. Construct must run
 * once after construction so the Init chain reaches overrides. The editor control finds its host
 * form in Init and forwards window properties to it.
 */
#include "frame/editor_control.h"

#include "frame/codepages.h"
#include "frame/sibyl_form.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

namespace {

TMouseButton mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // NoButton, extra buttons and the left button all map to mbLeft.
    default: return mbLeft;
    }
}

} // namespace

// ---------------------------------------------------------------- tSibylControl

tSibylControl::tSibylControl(QWidget *owner) : QWidget(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    // Input-method support makes composed text arrive through inputMethodEvent, and mouse tracking
    // makes MouseMove fire with no button held.
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    // The popup menu opens on right-button release, which the editor handles;
    // Qt's context-menu event (sent on press under X11) must not pre-empt it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The widget font is copied only once here; later changes to the widget font do not reach the
    // canvas font.
    canvasFont_ = font();
}

tSibylControl::~tSibylControl()
{
    FreeLastMsg();
}

void tSibylControl::Construct()
{
    // Init itself is not guarded: only Construct runs it at most once.
    if (constructed_)
        return;
    constructed_ = true;
    Init();
}

void tSibylControl::Init()
{
    FirstShown = false;
    // Clearing FirstShown makes the next Show run SetupShow again, and LastMsg starts with both
    // values at 0.
    LastMsg = std::make_unique<TLastMsg>();
}

void tSibylControl::DoSetupShow()
{
    if (!FirstShown)
        SetupShow();
    // FirstShown is set only after SetupShow returns.
    FirstShown = true;
}

void tSibylControl::FreeLastMsg()
{
    LastMsg.reset();
}

void tSibylControl::RemoveFocus(bool notify)
{
    clearFocus();
    if (notify)
        FocusLost();
}

void tSibylControl::SetupShow() {}
void tSibylControl::CharTyped(char &, uint8_t) {}
void tSibylControl::KeyPressed(TCommandCode &, uint8_t) {}
void tSibylControl::MouseDblClick(TMouseButton, TShiftState, int, int) {}
void tSibylControl::FocusLost() {}
void tSibylControl::PaintRequest(const QRect &) {}

void tSibylControl::SetPenColor(const QColor &color)
{
    penColor_ = color;
    // Outside a paint, only the stored colour changes; paintEvent gives it to the next painter.
    if (painter_)
        painter_->setPen(color);
}

QColor tSibylControl::GetPenColor() const
{
    return penColor_;
}

void tSibylControl::Show()
{
    QWidget::show();
    // The widget is shown before the first-show set-up runs.
    DoSetupShow();
}

void tSibylControl::SetFocus()
{
    setFocus();
}

bool tSibylControl::DoMouseWheel(TShiftState, int, QPoint)
{
    return false;
}

int tSibylControl::TakeWholeWheelSteps(int &Remainder, int Delta)
{
    Remainder += Delta;
    const int steps = Remainder / 120;
    // Division truncates toward zero. For example, deltas 50 then 80 give 0 steps with 50 left,
    // then 1 step with 10 left; a delta of -130 from 0 gives -1 step with -10 left.
    Remainder -= steps * 120;
    return steps;
}

void tSibylControl::wheelEvent(QWheelEvent *e)
{
    // Whole notches only, the rest kept for the next event.
    const int notches = TakeWholeWheelSteps(wheelRemainder_, e->angleDelta().y());
    if (notches == 0) {
        // A partial notch is accepted, so Qt does not pass it on to the parent.
        e->accept();
        return;
    }
    const bool handled = DoMouseWheel(shiftStateFrom(e->modifiers(), e->buttons()), notches * 120,
                                      e->position().toPoint());
    // An unhandled wheel event is left ignored, so Qt can pass it on to the parent.
    e->setAccepted(handled);
}

void tSibylControl::SetCanvasFont(const QFont &font)
{
    canvasFont_ = font;
    if (painter_)
        painter_->setFont(font);
}

int tSibylControl::CharWidth() const
{
    return QFontMetrics(canvasFont_).horizontalAdvance(QLatin1Char('X'));
}

int tSibylControl::FlipY(int y) const
{
    // For example, height 300 and y 40 give 260; flipping twice gives back the original y.
    return height() - y;
}

void tSibylControl::FillRectColor(const QRect &rect, const QColor &color)
{
    brushColor_ = color;
    if (painter_)
        painter_->fillRect(rect, color);
}

void tSibylControl::GetFlippedClipRect(QRect &rect) const
{
    // The top is greater than the bottom, so Qt's height() and isValid() read this rect as
    // inverted; read its top() and bottom() directly.
    rect.setCoords(0, height(), width(), 0);
}

bool tSibylControl::event(QEvent *e)
{
    // Tab and Shift+Tab belong to the editor, not to Qt's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Sending the key on before QWidget::event keeps Qt's own Tab handling from moving the
            // focus.
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

bool tSibylControl::focusNextPrevChild(bool)
{
    // Returning false also stops focus moves that Qt asks for in other ways.
    return false;
}

void tSibylControl::keyPressEvent(QKeyEvent *e)
{
    const uint16_t key = virtualKeyFromQt(e->key(), e->modifiers());
    // A held modifier key is one press: its repeats would restart whatever
    // waits for it to be held.
    if (e->isAutoRepeat() && isModifierKey(key)) {
        e->accept();
        return;
    }
    // Key events carry no mouse state, so the buttons held now are asked of the application.
    KeyDown(key, shiftStateFrom(e->modifiers(), QGuiApplication::mouseButtons()));
    if (!e->text().isEmpty() && typesCharacters(e->modifiers()))
        UTF8KeyPress(e->text().toUtf8());
    e->accept();
}

void tSibylControl::keyReleaseEvent(QKeyEvent *e)
{
    const uint16_t key = virtualKeyFromQt(e->key(), e->modifiers());
    // Only a real release of a modifier reaches the hook; the base handler still runs for every
    // release.
    if (!e->isAutoRepeat() && isModifierKey(key))
        ModifierKeyReleased(key);
    QWidget::keyReleaseEvent(e);
}

void tSibylControl::ModifierKeyReleased(uint16_t) {}

void tSibylControl::KeyDown(uint16_t key, TShiftState shift)
{
    // LastShift is recorded even when the key maps to no command. KeyCodeSent is only ever set
    // here, and tEditorControl::Init clears it.
    LastShift = shift;
    TCommandCode code = 0;
    if (KeyToCode(key, shift, code)) {
        KeyPressed(code, 1);
        KeyCodeSent = true;
    }
}

void tSibylControl::UTF8KeyPress(const QByteArray &utf8)
{
    char ch = 0;
    // Text that UTF8KeyToChar cannot convert is dropped.
    if (UTF8KeyToChar(utf8, ch))
        CharTyped(ch, 1);
}

void tSibylControl::inputMethodEvent(QInputMethodEvent *e)
{
    for (const QByteArray &character : committedCharacters(e->commitString()))
        UTF8KeyPress(character);
    e->accept();
}

void tSibylControl::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    MouseX = p.x();
    // The position is stored before the hook runs, so DblClick uses the last move position.
    MouseY = p.y();
    MouseMove(shiftStateFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void tSibylControl::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    MouseDown(mouseButtonOf(e->button()), shiftStateFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void tSibylControl::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    MouseUp(mouseButtonOf(e->button()), shiftStateFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void tSibylControl::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is a press marked as double, then the
    // double click itself (left button only).
    const QPoint p = e->position().toPoint();
    MouseDown(mouseButtonOf(e->button()), shiftStateFrom(e->modifiers(), e->buttons()) | ssDouble,
              p.x(), p.y());
    // Qt still sends the release of this second press through mouseReleaseEvent.
    if (e->button() == Qt::LeftButton)
        DblClick();
}

void tSibylControl::MouseDown(TMouseButton, TShiftState, int, int) {}
void tSibylControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void tSibylControl::MouseMove(TShiftState, int, int) {}

void tSibylControl::DblClick()
{
    // DblClick uses the shift state of the last key-down and the last move position, not those of
    // the click.
    MouseDblClick(mbLeft, LastShift, MouseX, MouseY);
}

void tSibylControl::paintEvent(QPaintEvent *e)
{
    QPainter painter(this);
    painter.setFont(canvasFont_);
    painter.setPen(penColor_);
    painter.setBrush(brushColor_);
    // painter_ points to a painter on the stack and is valid only inside PaintRequest; Canvas()
    // returns nullptr again afterwards.
    painter_ = &painter;
    PaintRequest(e->rect());
    painter_ = nullptr;
}

// ---------------------------------------------------------- tSibylScrollControl

tSibylScrollControl::tSibylScrollControl(QWidget *owner) : tSibylControl(owner) {}

void tSibylScrollControl::Init()
{
    tSibylControl::Init();
    // Both bars are hidden and take no focus; their scroll events go to ScrollBarMoved, whose
    // change to the position reaches the bar.
    auto makeBar = [this](Qt::Orientation orientation, const char *name) {
        auto *bar = new TScrollBar(orientation, this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->hide();
        bar->SetSmallChange(5);
        bar->SetLargeChange(10);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->OnScroll = [this](TScrollBar *sender, TScrollCode code, int &pos) {
            ScrollBarMoved(sender, code, pos);
        };
        return bar;
    };
    BottomScrollBar = makeBar(Qt::Horizontal, "BottomScrollbar");
    RightScrollBar = makeBar(Qt::Vertical, "RightScrollbar");
    // Mode 0 matches the hidden bars until SetScrollBars is called.
    ScrollBarsMode = 0;
    layoutScrollBars();
}

void tSibylScrollControl::ScrollBarMoved(TScrollBar *, TScrollCode, int &) {}
void tSibylScrollControl::MouseDownChanged(bool) {}

void tSibylScrollControl::SetScrollBars(int mode)
{
    ScrollBarsMode = mode;
    // Before Init the bars do not exist yet, so only the mode is stored.
    if (!RightScrollBar || !BottomScrollBar)
        return;
    BottomScrollBar->setVisible(mode == 1 || mode == 3);
    RightScrollBar->setVisible(mode == 2 || mode == 3);
    layoutScrollBars();
}

int tSibylScrollControl::VScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void tSibylScrollControl::SetScrollRange(TScrollBar *bar, int min, int max, int pageSize)
{
    // A null bar is ignored.
    if (!bar)
        return;
    bar->SetMin(min);
    bar->SetMax(max);
    bar->SetPageSize(pageSize);
}

void tSibylScrollControl::resizeEvent(QResizeEvent *e)
{
    tSibylControl::resizeEvent(e);
    layoutScrollBars();
}

void tSibylScrollControl::layoutScrollBars()
{
    if (!RightScrollBar || !BottomScrollBar)
        return;
    // The bottom bar spans the full width; the right bar stops above it.
    const int extent = VScrollBarWidth();
    // isHidden reads the bar's own flag, so the layout is right even while the control itself is
    // not shown yet.
    const bool bottom = !BottomScrollBar->isHidden();
    BottomScrollBar->setGeometry(0, height() - extent, width(), extent);
    // For example, a 400 by 300 control with an extent of 16 puts the bottom bar at (0,284,400,16)
    // and the right bar at (384,0,16,284).
    RightScrollBar->setGeometry(width() - extent, 0, extent, height() - (bottom ? extent : 0));
}

void tSibylScrollControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    tSibylControl::MouseDown(button, shift, x, y);
    MouseIsDown = true;
    // MouseIsDown changes for any button, after the base hook runs and before the notification.
    MouseDownChanged(true);
}

void tSibylScrollControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    tSibylControl::MouseUp(button, shift, x, y);
    MouseIsDown = false;
    MouseDownChanged(false);
}

// --------------------------------------------------------------- tEditorControl

tEditorControl::tEditorControl(QWidget *owner) : tSibylScrollControl(owner) {}

void tEditorControl::Init()
{
    tSibylScrollControl::Init();
    CaptionChanging = false;
    KeyCodeSent = false;
    // Form stays nullptr unless the Qt parent is a tEditorForm; HostEditor runs before the form's
    // Editor is set.
    if (auto *form = qobject_cast<tEditorForm *>(parentWidget())) {
        Form = form;
        form->HostEditor(this);
        form->Editor = this;
    }
}

void tEditorControl::ActivateWindow()
{
    if (Form) {
        Form->raise();
        Form->activateWindow();
    }
    SetFocus();
}

void tEditorControl::FocusWindow()
{
    // Unlike ActivateWindow, this does not raise the form.
    if (Form)
        Form->activateWindow();
    SetFocus();
}

void tEditorControl::MenuItemClick(QAction *) {}
void tEditorControl::FileDropped(const QString &) {}

void tEditorControl::CloseWindow()
{
    if (Form)
        Form->close();
}

bool tEditorControl::CanCloseWindow()
{
    return true;
}

void tEditorControl::UserMessage0(TLMessage &) {}
void tEditorControl::UserMessage1(TLMessage &) {}
void tEditorControl::UserMessage2(TLMessage &) {}
void tEditorControl::UserMessage3(TLMessage &) {}
void tEditorControl::UserMessage4(TLMessage &) {}
void tEditorControl::UserMessage5(TLMessage &) {}
void tEditorControl::UserMessage6(TLMessage &) {}
void tEditorControl::UserMessage7(TLMessage &) {}
void tEditorControl::UserMessage8(TLMessage &) {}
void tEditorControl::UserMessage9(TLMessage &) {}

void tEditorControl::DispatchUserMessage(TLMessage &msg)
{
    // The message number is taken relative to WM_USER: for example, WM_USER + 3 goes to
    // UserMessage3.
    switch (msg.Msg - WM_USER) {
    case 0: UserMessage0(msg); break;
    case 1: UserMessage1(msg); break;
    case 2: UserMessage2(msg); break;
    case 3: UserMessage3(msg); break;
    case 4: UserMessage4(msg); break;
    case 5: UserMessage5(msg); break;
    case 6: UserMessage6(msg); break;
    case 7: UserMessage7(msg); break;
    case 8: UserMessage8(msg); break;
    case 9: UserMessage9(msg); break;
    default: break;
    }
}

TWindowState tEditorControl::GetWindowState() const
{
    if (!Form)
        return wsNormal;
    const Qt::WindowStates s = Form->windowState();
    // The checks go in order, so a window flagged both minimized and maximized reports
    // wsMinimized.
    if (s & Qt::WindowMinimized)
        return wsMinimized;
    if (s & Qt::WindowFullScreen)
        return wsFullScreen;
    if (s & Qt::WindowMaximized)
        return wsMaximized;
    return wsNormal;
}

void tEditorControl::SetWindowState(TWindowState state)
{
    if (!Form)
        return;
    switch (state) {
    // setWindowState replaces all the flags; wsNormal, and any value not listed, clears them.
    case wsMinimized: Form->setWindowState(Qt::WindowMinimized); break;
    case wsMaximized: Form->setWindowState(Qt::WindowMaximized); break;
    case wsFullScreen: Form->setWindowState(Qt::WindowFullScreen); break;
    default: Form->setWindowState(Qt::WindowNoState); break;
    }
}

QMenuBar *tEditorControl::GetMenu() const
{
    return Form ? Form->Menu() : nullptr;
}

void tEditorControl::SetMenu(QMenuBar *menu)
{
    if (Form)
        Form->SetMenu(menu);
}

QString tEditorControl::GetCaption() const
{
    return Form ? Form->windowTitle() : QString();
}

void tEditorControl::SetCaption(const QString &caption)
{
    // CaptionChanging is true only while setWindowTitle runs, and it is set even when there is no
    // form.
    CaptionChanging = true;
    if (Form)
        Form->setWindowTitle(caption);
    CaptionChanging = false;
}

bool tEditorControl::GetMainEditor() const
{
    return Form && Form == applicationMainForm();
}

bool tEditorControl::GetHasFocus() const
{
    // The control or its host form having focus counts as focus.
    return hasFocus() || (Form && Form->hasFocus());
}

void tEditorControl::CreateMenuItem(QMenu *parent, QAction *&item, const std::string &caption)
{
    item = nullptr;
    if (!parent)
        return;
    // The caption is converted from code page 1252 to UTF-8 for Qt.
    item = parent->addAction(QString::fromStdString(CP1252ToUTF8Short(caption)));
    QAction *created = item;
    // The lambda captures the new action rather than the item reference, which the caller may
    // later change; the connection ends when this control is destroyed.
    connect(created, &QAction::triggered, this, [this, created] { MenuItemClick(created); });
}

// ---------------------------------------------------------------- free helpers

void SetFocusTo(QWidget *control)
{
    // Own controls go through SetFocus so editor overrides run; a null control is ignored.
    if (auto *own = qobject_cast<tSibylControl *>(control))
        own->SetFocus();
    else if (control)
        control->setFocus();
}

bool IsFocused(const QWidget *control)
{
    return control && control->hasFocus();
}

int FlipY(const QWidget *control, int y)
{
    // A null control leaves y unchanged.
    return control ? control->height() - y : y;
}
