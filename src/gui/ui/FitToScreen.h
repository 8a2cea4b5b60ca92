// Large text, or a small screen: a window that would not fit in the room
// its screen leaves (the screen less its panels) puts its settings in a
// frameless scroll area, keeps the row of its default button in sight
// below, and takes no more than that room. A window that fits is left
// exactly as it is.
#pragma once

#include <QRect>

class QWidget;

namespace quillon::ui {

// The room for windows on the screen a window opens on.
QRect roomFor(const QWidget* window);

// After the window's layout has set its size, before it shows. True when
// the window now scrolls.
bool fitToScreen(QWidget* window);

// Moves a window (its frame too) inside the room, as little as it takes.
void keepInRoom(QWidget* window);

}  // namespace quillon::ui
