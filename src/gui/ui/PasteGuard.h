// Pasting with nothing on the clipboard pastes nothing. Qt's multi-line boxes
// crash when the X clipboard or selection has no owner (they are handed data
// with no formats at all), so every paste into a text box of the program is
// looked at first, once, for the whole application.
#pragma once

namespace quillon::ui {

// Safe to call from every window: installs the guard the first time only.
void installPasteGuard();

}  // namespace quillon::ui
