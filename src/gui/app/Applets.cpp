/*
 * Holds the static tables that drive the main window: one row per generator window, with its
 * chooser button, grid cell, picture, texts and factory, and the list of Applets menu entries that
 * point at those rows by window name. findApplet joins the two, so a menu entry or button opens
 * the window whose name it carries. Both tables are built once on first use and live until the
 * program ends.
 */
#include "app/Applets.h"

#include <cstring>

// Generator windows, one line each as they are built.
#include "animator/AnimWindow.h"
#include "animator/AnimWizardWindow.h"
#include "animator/BBWizardWindow.h"
#include "effects/ImageEffectsWindow.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarWindow.h"
#include "text/ClockWindow.h"
#include "text/SwirlyWindow.h"
#include "text/DynaButWindow.h"
#include "text/TyperWindow.h"

namespace quillon::app {

const std::vector<Applet>& applets()
{
    // Built on first call and kept; pointers into it, such as those findApplet returns, stay
    // valid. Buttons are placed by their row and column fields, not by their order here. Every row
    // here has a factory, so every button starts enabled.
    static const std::vector<Applet> list{
        {"Anim", "SSCommand1", 0, 0, "animator", "Animator Applet",
         "Create animations, scrolling billboard ads, and slideshows using this applet.  This is for advanced users.",
         &makeWindow<gui::AnimWindow>},
        {"AnimWizard", "SSCommand9", 0, 1, "animation-wizard", "Animation Wizard",
         "This wizard helps you to make exciting animations step by step.",
         &makeWindow<gui::AnimWizardWindow>},
        {"BBWizard", "SSCommand10", 0, 2, "billboard-wizard", "Billboard Wizard",
         "This wizard helps you to make scrolling billboard animations step by step.",
         &makeWindow<gui::BBWizardWindow>},
        {"DynaBut", "SSCommand2", 0, 3, "dynamic-button", "Dynamic Button Applet",
         "Create buttons that change when the user's mouse moves over them and displays a new Web page when the "
         "user clicks on them.",
         &makeWindow<gui::DynaButWindow>},
        {"StatusBar", "SSCommand5", 0, 4, "status-bar", "Scrolling Text Applet",
         "Create text that scrolls in the status bar of the user's browser.", &makeWindow<gui::StatusBarWindow>},
        {"ImageEffects", "SSCommand11", 0, 5, "image-effects", "Image Effects",
         "Make your images go wild by applying these effects to them.  The Image Fade, Lake Reflection, Image "
         "Cube, and Ripple applets produce amazing effects for your Web pages.",
         &makeWindow<gui::ImageEffectsWindow>},
        {"Swirly", "SSCommand4", 1, 0, "swirly-text", "Swirly Text Applet",
         "Create text that swirls in different colors.", &makeWindow<gui::SwirlyWindow>},
        {"Typer", "SSCommand3", 1, 1, "typewriter", "Typewriter Applet",
         "Create text that is typed onto your Web page one letter at a time - like using a typewriter.",
         &makeWindow<gui::TyperWindow>},
        {"Clock", "SSCommand8", 1, 2, "clock", "Clock Applet",
         "Create a working clock on your Web page that tells the date and time.", &makeWindow<gui::ClockWindow>},
        {"Password", "SSCommand7", 1, 3, "password", "Password Applet",
         "Protect your Web pages with a password so only people with a password can see it.",
         &makeWindow<gui::PasswordWindow>},
        {"Fade", "SSCommand6", 1, 4, "fade", "Fading Applet",
         "Give your Web page the effect of fading from color to color as the user loads your Web page and as "
         "he/she leaves the page.",
         &makeWindow<gui::FadeWindow>},
    };
    return list;
}

const std::vector<MenuEntry>& appletMenu()
{
    // Order here is the order of the Applets menu. "FadeMsg" has no row in applets(), so
    // findApplet gives null for it and the main window handles it separately.
    static const std::vector<MenuEntry> list{
        {"mnuAppletsAnimations", "&Animations...", "Anim"},
        {"mnuAnimWiz", "A&nimation Wizard...", "AnimWizard"},
        {"mnuBBWiz", "&Billboard Wizard...", "BBWizard"},
        {"mnuClock", "&Clock...", "Clock"},
        {"mnuAppletsDynaBut", "&Dynamic Button...", "DynaBut"},
        {"mnuFade", "&Fade-in/Fade-out...", "Fade"},
        {"mnuFadeMsg", "Fading &Message...", "FadeMsg"},
        {"mnuImageEffects", "&Image Effects...", "ImageEffects"},
        {"mnuPassword", "&Password...", "Password"},
        {"mnuAppletsTyper", "&Typewriter Text...", "Typer"},
        {"mnuStatusBar", "Status &Bar Scroller...", "StatusBar"},
        {"mnuAppletSwirly", "&Swirly Text...", "Swirly"},
    };
    return list;
}

// Linear search that compares the window names with strcmp; gives null when no row matches.
// `window` must not be null.
const Applet* findApplet(const char* window)
{
    for (const auto& applet : applets()) {
        if (std::strcmp(applet.window, window) == 0)
            return &applet;
    }
    return nullptr;
}

}  // namespace quillon::app
