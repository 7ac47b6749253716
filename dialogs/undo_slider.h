// TForm8: the undo slider (modal). Moving the slider towards 0 undoes as
// many steps as it moved, back towards the count redoes them. A slide holds
// the editor's painting back (110) until it ends (111); whatever closes the
// window ends an open slide, so the editor always paints again.
#pragma once

#include "dialogs/tool_form.h"

class QLabel;
class QPushButton;
class QScrollBar;

class TForm8 : public TToolForm, public TUndoSliderWindow {
    Q_OBJECT
public:
    explicit TForm8(QWidget *owner = nullptr);

    void Init() override;

    // The number of undo records; the launcher's hand-over before a showing.
    void SetUndoCount(int32_t Count) override;
    int32_t UndoCount = 0;

    QScrollBar *ScrollBar1 = nullptr;
    QLabel *Label1 = nullptr; // the position
    QLabel *Label2 = nullptr; // "max" and the count
    QPushButton *Button1 = nullptr;

    // A slide was begun (110 sent) and not yet ended.
    bool SlideOpen() const { return slideOpen_; }

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void ScrollBar1OnChange(int position);
    void ScrollBar1OnExit();
    void endSlide();
    int lastPosition_ = 0;
    bool leftSlider_ = false;
    bool slideOpen_ = false;
};
