/*
 * Fills a tree from CtrlCommandTable, with each row's code in its node, and sends a chosen command
 * as umCtrlCommand to the target window, then closes. FuelleOutline runs on every showing and
 * records each submenu heading's running index. OeffneMenu uses that index to expand a prefix's
 * submenu and remembers the prefix. An event filter routes key presses in the tree to
 * Form7OnKeyPress, which combines them with the remembered prefix.
 */
#include "dialogs/ctrl_overview_window.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/outline.h"
#include "wordstar/ctrl_commands.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order matches the "KQOP" letters in FuelleOutline, so headingIndex_[i] belongs to
// kPrefixes[i].
constexpr std::array<int32_t, 4> kPrefixes = {pfCtrlK, pfCtrlQ, pfCtrlO, pfCtrlP};

} // namespace

// The tree's own type-ahead search would take the letters; here they run
// commands.
class OverviewKeys : public QObject {
public:
    explicit OverviewKeys(TForm7 *form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only keys the form takes are swallowed; all other events go on to the tree.
        if (e->type() == QEvent::KeyPress && form_->Form7OnKeyPress(static_cast<QKeyEvent *>(e)))
            return true;
        return QObject::eventFilter(watched, e);
    }

private:
    TForm7 *form_;
};

TForm7::TForm7(QWidget *owner) : TToolForm(owner) {}

void TForm7::Init()
{
    TToolForm::Init();
    setObjectName("Form7");
    resize(430, 480);
    Outline1 = Named(new QTreeWidget(this), "Outline1");
    Outline1->setHeaderHidden(true);
    Outline1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(Outline1);

    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, [this] { ExecuteNode(); });
    EnterActs(Outline1, [this] { ExecuteNode(); });
    Outline1->installEventFilter(new OverviewKeys(this));
}

void TForm7::ApplyLanguage()
{
    setWindowTitle(Lang("Strng Befehls\xFC" "bersicht", "Ctrl Command overview"));
}

void TForm7::SetupShowing()
{
    FuelleOutline();
}

QWidget *TForm7::MainField()
{
    return Outline1;
}

void TForm7::FuelleOutline()
{
    OutlineClear(Outline1);
    headingIndex_ = {};
    int lastLevel = 1;
    int counter = 1;
    // lastOfLevel keeps the running index of the last node at each depth. A row with more keys
    // than the previous one becomes a child of the last node one level up, otherwise it is placed
    // after the last node at its own level. E.g. after a level-1 row numbered 5, the next level-2
    // row is added under node 5.
    std::array<int, 3> lastOfLevel{};
    for (const CtrlCommandRow &row : CtrlCommandTable()) {
        const int level = int(row.keys.size());
        if (row.heading()) {
            // A heading whose first key is not K, Q, O or P gives npos and records nothing.
            const std::size_t submenu = std::string_view("KQOP").find(row.keys[0]);
            if (submenu < headingIndex_.size())
                headingIndex_[submenu] = counter;
        }
        const QString text = toQString(CtrlCommandText(row, Language), false);
        QTreeWidgetItem *node = lastLevel < level ? OutlineAddChild(Outline1, lastOfLevel[std::size_t(level - 1)], text)
                                                  : OutlineAdd(Outline1, lastOfLevel[std::size_t(level)], text);
        node->setData(0, Qt::UserRole, row.code);
        lastOfLevel[std::size_t(level)] = counter++;
        lastLevel = level;
    }
}

void TForm7::OeffneMenu(int32_t PrefixState)
{
    Outline1->collapseAll();
    // When no listed prefix matches, or its heading index is still 0, only this collapse and
    // selection take effect.
    OutlineSelect(Outline1, 0);
    for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
        if (PrefixState == kPrefixes[i] && headingIndex_[i] > 0) {
            OutlineExpandAt(Outline1, headingIndex_[i]);
            OutlineSelect(Outline1, headingIndex_[i]);
        }
    }
    openPrefix_ = PrefixState;
}

void TForm7::ExecuteNode()
{
    QTreeWidgetItem *node = OutlineSelectedNode(Outline1);
    // A missing node and a stored code of 0 both run nothing.
    const int32_t code = node ? node->data(0, Qt::UserRole).toInt() : 0;
    if (code == 0)
        return;
    const CtrlKeyAndPrefix command = SplitCtrlCommand(code);
    RunCommand(command.key, command.prefix);
}

bool TForm7::Form7OnKeyPress(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Held Ctrl counts as the letter alone (^Q^C is ^QC), as in the editor.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    char ch = 0;
    if (mods == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ch = char('A' + (e->key() - Qt::Key_A));
    else if (mods == Qt::ControlModifier && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        ch = char('0' + (e->key() - Qt::Key_0));
    else if (mods == Qt::NoModifier && e->text().size() == 1 && e->text()[0].unicode() > 32 &&
             e->text()[0].unicode() < 127)
        ch = char(e->text()[0].unicode());
    if (ch == 0)
        return false;
    if (ch >= 'a' && ch <= 'z')
        ch = char(ch - 'a' + 'A');
    // With a submenu open, any accepted character is sent upper-cased with that prefix, e.g. 'b'
    // after ^K sends 66 with pfCtrlK.
    if (openPrefix_ != 0) {
        RunCommand(int32_t(static_cast<unsigned char>(ch)), openPrefix_);
    } else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
        // Without a submenu a letter or a digit is its Ctrl key (Ctrl+5 goes
        // to marker 5). Other characters' codes are keys of their own (46 is
        // Delete), so they run nothing.
        RunCommand(512 + ch, 0);
    }
    // Every accepted character is consumed, even one that ran nothing, so the tree's type-ahead
    // never sees it.
    return true;
}

void TForm7::RunCommand(int32_t Key, int32_t Prefix)
{
    PostMsg(TargetWindow(), umCtrlCommand, Key, Prefix);
    close();
}
