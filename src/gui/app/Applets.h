// The eleven applet windows the main window opens: its buttons and menu.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "ui/AppContext.h"

namespace quillon::app {

using WindowFactory = std::unique_ptr<QDialog> (*)(ui::AppContext&, QWidget* parent);

template <typename W>
std::unique_ptr<QDialog> makeWindow(ui::AppContext& context, QWidget* parent)
{
    return std::make_unique<W>(context, parent);
}

struct Applet {
    const char* window;  // the window's object name, "Typer"
    const char* button;  // the main window's picture button, "SSCommand3"
    int row;
    int column;
    const char* picture;
    const char* title;
    const char* description;
    // Opens a generator window; null while the window is not built yet,
    // which disables its button and menu entry.
    WindowFactory factory;
};

struct MenuEntry {
    const char* action;  // "mnuAppletsTyper"
    const char* caption;
    const char* window;  // opens this window
};

const std::vector<Applet>& applets();
const std::vector<MenuEntry>& appletMenu();
const Applet* findApplet(const char* window);

}  // namespace quillon::app
