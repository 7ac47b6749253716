/*
 * Creates standard Qt controls inside a parent and positions every control from the bottom of the
 * parent's client area instead of its top. Each Insert function builds its widget, sets its text
 * and focus options, and then hands it to placed. placed runs PlaceControl, which turns bottom and
 * height into a top and calls PlaceControlTopDown. PlaceControlTopDown adds the client origin that
 * ClientRectOf finds for group boxes. SetBottom moves an existing control the same way and keeps
 * its left, width and height.
 */
#include "frame/control_factories.h"

#include "frame/beep.h"
#include "frame/caption_text.h"
#include "frame/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

int screenHeight()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // This is the primary screen's full geometry, not its available area. It gives 768 when Qt
    // reports no primary screen, so windows still get a base to measure from.
    return screen ? screen->geometry().height() : 768;
}

// Controls are visible from birth, also when made while their form is being
// shown (Qt shows only the children that exist when the parent appears).
template <class T> T *placed(T *control, int left, int bottom, int width, int height)
{
    PlaceControl(control, left, bottom, width, height);
    control->show();
    return control;
}

} // namespace

QRect ClientRectOf(const QWidget *parent)
{
    if (auto *group = qobject_cast<const QGroupBox *>(parent)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame;
        // A title adds the label to the subcontrols, so the contents rect starts below the title;
        // without one, only the frame is taken off.
        if (!group->title().isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxContents, group);
    }
    // Any other widget's client area is its whole rect, starting at 0,0.
    return parent->rect();
}

void PlaceControlTopDown(QWidget *control, int left, int top, int width, int height)
{
    QPoint origin;
    // A window's geometry is in screen coordinates, so only a child gets the client origin added.
    // For example, a group box whose contents start at (8,20), with left 5 and top 10, puts the
    // control at (13,30).
    if (QWidget *parent = control->parentWidget(); parent && !control->isWindow())
        origin = ClientRectOf(parent).topLeft();
    control->setGeometry(origin.x() + left, origin.y() + top, width, height);
}

void SetBottom(QWidget *control, int bottom)
{
    QWidget *parent = control->isWindow() ? nullptr : control->parentWidget();
    // For example, a client height of 200, a control 20 high and bottom 0 give top 180.
    const int base = parent ? ClientRectOf(parent).height() : screenHeight();
    const int top = base - bottom - control->height();
    if (parent)
        PlaceControlTopDown(control, control->x() - ClientRectOf(parent).x(), top, control->width(),
                            control->height());
    else
        control->move(control->x(), top);
}

void PlaceControl(QWidget *control, int left, int bottom, int width, int height)
{
    if (control->isWindow()) {
        // A window is measured against the screen height and ignores any parent.
        control->setGeometry(left, screenHeight() - bottom - height, width, height);
        return;
    }
    QWidget *parent = control->parentWidget();
    if (!parent) {
        BeepTone(100, 50);
        return;
    }
    // For example, a client height of 120 with bottom 8 and height 24 gives a top of 88 within the
    // client area.
    PlaceControlTopDown(control, left, ClientRectOf(parent).height() - bottom - height, width, height);
}

QLabel *InsertLabel(QWidget *parent, int left, int bottom, int width, int height, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    // With plain text, the caption is shown as written and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return placed(label, left, bottom, width, height);
}

QGroupBox *InsertGroupBox(QWidget *parent, int left, int bottom, int width, int height,
                          const QString &caption)
{
    return placed(new QGroupBox(caption, parent), left, bottom, width, height);
}

TRadioGroup *InsertRadioGroup(QWidget *parent, int left, int bottom, int width, int height,
                              const QString &caption)
{
    auto *group = new TRadioGroup(parent);
    group->setTitle(caption);
    return placed(group, left, bottom, width, height);
}

QComboBox *InsertComboBox(QWidget *parent, int left, int bottom, int width, int height, int style)
{
    auto *combo = new QComboBox(parent);
    // Only csDropDown gets an editable line; any other style value gives a fixed list.
    combo->setEditable(style == csDropDown);
    if (combo->isEditable())
        combo->setInsertPolicy(QComboBox::NoInsert);
    return placed(combo, left, bottom, width, height);
}

QCheckBox *InsertCheckBox(QWidget *parent, int left, int bottom, int width, int height,
                          const QString &caption, const std::string &hint)
{
    auto *box = new QCheckBox(caption, parent);
    // StrongFocus lets the box take focus both by Tab and by click.
    box->setFocusPolicy(Qt::StrongFocus);
    SetHintText(box, hint);
    return placed(box, left, bottom, width, height);
}

TBitBtn *InsertBitBtn(QWidget *parent, int left, int bottom, int width, int height, TBitBtnKind kind,
                      const QString &caption, const std::string &hint)
{
    auto *button = new TBitBtn(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    SetHintText(button, hint);
    button->SetKind(kind);
    // setText runs after SetKind, so it replaces any caption the kind set.
    button->setText(caption);
    return placed(button, left, bottom, width, height);
}
