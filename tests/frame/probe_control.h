// A control that logs every hook it receives, for tests driven by real Qt events.
#pragma once

#include "frame/editor_control.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Records each hook it receives as one line of text in log, so a test can compare the whole hook
// sequence with a single QStringList; the counters and canClose cover hooks that need counting or
// a chosen answer.
class ProbeControl : public tEditorControl {
public:
    using tEditorControl::tEditorControl;

    // Tests clear it just before the action they check, so only that action's hooks are compared.
    QStringList log;
    int initCount = 0;
    int setupShowCount = 0;
    // Returned by CanCloseWindow, so a test can choose the answer the control gives.
    bool canClose = true;

    void Init() override
    {
        // The base Init still runs; the probe only adds the count.
        tEditorControl::Init();
        ++initCount;
    }
    void SetupShow() override { ++setupShowCount; log << "SetupShow"; }
    void CharTyped(char &ch, uint8_t) override
    {
        // Going through unsigned char keeps bytes above 127 positive in the log, so 0xFC logs as
        // "char 252" rather than a negative number.
        log << QString("char %1").arg(int(static_cast<unsigned char>(ch)));
    }
    void KeyPressed(TCommandCode &code, uint8_t) override { log << QString("key %1").arg(code); }
    void ModifierKeyReleased(uint16_t key) override { log << QString("released %1").arg(key); }
    void MouseDblClick(TMouseButton b, TShiftState, int x, int y) override
    {
        log << QString("dblclick %1 %2 %3").arg(int(b)).arg(x).arg(y);
    }
    void MouseDownChanged(bool down) override { log << QString("mouse %1").arg(down ? "down" : "up"); }
    void ScrollBarMoved(TScrollBar *bar, TScrollCode code, int &pos) override
    {
        // The bar's object name ("RightScrollbar" or "BottomScrollbar") tells the tests which bar
        // moved.
        log << QString("scroll %1 %2 %3").arg(bar->objectName()).arg(int(code)).arg(pos);
    }
    void SetFocus() override
    {
        log << "SetFocus";
        // Logged first, then passed to the base request, so the control's own focus handling still
        // runs.
        tEditorControl::SetFocus();
    }
    bool DoMouseWheel(TShiftState, int delta, QPoint) override
    {
        log << QString("wheel %1").arg(delta);
        return true;
    }
    void FileDropped(const QString &name) override { log << "dropped " + name; }
    bool CanCloseWindow() override { log << "canclose"; return canClose; }
    void UserMessage0(TLMessage &m) override { logMessage(0, m); }
    void UserMessage1(TLMessage &m) override { logMessage(1, m); }
    void UserMessage2(TLMessage &m) override { logMessage(2, m); }
    void UserMessage3(TLMessage &m) override { logMessage(3, m); }
    void UserMessage4(TLMessage &m) override { logMessage(4, m); }
    void UserMessage5(TLMessage &m) override { logMessage(5, m); }
    void UserMessage6(TLMessage &m) override { logMessage(6, m); }
    void UserMessage7(TLMessage &m) override { logMessage(7, m); }
    void UserMessage8(TLMessage &m) override { logMessage(8, m); }
    void UserMessage9(TLMessage &m) override { logMessage(9, m); }

private:
    void logMessage(int n, TLMessage &m)
    {
        log << QString("user%1 %2 %3 %4").arg(n).arg(m.Msg).arg(m.WParam).arg(m.LParam);
        // Result 100 + n shows which of the ten user hooks answered: UserMessage3 leaves 103.
        m.Result = 100 + n;
    }
};

// Readable failure output for logged hook lists.
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << "{" << list.join(" | ").toStdString() << "}";
}
