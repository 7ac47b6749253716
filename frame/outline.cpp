/*
 * Numbers tree nodes by a depth-first walk with QTreeWidgetItemIterator, so an index from
 * OutlineSelectedIndex finds the same node in OutlineNodeAt. The adding functions create nodes
 * that the tree or their parent node then owns, and every function accepts a null tree or node
 * without failing.
 */
#include "frame/outline.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QTreeWidgetItem *OutlineNodeAt(QTreeWidget *tree, int index)
{
    if (!tree || index < 1)
        return nullptr;
    // Example: a root A with children B and C, then a root D, gives A 1, B 2, C 3 and D 4; index 5
    // walks past the end and gives nullptr.
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (++n == index)
            return *it;
    return nullptr;
}

QTreeWidgetItem *OutlineNodeAtOrNil(QTreeWidget *tree, int index)
{
    return index < 1 ? nullptr : OutlineNodeAt(tree, index);
}

QTreeWidgetItem *OutlineAddChildOf(QTreeWidgetItem *parent, const QString &text)
{
    return parent ? new QTreeWidgetItem(parent, QStringList{text}) : nullptr;
}

QTreeWidgetItem *OutlineAddBeside(QTreeWidget *tree, QTreeWidgetItem *sibling, const QString &text)
{
    if (!tree)
        return nullptr;
    auto *node = new QTreeWidgetItem(QStringList{text});
    // A null sibling puts the node first among the roots; a sibling with a parent gets the node as
    // that parent's last child; a root sibling gets it as the last root.
    if (!sibling)
        tree->insertTopLevelItem(0, node);
    else if (QTreeWidgetItem *parent = sibling->parent())
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node;
}

QTreeWidgetItem *OutlineAddChild(QTreeWidget *tree, int index, const QString &text)
{
    return OutlineAddChildOf(OutlineNodeAt(tree, index), text);
}

QTreeWidgetItem *OutlineAdd(QTreeWidget *tree, int index, const QString &text)
{
    if (!tree)
        return nullptr;
    if (index == 0)
        return OutlineAddBeside(tree, nullptr, text);
    QTreeWidgetItem *sibling = OutlineNodeAt(tree, index);
    // An index with no node adds nothing.
    return sibling ? OutlineAddBeside(tree, sibling, text) : nullptr;
}

void OutlineExpandNode(QTreeWidgetItem *node)
{
    if (node)
        node->setExpanded(true);
}

void OutlineExpandAt(QTreeWidget *tree, int index)
{
    OutlineExpandNode(OutlineNodeAt(tree, index));
}

QTreeWidgetItem *OutlineSelectedNode(QTreeWidget *tree)
{
    if (!tree)
        return nullptr;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

int OutlineSelectedIndex(QTreeWidget *tree)
{
    QTreeWidgetItem *selected = OutlineSelectedNode(tree);
    if (!selected)
        return -1;
    // Counted the same way as OutlineNodeAt, so the two indexes agree.
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        ++n;
        if (*it == selected)
            return n;
    }
    return -1;
}

void OutlineSelect(QTreeWidget *tree, int index)
{
    if (!tree)
        return;
    if (index <= 0) {
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
        return;
    }
    if (QTreeWidgetItem *node = OutlineNodeAt(tree, index))
        tree->setCurrentItem(node);
}

void OutlineClear(QTreeWidget *tree)
{
    if (tree)
        tree->clear();
}

void OutlineUpdate(QTreeWidgetItem *) {}
