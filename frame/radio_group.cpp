/*
 * Keeps radio buttons in a QButtonGroup whose ids are their positions, so the group's checked id
 * serves directly as the item index. SetItems rebuilds the buttons and the layout, and
 * SetItemIndex can also clear the check, which the exclusive group otherwise refuses.
 */
#include "frame/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(8, 2, 8, 2);
    layout_->setSpacing(0);
    // idClicked passes the button id, which equals the button's position, so clicked reports the
    // item index.
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

void TRadioGroup::SetItems(const QStringList &items)
{
    for (QAbstractButton *button : group_->buttons()) {
        group_->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout_->addWidget(button);
    }
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (QAbstractButton *button : group_->buttons())
        items << button->text();
    return items;
}

int TRadioGroup::Count() const
{
    return int(group_->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton *button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button checked, so exclusivity is lifted while every
    // button is unchecked, which leaves checkedId at -1.
    group_->setExclusive(false);
    for (QAbstractButton *button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton *TRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton *>(group_->button(index));
}
