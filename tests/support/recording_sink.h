// A stand-in for a document window: it records every message that reaches it,
// posted or sent, in the order they arrive, and can answer them as an editor
// would. Posted ones arrive only when the event loop runs, sent ones at once.
#pragma once

#include "frame/sibyl_form.h"
#include "frame/window_messages.h"

#include <QWidget>

#include <functional>
#include <ostream>
#include <vector>

struct RecordedMessage {
    int msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool operator==(const RecordedMessage &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const RecordedMessage &m)
    {
        return out << "(" << m.msg << ", " << m.wParam << ", " << m.lParam << ")";
    }
};

class RecordingSink : public QWidget {
public:
    RecordingSink() { handleOfWindow(this); }

    HWND Handle() { return handleOfWindow(this); }

    std::vector<RecordedMessage> messages;
    // Runs on every message after it was recorded; its result goes back to
    // the sender of a sent one.
    std::function<LRESULT(const TLMessage &)> answer;
    // The editor's held updates as the undo slider's commands leave them:
    // 110 holds one more, 111 lets one go.
    int updateCount = 0;

    // The codes of the editor commands (1028) received, in order.
    std::vector<intptr_t> commands() const
    {
        std::vector<intptr_t> codes;
        for (const RecordedMessage &m : messages)
            if (m.msg == WM_USER + 4)
                codes.push_back(m.wParam);
        return codes;
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != WindowMessageEvent::eventType())
            return QWidget::event(e);
        TLMessage &m = static_cast<WindowMessageEvent *>(e)->message;
        messages.push_back({m.Msg, m.WParam, m.LParam});
        if (m.Msg == WM_USER + 4 && m.WParam == 110)
            ++updateCount;
        if (m.Msg == WM_USER + 4 && m.WParam == 111)
            --updateCount;
        if (answer)
            m.Result = answer(m);
        return true;
    }
};

// The sink as the application's main window while it lives.
class MainSink : public RecordingSink {
public:
    MainSink() : previous_(applicationMainForm()) { setApplicationMainForm(this); }
    ~MainSink() override { setApplicationMainForm(previous_); }

private:
    QWidget *previous_;
};
