// The three control classes every editor derives from. The editor classes work
// through the hooks below (set-up, first show, typed character, key code,
// paint, double click, scroll bars, mouse button state, dropped file, close
// query, menu clicks and ten user messages). TEditor handles eight of Qt's
// events itself, because the hooks carry too little for them: the key press
// (to tell a key that ran a command from the text Qt sends with it), resize
// (the rows and columns of the window), focus in and out (the caret and the
// active view), the wheel (scroll steps with remainders) and drag enter, move
// and drop (the block dragged between views, and dropped files with the
// keyboard's shift state). Each of them ends in the editor's own operations,
// so the commands behind them are the same as the hooks'.
//
// Create controls through makeComponent<T>(owner) (frame/component.h): C++ cannot
// reach an override from a constructor, so the Init chain runs once the object is whole.
#pragma once

#include "frame/component.h"
#include "frame/key_codes.h"
#include "frame/scroll_bar.h"
#include "frame/window_messages.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QPainter;
class tEditorForm;

// Two spare values a control keeps for its own message traffic.
struct TLastMsg {
    int32_t Value1 = 0;
    int32_t Value2 = 0;
};

enum TWindowState : int { wsNormal = 0, wsMinimized = 1, wsMaximized = 2, wsFullScreen = 3 };

// A custom-drawn control: Qt's events become the hooks.
class tSibylControl : public QWidget {
    Q_OBJECT
public:
    // The owner contains the control (Qt parent) and frees it with itself.
    explicit tSibylControl(QWidget *owner = nullptr);
    ~tSibylControl() override;

    // Runs the Init chain once; makeComponent calls it right after construction.
    void Construct();

    int MouseX = 0;           // last mouse move, client coordinates
    int MouseY = 0;
    TShiftState LastShift = 0; // shift state of the last key-down
    std::unique_ptr<TLastMsg> LastMsg;
    bool KeyCodeSent = false; // a key-down delivered a key code
    bool FirstShown = false;  // SetupShow has run

    // Set-up and first show.
    virtual void DoSetupShow();
    virtual void FreeLastMsg();
    // Gives the focus away; with notify, FocusLost is called afterwards.
    virtual void RemoveFocus(bool notify);
    virtual void SetupShow();
    virtual void Init();

    // Input hooks. The character is code page 1252; the repeat count is always 1.
    virtual void CharTyped(char &Ch, uint8_t RepeatCount);
    // A change to the code is ignored by the caller.
    virtual void KeyPressed(TCommandCode &KeyCode, uint8_t RepeatCount);
    // A Shift, Ctrl or Alt key (its virtual key) was let go.
    virtual void ModifierKeyReleased(uint16_t Key);
    virtual void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void FocusLost();
    // Paint hook; rect is the area to repaint, top-down. Canvas() is valid inside.
    virtual void PaintRequest(const QRect &rect);
    // The pen colour, which is also the font colour of text drawn on the canvas.
    virtual void SetPenColor(const QColor &color);
    virtual QColor GetPenColor() const;

    // Shows the control and runs its first-show set-up once.
    void Show();
    // The program's focus request; editors extend it (caret, swallowed requests).
    virtual void SetFocus();
    // Mouse wheel: delta in eighths of a degree, 120 per notch, positive away
    // from the user; finer steps (touchpads) are gathered into whole notches.
    // True when handled.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, QPoint MousePos);

    // Canvas: the painter while painting (nullptr otherwise) and the state kept
    // between paints, so metrics work at any time.
    QPainter *Canvas() const { return painter_; }
    QFont CanvasFont() const { return canvasFont_; }
    void SetCanvasFont(const QFont &font);
    QColor BrushColor() const { return brushColor_; }

    // Width of "X" in the canvas font.
    int CharWidth() const;
    int FlipY(int y) const;
    // Fills the rectangle (inside a paint) and makes the colour the brush colour.
    void FillRectColor(const QRect &rect, const QColor &color);
    // The client rectangle with top = client height and bottom = 0.
    void GetFlippedClipRect(QRect &rect) const;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    // Adds Delta to Remainder and takes out the whole wheel steps (120 each)
    // it then holds, signed; the rest waits for the next event, so that a
    // touchpad's small steps add up.
    static int TakeWholeWheelSteps(int &Remainder, int Delta);

