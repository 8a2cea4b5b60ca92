/*
 * Registers the page generators for fade, password protection and status bar, each producing a
 * complete HTML document. Each run function reads its keys, calls finish to refuse unknown ones,
 * and passes the settings to its page generator. Only these entries set the fifth field, passing
 * true.
 */
#include "Generators.h"
#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"

namespace quillon::cli {

namespace {

GeneratorResult runFade(Settings& in, const Options&)
{
    FadeSettings s;
    in.text("fade_in_from", s.fadeInFrom);
    in.text("fade_in_to", s.fadeInTo);
    // Speeds must be whole numbers from kFadeSpeedMin to kFadeSpeedMax; an absent key keeps the
    // default.
    in.integer("fade_in_speed", s.fadeInSpeed, kFadeSpeedMin, kFadeSpeedMax);
    in.text("fade_out_from", s.fadeOutFrom);
    in.text("fade_out_to", s.fadeOutTo);
    in.integer("fade_out_speed", s.fadeOutSpeed, kFadeSpeedMin, kFadeSpeedMax);
    in.finish();
    return generateFadePage(s);
}

GeneratorResult runPassword(Settings& in, const Options&)
{
    PasswordSettings s;
    // Defaults to "one", so an absent type maps to PasswordType::One; only "different" gives
    // Different.
    std::string type = "one";
    in.choice("type", type, {"one", "different"});
    s.type = type == "different" ? PasswordType::Different : PasswordType::One;
    in.text("password", s.password);
    in.text("address", s.address);
    in.finish();
    return generatePasswordPage(s);
}

GeneratorResult runStatusBar(Settings& in, const Options&)
{
    StatusBarSettings s;
    in.text("text", s.text);
    in.finish();
    return generateStatusBarPage(s);
}

}  // namespace

void addPageGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"fade", "Fade-in/fade-out page (complete HTML document)", runFade, false, true});
    list.push_back({"password", "Password protection page (complete HTML document)", runPassword, false, true});
    list.push_back({"statusbar", "Status bar scroller page (complete HTML document)", runStatusBar, false, true});
}

}  // namespace quillon::cli
