// F1 in an open menu. An open menu holds the keyboard, so the window's own F1
// never hears the key: the menu closes and the help opens at the highlighted
// entry's topic (the entry's data, where it holds one) or else at the
// window's (its object name).
#pragma once

class QWidget;

namespace quillon::ui {

class Services;

// Covers every menu of the window: its menu bar's, their submenus and the
// context menus its controls open later.
void installMenuHelp(QWidget* window, Services& services);

}  // namespace quillon::ui
