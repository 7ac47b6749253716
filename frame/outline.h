// Tree-view nodes addressed by a running index: 1 is the first node, counting
// depth first through every node, the children of collapsed nodes included.
// Indexes outside the tree give no node (nullptr) instead of failing.
#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Appends a node as the last child of the node at index.
QTreeWidgetItem *OutlineAddChild(QTreeWidget *tree, int index, const QString &text);
// Index 0: a new first root node; otherwise a new last sibling of the node at index.
QTreeWidgetItem *OutlineAdd(QTreeWidget *tree, int index, const QString &text);
// The same two by the node instead of its index, for a fill that keeps the
// nodes it made: finding a node by its index walks the tree from its first
// node. A null sibling gives a new first root node.
QTreeWidgetItem *OutlineAddChildOf(QTreeWidgetItem *parent, const QString &text);
QTreeWidgetItem *OutlineAddBeside(QTreeWidget *tree, QTreeWidgetItem *sibling, const QString &text);
QTreeWidgetItem *OutlineNodeAt(QTreeWidget *tree, int index);
QTreeWidgetItem *OutlineNodeAtOrNil(QTreeWidget *tree, int index);
// Expands the node itself, not its children.
void OutlineExpandNode(QTreeWidgetItem *node);
void OutlineExpandAt(QTreeWidget *tree, int index);
QTreeWidgetItem *OutlineSelectedNode(QTreeWidget *tree);
// The index of the selected node, -1 when none is selected.
int OutlineSelectedIndex(QTreeWidget *tree);
// Selects the node at index; 0 or below clears the selection.
void OutlineSelect(QTreeWidget *tree, int index);
void OutlineClear(QTreeWidget *tree);
// Called after a tree was filled or expanded; there is nothing to do.
void OutlineUpdate(QTreeWidgetItem *node);
