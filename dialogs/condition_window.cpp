/*
 * Builds the condition chooser as one check list filling the form and turns every check change
 * into a fresh ConditionVars list followed by a pcConditionsChanged post. Showing the form posts
 * the same command, and closing resets ConditionNamesMet before posting it.
 */
#include "dialogs/condition_window.h"

#include "document/partner_commands.h"
#include "frame/codepages_qt.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Only the first 30 rows are read when collecting checked names; checks on later rows are ignored.
constexpr int kListedNames = 30;

std::string nameOf(const QListWidgetItem &item)
{
    // A valid user-data entry wins over the item text.
    const QVariant bytes = item.data(Qt::UserRole);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : fromQString(item.text(), false);
}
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
    PostCommand(pcConditionsChanged);
}

QWidget *TForm12::MainField()
{
    return CheckListBox1;
}

void TForm12::CheckListBox1OnStateChanged()
{
    // Every slot is cleared first so no name from an earlier pass remains; checked names then fill
    // the slots from 0 in list order and stop once ConditionVars is full, e.g. three checked rows
    // with two slots keep the first two.
    for (std::string &entry : ConditionVars)
        entry.clear();
    size_t next = 0;
    for (int i = 0; i < CheckListBox1->count() && i < kListedNames; ++i) {
        const QListWidgetItem *item = CheckListBox1->item(i);
        if (item->checkState() == Qt::Checked && next < ConditionVars.size())
            ConditionVars[next++] = nameOf(*item);
    }
    PostCommand(pcConditionsChanged);
}

void TForm12::ClosingSteps()
{
    ConditionNamesMet.reset();
    PostCommand(pcConditionsChanged);
}
