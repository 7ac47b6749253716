#include "dialogs/condition_window.h"

#include "frame/codepages.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int ecConditionsChanged = 126;
constexpr int kListedNames = 30;
} // namespace

TForm12::TForm12(QWidget *owner) : TToolForm(owner) {}

void TForm12::Init()
{
    TToolForm::Init();
    setObjectName("Form12");
    resize(242, 211);
    CheckListBox1 = Named(new QListWidget(this), "CheckListBox1");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->addWidget(CheckListBox1);
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TForm12::CheckListBox1OnStateChanged);
}

void TForm12::ApplyLanguage()
{
    setWindowTitle(Lang("If-Bedingungen setzen", "choosing if conditions"));
}

void TForm12::SetupShowing()
{
    PostCommand(ecConditionsChanged);
}

QWidget *TForm12::MainField()
{
    return CheckListBox1;
}

void TForm12::ClearList()
{
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
}

void TForm12::FillList(const tWoerterListeIf &Met)
{
    const QSignalBlocker quiet(CheckListBox1);
    for (int i = 0; i < kListedNames && i < int(Met.size()); ++i) {
        const std::string &name = Met[size_t(i)];
        if (name.empty())
            continue;
        auto *item = new QListWidgetItem(toQString(name, false), CheckListBox1);
        // The bytes as met, so that a checked name is exactly the one the
        // engine compares with.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A name set earlier shows as set: a click elsewhere must not drop it.
        item->setCheckState(FindCondition(name, ConditionVars) ? Qt::Checked : Qt::Unchecked);
    }
    if (CheckListBox1->count() > 0 && !CheckListBox1->currentItem())
        CheckListBox1->setCurrentRow(0);
}

void TForm12::SetHint(const QString &Hint)
{
    CheckListBox1->setToolTip(Hint);
}

void TForm12::CheckListBox1OnStateChanged()
{
    for (std::string &entry : ConditionVars)
        entry.clear();
    size_t next = 0;
    for (int i = 0; i < CheckListBox1->count() && i < kListedNames; ++i) {
        const QListWidgetItem *item = CheckListBox1->item(i);
        if (item->checkState() == Qt::Checked && next < ConditionVars.size())
            ConditionVars[next++] = item->data(Qt::UserRole).toByteArray().toStdString();
    }
    PostCommand(ecConditionsChanged);
}

void TForm12::ClosingSteps()
{
    ConditionNamesMet.reset();
    PostCommand(ecConditionsChanged);
}
