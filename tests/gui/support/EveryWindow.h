// Every window of the program that a window test walks whole, each made
// fresh from a context: the main window, the About box, the preview and
// every generator window with its dialogs.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "animator/AnimWindow.h"
#include "animator/AnimWizardWindow.h"
#include "animator/BBWizardWindow.h"
#include "animator/ImgPropsWindow.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "effects/ImageEffectsWindow.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarWindow.h"
#include "preview/PreviewWindow.h"
#include "text/AppletPropsWindow.h"
#include "text/ClockWindow.h"
#include "text/DynaButWindow.h"
#include "text/SwirlyWindow.h"
#include "text/TyperWindow.h"
#include "ui/AppContext.h"
#include "ui/FontDialog.h"
#include "WindowTest.h"

namespace quillon::test {

using Make = std::function<std::unique_ptr<QWidget>(ui::AppContext&)>;

struct WindowCase {
    const char* name;
    Make make;
    // A window whose controls come and go: the box that chooses what shows.
    const char* chooser = nullptr;
};

template <typename F>
inline Make make(F factory)
{
    return factory;
}

inline const std::vector<WindowCase>& windowCases()
{
    static const std::vector<WindowCase> cases = {
        {"main", make([](ui::AppContext& c) { return std::make_unique<app::MainWindow>(c); })},
        {"about", make([](ui::AppContext& c) { return std::make_unique<app::AboutBox>(c, nullptr); })},
        {"preview", make([](ui::AppContext& c) { return std::make_unique<ui::PreviewWindow>(c, nullptr); })},
        {"typer", make([](ui::AppContext& c) { return std::make_unique<gui::TyperWindow>(c, nullptr); })},
        {"swirly", make([](ui::AppContext& c) { return std::make_unique<gui::SwirlyWindow>(c, nullptr); })},
        {"clock", make([](ui::AppContext& c) { return std::make_unique<gui::ClockWindow>(c, nullptr); })},
        {"dynamic button", make([](ui::AppContext& c) { return std::make_unique<gui::DynaButWindow>(c, nullptr); })},
        {"applet properties",
         make([](ui::AppContext& c) { return std::make_unique<gui::AppletPropsWindow>(c, nullptr); })},
        {"font", make([](ui::AppContext&) { return std::make_unique<ui::FontDialog>(nullptr); })},
        {"editor", make([](ui::AppContext& c) { return std::make_unique<gui::AnimWindow>(c, nullptr); })},
        {"frame properties",
         make([](ui::AppContext& c) { return std::make_unique<gui::ImgPropsWindow>(c, FrameEntry{}, nullptr); })},
        {"animation wizard", make([](ui::AppContext& c) { return std::make_unique<gui::AnimWizardWindow>(c, nullptr); })},
        {"billboard wizard", make([](ui::AppContext& c) { return std::make_unique<gui::BBWizardWindow>(c, nullptr); })},
        {"image effects", make([](ui::AppContext& c) { return std::make_unique<gui::ImageEffectsWindow>(c, nullptr); }),
         "Combo1"},
        {"fade", make([](ui::AppContext& c) { return std::make_unique<gui::FadeWindow>(c, nullptr); })},
        {"password", make([](ui::AppContext& c) { return std::make_unique<gui::PasswordWindow>(c, nullptr); })},
        {"status bar", make([](ui::AppContext& c) { return std::make_unique<gui::StatusBarWindow>(c, nullptr); })},
    };
    return cases;
}

// Runs a check on every state a window shows: as opened, each wizard page,
// each entry of its chooser.
inline void eachState(QWidget* window, const WindowCase& c, const std::function<void(const QString&)>& check)
{
    check(QStringLiteral("as opened"));
    if (auto* pages = window->findChild<QStackedWidget*>()) {
        for (int page = 1; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            check(QStringLiteral("page ") + QString::number(page + 1));
        }
    }
    if (c.chooser) {
        auto* box = child<QComboBox>(window, c.chooser);
        for (int entry = 0; entry < box->count(); ++entry) {
            box->setCurrentIndex(entry);
            emit box->activated(entry);
            check(box->itemText(entry));
        }
    }
}

// The button Enter presses in a window when the focus is on no button.
inline QPushButton* defaultButton(QWidget* window)
{
    for (auto* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible())
            return button;
    }
    return nullptr;
}

}  // namespace quillon::test
