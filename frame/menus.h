// Menu helpers. Menu captions show their shortcut keys as text only: no
// QShortcut is registered, so every key reaches the editor.
#pragma once

class QMenu;

// Appends a separator to the menu.
void AddMenuSeparator(QMenu *menu);
