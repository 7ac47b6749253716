// Window messages: user messages posted or sent to a window by its integer handle.
// Handles are small integers so that they fit in a message value; they live in
// an in-process registry only, so nothing outside the program can post them.
#pragma once

#include <QEvent>
#include <cstdint>

class QWidget;

using HWND = int;        // 0 is no window
using WPARAM = intptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

constexpr int WM_USER = 1024;   // the first user message number
constexpr int umRedraw = WM_USER; // the first of the ten user messages 1024..1033
constexpr int kUserMessageCount = 10;

// One message: its number, two values and the handler's result.
struct TLMessage {
    int Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// The Qt event that carries a message to a window.
class WindowMessageEvent : public QEvent {
public:
    static QEvent::Type eventType();
    explicit WindowMessageEvent(const TLMessage &message);
    TLMessage message;
};

// Queues the message for the window and returns at once; dropped when the
// window no longer exists (now or by the time the event loop delivers it).
void PostMsg(HWND window, int msg, WPARAM wParam, LPARAM lParam);
// Delivers the message and returns the handler's result after it ran;
// 0 when the window does not exist.
LRESULT SendMsg(HWND window, int msg, WPARAM wParam, LPARAM lParam);

// The handle of a window, registered on first request; 0 for nullptr.
HWND handleOfWindow(QWidget *window);
// The live window of a handle, or nullptr once it was destroyed.
QWidget *windowFromHandle(HWND handle);
