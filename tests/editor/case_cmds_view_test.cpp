// The case commands on a shown view: what gets repainted.
#include "view_fixture.h"

#include <QPaintEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PaintWatchingEditor : public LoggingEditor {
public:
    using LoggingEditor::LoggingEditor;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        painted += e->region();
        LoggingEditor::paintEvent(e);
    }
};

TEST(ToggleCharCase, AtTheWindowsRightEdgeEveryRowFollowsTheScroll)
{
    std::unique_ptr<PaintWatchingEditor> e(MakeShownEditor<PaintWatchingEditor>());
    const int cols = e->Cols();
    SetLines(*e, {std::string(size_t(cols + 10), 'a'), std::string(size_t(cols + 10), 'b')});
    for (int i = 1; i < cols; ++i)
        e->CursorRight();
    QApplication::processEvents();
    ASSERT_EQ(e->ScreenCol, cols);
    ASSERT_EQ(e->CursorCol, cols);
    e->painted = QRegion();
    e->ToggleCharCase();
    QApplication::processEvents();
    EXPECT_EQ(Line(*e, 1)[size_t(cols - 1)], 'A');
    EXPECT_EQ(e->CursorCol, cols + 1);
    // The window scrolled: the text moved left under the other rows too.
    EXPECT_TRUE(e->painted.contains(QPoint(e->WindowColumnX(1) + 1, e->RowTop(2) + 1)));
}

} // namespace
