/*
 * Tests the outline helpers on a QTreeWidget using 1-based depth-first indexes that also count
 * nodes inside collapsed ones. Index 0, negative indexes and anything past the last node give no
 * node. The fixture builds the tree shown in the comment above it, and every test starts from a
 * fresh copy.
 */
#include "frame/outline.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Three levels; "B" is collapsed and holds "B1" (which holds "B1a") and "B2".
//   1 A, 2 A1, 3 B, 4 B1, 5 B1a, 6 B2, 7 C
struct OutlineFixture : ::testing::Test {
    OutlineFixture()
    {
        // Index 0 puts each new root first, so adding C, B, A in that order leaves the roots as A,
        // B, C.
        OutlineAdd(&tree, 0, "C");
        OutlineAdd(&tree, 0, "B");
        OutlineAdd(&tree, 0, "A");
        // Each index refers to the tree as it is at that moment. The roots start as A=1, B=2, C=3.
        // After A1 goes under 1, B is 3. B1 and B2 go under 3, which makes B1 index 4, so B1a is
        // added under 4 and B2 moves to 6.
        OutlineAddChild(&tree, 1, "A1");
        OutlineAddChild(&tree, 3, "B1");
        OutlineAddChild(&tree, 3, "B2");
        OutlineAddChild(&tree, 4, "B1a");
        // Only A is expanded; B stays collapsed.
        OutlineExpandAt(&tree, 1);
    }
    QString textAt(int index)
    {
        QTreeWidgetItem *node = OutlineNodeAt(&tree, index);
        return node ? node->text(0) : QString("<none>");
    }
    QTreeWidget tree;
};

TEST_F(OutlineFixture, IndexCountsDepthFirstThroughCollapsedNodes)
{
    const QStringList expected{"A", "A1", "B", "B1", "B1a", "B2", "C"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(textAt(i + 1), expected[i]) << i + 1;
    // B at index 3 is collapsed, yet its descendants still took indexes 4 to 6 above.
    EXPECT_FALSE(OutlineNodeAt(&tree, 3)->isExpanded());
    EXPECT_TRUE(OutlineNodeAt(&tree, 1)->isExpanded());
}

TEST_F(OutlineFixture, OutOfRangeIndexesGiveNoNode)
{
    EXPECT_EQ(OutlineNodeAt(&tree, 8), nullptr);
    EXPECT_EQ(OutlineNodeAt(&tree, 0), nullptr);
    // OutlineNodeAtOrNil gives null for 0 and for negative indexes alike.
    EXPECT_EQ(OutlineNodeAtOrNil(&tree, 0), nullptr);
    EXPECT_EQ(OutlineNodeAtOrNil(&tree, -4), nullptr);
    // An out-of-range parent or position gives nullptr and adds nothing.
    EXPECT_EQ(OutlineAddChild(&tree, 99, "x"), nullptr);
    EXPECT_EQ(OutlineAdd(&tree, 99, "x"), nullptr);
    EXPECT_EQ(textAt(8), "<none>");
}

TEST_F(OutlineFixture, IndexZeroPutsANewRootFirst)
{
    OutlineAdd(&tree, 0, "Z");
    EXPECT_EQ(textAt(1), "Z");
    EXPECT_EQ(tree.topLevelItemCount(), 4);
}

TEST_F(OutlineFixture, AddAppendsALastSiblingOfTheNodeAtTheIndex)
{
    // Index 4 is B1, so B3 is appended under B after B2. B then has three children and B3 takes
    // index 7.
    OutlineAdd(&tree, 4, "B3");
    EXPECT_EQ(OutlineNodeAt(&tree, 3)->childCount(), 3);
    EXPECT_EQ(textAt(7), "B3");
    // Index 1 is A, so D becomes the last root after C. With B3 added the tree already holds 8
    // nodes, which makes D index 9.
    OutlineAdd(&tree, 1, "D");
    EXPECT_EQ(textAt(9), "D");
}

TEST_F(OutlineFixture, SelectionByIndex)
{
    EXPECT_EQ(OutlineSelectedIndex(&tree), -1);
    EXPECT_EQ(OutlineSelectedNode(&tree), nullptr);
    OutlineSelect(&tree, 3);
    EXPECT_EQ(OutlineSelectedIndex(&tree), 3);
    EXPECT_EQ(OutlineSelectedNode(&tree)->text(0), "B");
    OutlineSelect(&tree, 5);
    EXPECT_EQ(OutlineSelectedIndex(&tree), 5) << "a node inside a collapsed one can be selected";
    // Selecting index 0 clears the selection.
    OutlineSelect(&tree, 0);
    EXPECT_EQ(OutlineSelectedIndex(&tree), -1);
}

TEST_F(OutlineFixture, ExpandNodeLeavesChildrenCollapsed)
{
    // Only the node at index 3 is expanded; B1 at index 4 stays collapsed.
    OutlineExpandAt(&tree, 3);
    EXPECT_TRUE(OutlineNodeAt(&tree, 3)->isExpanded());
    EXPECT_FALSE(OutlineNodeAt(&tree, 4)->isExpanded());
}

TEST_F(OutlineFixture, ClearRemovesEverything)
{
    OutlineClear(&tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(OutlineNodeAt(&tree, 1), nullptr);
    EXPECT_EQ(OutlineSelectedIndex(&tree), -1);
}

} // namespace
