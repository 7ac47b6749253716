// A caret its owner draws: the caret only keeps place, size and blink phase and
// asks the owner to draw or erase it.
#pragma once

#include "frame/sibyl_timer.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class TCaret {
public:
    // Creates the 600 ms blink timer (owned by the owner control) and starts it.
    explicit TCaret(QWidget *owner);
    virtual ~TCaret();
    TCaret(const TCaret &) = delete;
    TCaret &operator=(const TCaret &) = delete;

    // Both go null when the owner is freed first, so a caret that outlives
    // its control neither frees the timer twice nor draws on a dead widget.
    QPointer<QWidget> Owner;
    QPointer<TTimer> Timer;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Created = false; // a size was set and the caret not removed since
    int BlinkTime = 0;    // last interval given to SetBlinkTime
    bool Phase = false;   // true: drawn

    std::function<void(TCaret *)> OnDraw;
    std::function<void(TCaret *)> OnErase;

    void SetPos(int x, int y);
    void SetSize(int width, int height);
    void Show();
    void Hide();
    void Remove();
    void SetBlinkTime(int milliseconds);
    // One blink tick.
    void Blink();

private:
    bool ownerHasWindow() const;
    void draw();
    void erase();
};
