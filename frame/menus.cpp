/*
 * Appends a separator; a null menu is ignored.
 */
#include "frame/menus.h"

#include <QMenu>

void AddMenuSeparator(QMenu *menu)
{
    if (menu)
        menu->addSeparator();
}
