/*
 * Declares the modal About window opened from the main window's Help menu.
 */
#pragma once

#include "ui/Window.h"

namespace quillon::app {

class AboutBox : public ui::Window {
    Q_OBJECT
public:
    AboutBox(ui::AppContext& context, QWidget* parent);
};

}  // namespace quillon::app
