/*
 * Registers three generators that write complete HTML pages: fade, password and status bar. Each
 * run function reads its window's keys through a FormReader into a settings struct, calls finish()
 * so that any unread key is refused, and passes the struct to its page generator. The entries are
 * marked as writing whole pages, so --page leaves their output as it is.
 */
#include "FormReader.h"
#include "Generators.h"
#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"

namespace quillon::settings {

namespace {

GeneratorResult runFade(Settings& in, const Options&)
{
    FormReader f(in, "fade");
    FadeSettings s;
    f.read("fade_in_from", s.fadeInFrom);
    f.read("fade_in_to", s.fadeInTo);
    f.read("fade_in_speed", s.fadeInSpeed);
    f.read("fade_out_from", s.fadeOutFrom);
    f.read("fade_out_to", s.fadeOutTo);
    f.read("fade_out_speed", s.fadeOutSpeed);
    // finish() comes after every read: a key not yet read counts as unknown, so calling it earlier
    // would refuse valid settings.
    in.finish();
    return generateFadePage(s);
}

GeneratorResult runPassword(Settings& in, const Options&)
{
    FormReader f(in, "password");
    PasswordSettings s;
    std::string type;
    f.read("type", type);
    // Any text other than "different", including the empty string left when the key is absent,
    // maps to PasswordType::One.
    s.type = type == "different" ? PasswordType::Different : PasswordType::One;
    f.read("password", s.password);
    f.read("address", s.address);
    in.finish();
    return generatePasswordPage(s);
}

GeneratorResult runStatusBar(Settings& in, const Options&)
{
    FormReader f(in, "statusbar");
    StatusBarSettings s;
    f.read("text", s.text);
    in.finish();
    return generateStatusBarPage(s);
}

}  // namespace

void addPageGenerators(std::vector<GeneratorEntry>& list)
{
    // The trailing flags are savesProjects = false and writesWholePage = true.
    list.push_back({"fade", "Fade-in/fade-out page (complete HTML document)", runFade, false, true});
    list.push_back({"password", "Password protection page (complete HTML document)", runPassword, false, true});
    list.push_back({"statusbar", "Status bar scroller page (complete HTML document)", runStatusBar, false, true});
}

}  // namespace quillon::settings