    // Mouse steps the scroll control extends.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DblClick();
    // Key-down (one key code) and typed text (characters), as Qt delivers them.
    virtual void KeyDown(uint16_t key, TShiftState shift);
    virtual void UTF8KeyPress(const QByteArray &utf8);

private:
    QPainter *painter_ = nullptr;
    QFont canvasFont_;
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
    bool constructed_ = false;
    int wheelRemainder_ = 0;
};

// A control with its own two scroll bars, right and bottom.
class tSibylScrollControl : public tSibylControl {
    Q_OBJECT
public:
    explicit tSibylScrollControl(QWidget *owner = nullptr);

    int ScrollBarsMode = 0; // 0 none, 1 bottom only, 2 right only, 3 both
    TScrollBar *RightScrollBar = nullptr;
    TScrollBar *BottomScrollBar = nullptr;
    bool MouseIsDown = false;

    void Init() override;

    // Scroll event of either bar; the handler may change the position.
    virtual void ScrollBarMoved(TScrollBar *Sender, TScrollCode ScrollCode, int &ScrollPos);
    // A mouse button went down (true) or came up (false).
    virtual void MouseDownChanged(bool Down);

    // Shows and hides the bars by mode (any other value hides both) and stores it.
    void SetScrollBars(int mode);
    int VScrollBarWidth() const;
    void SetScrollRange(TScrollBar *bar, int min, int max, int pageSize);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void layoutScrollBars();
};

// The control a document window hosts: the direct base of the editor.
class tEditorControl : public tSibylScrollControl {
    Q_OBJECT
public:
    explicit tEditorControl(QWidget *owner = nullptr);

    tEditorForm *Form = nullptr; // host window, or nullptr
    bool CaptionChanging = false;

    void Init() override;

    // Host window hooks.
    virtual void ActivateWindow();
    virtual void FocusWindow();
    virtual void MenuItemClick(QAction *Sender);
    virtual void FileDropped(const QString &FileName);
    virtual void CloseWindow();
    virtual bool CanCloseWindow();

    // User messages 1024..1033.
    virtual void UserMessage0(TLMessage &Msg);
    virtual void UserMessage1(TLMessage &Msg);
    virtual void UserMessage2(TLMessage &Msg);
    virtual void UserMessage3(TLMessage &Msg);
    virtual void UserMessage4(TLMessage &Msg);
    virtual void UserMessage5(TLMessage &Msg);
    virtual void UserMessage6(TLMessage &Msg);
    virtual void UserMessage7(TLMessage &Msg);
    virtual void UserMessage8(TLMessage &Msg);
    virtual void UserMessage9(TLMessage &Msg);
    // Calls UserMessage<n> for message 1024 + n; other numbers reach nothing.
    void DispatchUserMessage(TLMessage &msg);

    // Properties of the host window (no host: reads give 0/nullptr/empty/false,
    // writes do nothing).
    TWindowState GetWindowState() const;
    void SetWindowState(TWindowState state);
    QMenuBar *GetMenu() const;
    // Makes the bar the window's menu; the previous bar is neither freed nor changed.
    void SetMenu(QMenuBar *menu);
    QString GetCaption() const;
    void SetCaption(const QString &caption);
    bool GetMainEditor() const; // the host is the application's main window
    bool GetHasFocus() const;

    // Creates an item (caption in code page 1252) at the end of the parent menu;
    // its click reaches MenuItemClick with the item as sender.
    void CreateMenuItem(QMenu *parent, QAction *&item, const std::string &caption);
};

// Focus helpers that work on any widget.
void SetFocusTo(QWidget *control);
bool IsFocused(const QWidget *control);
// Client height minus y: turns a bottom-up coordinate into a top-down one and back.
int FlipY(const QWidget *control, int y);
