// A scroll bar with the range rules the editor classes expect: Max is the last
// position of the whole range including the visible page, so the highest
// position the slider reaches is Max - PageSize + 1.
#pragma once

#include <QScrollBar>
#include <functional>

// Why a scroll event happened.
enum TScrollCode : int {
    scLineUp = 0, scLineDown = 1, scPageUp = 2, scPageDown = 3,
    scPosition = 4, scTrack = 5, scTop = 6, scBottom = 7, scEndScroll = 8,
};

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int PageSize() const { return page_; }
    int Position() const { return value(); }
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return largeChange_; }

    void SetMin(int value);
    void SetMax(int value);
    void SetPageSize(int value);
    void SetPosition(int value);
    void SetSmallChange(int value) { setSingleStep(value); }
    void SetLargeChange(int value) { largeChange_ = value; }

    // The highest position the slider can take.
    int TopPosition() const { return maximum(); }

    // Called for every user scroll with its code; the handler may change the
    // position, which the bar then takes.
    std::function<void(TScrollBar *, TScrollCode, int &)> OnScroll;
    // Called whenever the position changed, by the user or the program.
    std::function<void(TScrollBar *)> OnChange;

private:
    void applyRange();
    void onAction(int action);
    void onReleased();
    int min_ = 0;
    int max_ = 100;
    int page_ = 0;
    int largeChange_ = 1;
};
