/*
 * Checks that CreateMenuItem appends a QAction to the menu and stores it in the caller's pointer.
 * The code-page caption is turned into Unicode, the tilde and the text after the tab are kept as
 * given, and no shortcut is bound. Triggering an item reaches MenuItemClick with that action as
 * sender.
 */
#include "frame/menus.h"
#include "probe_control.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class MenuProbe : public ProbeControl {
public:
    using ProbeControl::ProbeControl;
    QAction *clicked = nullptr;
    // Records the sender, so the test can tell which of the two items was routed.
    void MenuItemClick(QAction *sender) override { clicked = sender; }
};

TEST(Menus, ItemsCarryTheirCaptionAndRouteClicksWithThemselvesAsSender)
{
    auto *probe = makeComponent<MenuProbe>();
    QMenu menu;
    QAction *open = nullptr;
    QAction *euro = nullptr;
    probe->CreateMenuItem(&menu, open, "~Open...\tCtrl+KD");
    AddMenuSeparator(&menu);
    // The literal is split so that "e" is not read as part of the \xdf hex escape.
    probe->CreateMenuItem(&menu, euro, "\x80 Gr\xf6\xdf" "e");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(euro, nullptr);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[0], open);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    EXPECT_EQ(open->text(), "~Open...\tCtrl+KD") << "the caret mark is left alone here";
    EXPECT_EQ(euro->text(), QString::fromUtf8("\xe2\x82\xac Gr\xc3\xb6\xc3\x9f" "e"));
    // The "Ctrl+KD" text after the tab is shown only and is not turned into a key sequence.
    EXPECT_TRUE(open->shortcut().isEmpty());
    euro->trigger();
    EXPECT_EQ(probe->clicked, euro);
    open->trigger();
    EXPECT_EQ(probe->clicked, open);
    delete probe;
}

} // namespace
