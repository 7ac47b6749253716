#include "frame/caret.h"

#include "frame/input_activity.h"

TCaret::TCaret(QWidget *owner) : Owner(owner), Timer(new TTimer(owner))
{
    Timer->SetInterval(600);
    Timer->OnTimer = [this](TTimer *) { Blink(); };
    Created = false;
    Phase = false;
    Timer->SetEnabled(true);
}

TCaret::~TCaret()
{
    // The timer belongs to the owner control but must not tick into a dead caret.
    delete Timer;
}

bool TCaret::ownerHasWindow() const
{
    // A native window exists once the control was shown; asking for winId() would force one.
    return Owner && Owner->testAttribute(Qt::WA_WState_Created);
}

void TCaret::draw()
{
    if (OnDraw)
        OnDraw(this);
}

void TCaret::erase()
{
    if (OnErase)
        OnErase(this);
}

void TCaret::SetPos(int x, int y)
{
    Hide();
    X = x;
    Y = y;
    Show();
}

void TCaret::SetSize(int width, int height)
{
    Width = width;
    Height = height;
    Created = true;
}

void TCaret::Show()
{
    if (!ownerHasWindow())
        return;
    Timer->SetEnabled(true);
    draw();
}

void TCaret::Hide()
{
    if (!ownerHasWindow())
        return;
    Timer->SetEnabled(false);
    erase();
}

void TCaret::Remove()
{
    Hide();
    Created = false;
}

void TCaret::SetBlinkTime(int milliseconds)
{
    if (Timer)
        Timer->SetInterval(milliseconds);
    BlinkTime = milliseconds;
}

void TCaret::Blink()
{
    Phase = !Phase;
    if (Created) {
        if (Phase)
            draw();
        else
            erase();
    }
    const uint64_t activity = InputActivityCount();
    QuietMilliseconds = activity == LastActivity ? QuietMilliseconds + (Timer ? Timer->Interval() : 0) : 0;
    LastActivity = activity;
    if (Phase && Timer && QuietMilliseconds >= RestAfterMilliseconds) {
        QuietMilliseconds = 0;
        Timer->Rest();
    }
}
