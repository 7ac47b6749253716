#include "dialogs/undo_slider.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "document/partner_commands.h"

TForm8::TForm8(QWidget *owner) : TToolForm(owner) {}

void TForm8::Init()
{
    TToolForm::Init();
    setObjectName("Form8");
    // No border icons (a window manager may still offer a close; it ends
    // the dialog like OK).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ScrollBar1 = Named(new QScrollBar(Qt::Vertical, this), "ScrollBar1");
    // Qt's scroll bars never take the focus by themselves: without it there
    // is no focus-out, and the keys could not move it.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    ScrollBar1->setMinimumHeight(300);
    // No page: the thumb stays small whatever the count, and the page keys
    // or a click beside the thumb move one step, as the arrows do.
    ScrollBar1->setPageStep(0);
    connect(ScrollBar1, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd)
            ScrollBar1->setSliderPosition(ScrollBar1->sliderPosition() + 1);
        else if (action == QAbstractSlider::SliderPageStepSub)
            ScrollBar1->setSliderPosition(ScrollBar1->sliderPosition() - 1);
    });
    ScrollBar1->installEventFilter(this);
    Label1 = Named(new QLabel(this), "Label1");
    Label2 = Named(new QLabel(this), "Label2");
    Button1 = Button("Button1");
    Button1->setDefault(true);

    auto *column = new QVBoxLayout(this);
    column->addWidget(Label2, 0, Qt::AlignHCenter);
    column->addWidget(ScrollBar1, 1, Qt::AlignHCenter);
    column->addWidget(Label1, 0, Qt::AlignHCenter);
    column->addWidget(Button1);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm8::ScrollBar1OnChange);
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrOK); });
}

void TForm8::SetUndoCount(int32_t Count)
{
    UndoCount = Count;
    StartModalShowing();
}

void TForm8::ApplyLanguage()
{
    setWindowTitle(QStringLiteral("Undo"));
    Button1->setText(QStringLiteral("OK"));
}

void TForm8::SetupShowing()
{
    // The last position first and no signal: a stale position would undo
    // steps before the user touched anything.
    lastPosition_ = UndoCount;
    {
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setRange(0, UndoCount);
        ScrollBar1->setValue(UndoCount);
    }
    Label1->setText(QString::number(UndoCount));
    Label2->setText(QStringLiteral("max%1").arg(UndoCount));
    leftSlider_ = false;
}

QWidget *TForm8::MainField()
{
    return ScrollBar1;
}

void TForm8::ScrollBar1OnChange(int position)
{
    if (!slideOpen_ && !leftSlider_) {
        slideOpen_ = true;
        SendCommand(pcSliderStart);
    }
    leftSlider_ = false;
    const int delta = position - lastPosition_;
    lastPosition_ = position;
    SendCommand(pcUndoRedo, delta + 10000);
    Label1->setText(QString::number(position));
}

void TForm8::ScrollBar1OnExit()
{
    endSlide();
    leftSlider_ = true;
}

void TForm8::endSlide()
{
    if (!slideOpen_)
        return;
    slideOpen_ = false;
    SendCommand(pcSliderEnd);
}

bool TForm8::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ScrollBar1 && e->type() == QEvent::FocusOut)
        ScrollBar1OnExit();
    return TToolForm::eventFilter(watched, e);
}

void TForm8::ClosingSteps()
{
    // OK, Enter, Esc or the close box: the slide ends whichever it was.
    endSlide();
}
