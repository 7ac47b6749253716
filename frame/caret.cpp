#include "frame/caret.h"

#include "frame/input_activity.h"

namespace {

// With no input for this long the caret stops blinking, drawn, until the next
// key, mouse or window event, as desktop text fields do: a window left alone
// then costs no CPU.
constexpr int RestAfterMilliseconds = 10000;

} // namespace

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
    if (!Timer || Timer->Interval() <= 0)
        return;
    const int interval = Timer->Interval();
    const bool quiet = QuietForTicks(Timer, (RestAfterMilliseconds + interval - 1) / interval);
    if (quiet && Phase)
        RestUntilInput(Timer);
}
