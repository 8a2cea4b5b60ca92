// Keyboard rules for every window and menu of the program, installed once on
// the application:
// - Alt with a key that no access key takes types nothing into a text box
//   (Qt would insert the letter; the desktop convention is that it does nothing).
// - In a menu, an access key goes to the shown, enabled entries only: held by
//   one, it opens it; shared by several, each press moves to the next of them
//   and Enter opens the one shown.
#pragma once

class QWidget;

namespace quillon::ui {

// Safe to call from every window: installs the rules the first time only.
void installKeyboardRules();

// For a window no button closes: Escape, Ctrl+W and the platform's Close
// key close it.
void addCloseKeys(QWidget* window);

}  // namespace quillon::ui
