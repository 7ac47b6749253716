#include "frame/scroll_bar.h"

#include <algorithm>

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    applyRange();
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::onAction);
    connect(this, &QAbstractSlider::sliderReleased, this, &TScrollBar::onReleased);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TScrollBar::SetMin(int value)
{
    min_ = value;
    applyRange();
}

void TScrollBar::SetMax(int value)
{
    max_ = value;
    applyRange();
}

void TScrollBar::SetPageSize(int value)
{
    page_ = std::max(value, 0);
    applyRange();
}

void TScrollBar::SetPosition(int value)
{
    setValue(value);
}

void TScrollBar::applyRange()
{
    // Qt's range excludes the page: its maximum is the top position.
    const int top = std::max(min_, max_ - std::max(page_ - 1, 0));
    // Qt repaints the bar on every call, changed or not: an editor that sets
    // the same range at each key or caret blink would keep repainting it.
    if (minimum() != min_ || maximum() != top)
        setRange(min_, top);
    if (pageStep() != page_)
        setPageStep(page_);
}

void TScrollBar::onAction(int action)
{
    // By now Qt has moved the slider position for the action but not yet the value;
    // whatever position the handler leaves is the one the bar takes.
    TScrollCode code;
    int pos = sliderPosition();
    switch (action) {
    case SliderSingleStepSub: code = scLineUp; break;
    case SliderSingleStepAdd: code = scLineDown; break;
    case SliderPageStepSub: code = scPageUp; pos = std::max(minimum(), value() - largeChange_); break;
    case SliderPageStepAdd: code = scPageDown; pos = std::min(maximum(), value() + largeChange_); break;
    case SliderToMinimum: code = scTop; break;
    case SliderToMaximum: code = scBottom; break;
    case SliderMove: code = scTrack; break;
    default: return;
    }
    if (OnScroll)
        OnScroll(this, code, pos);
    setSliderPosition(pos);
}

void TScrollBar::onReleased()
{
    int pos = sliderPosition();
    if (OnScroll)
        OnScroll(this, scPosition, pos);
    if (OnScroll)
        OnScroll(this, scEndScroll, pos);
    setValue(pos);
}
