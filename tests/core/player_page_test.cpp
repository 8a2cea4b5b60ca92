// Which generated code the player is for: applet tags, not the script pages.
#include <gtest/gtest.h>

#include <string>

#include "animator/AnimatorTag.h"
#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"
#include "player/PlayerPage.h"
#include "text/Clock.h"
#include "text/Typewriter.h"

namespace quillon {
namespace {

std::string textOf(const GeneratorResult& r)
{
    EXPECT_FALSE(r.refused()) << (r.refused() ? r.refusal().message : "");
    return r.refused() ? std::string() : r.generated().text;
}

std::string typewriterTag()
{
    TypewriterSettings s;
    s.text = "Hi";
    s.width = "300";
    s.height = "50";
    return textOf(generateTypewriter(s));
}

TEST(PlayerPage, OnlyAppletTagsAreAppletSnippets)
{
    ClockSettings clock;
    clock.width = "200";
    clock.height = "30";
    AnimationWizardSettings wizard;
    wizard.images = {"a.gif"};
    wizard.width = "10";
    wizard.height = "20";
    PasswordSettings password;
    password.address = "members.html";
    password.password = "open sesame";
    StatusBarSettings status;
    status.text = "Hi";

    struct Case {
        const char* name;
        std::string code;
        bool applet;
    };
    const Case cases[] = {
        {"typewriter", typewriterTag(), true},
        {"clock", textOf(generateClock(clock)), true},
        {"animation wizard", animationWizardTag(wizard), true},
        {"fade page", textOf(generateFadePage({})), false},
        {"password page", textOf(generatePasswordPage(password)), false},
        {"status bar page", textOf(generateStatusBarPage(status)), false},
        // A page that already holds a tag needs no second player page.
        {"player page around a tag", playerPage(typewriterTag()), false},
        {"nothing", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAppletSnippet(c.code), c.applet) << c.name << ": " << c.code.substr(0, 40);
}

// The page shown from memory holds the whole player, and nothing in it ends
// its script element early.
TEST(PlayerPage, PageWithScriptHoldsTheWholePlayer)
{
    const std::string tag = typewriterTag();
    const std::string page = playerPageWithScript(tag);
    EXPECT_NE(page.find(tag), std::string::npos);
    // No element that loads the player from the page's folder.
    EXPECT_EQ(page.find("<script src=\"quillon-player.js\"></script>"), std::string::npos);
    const auto open = page.find("<script>");
    ASSERT_NE(open, std::string::npos);
    const auto close = page.find("</script>", open);
    ASSERT_NE(close, std::string::npos);
    // The only "</" between the tags is the closing one.
    EXPECT_EQ(page.find("</", open), close);
    // Unchanged but for the added backslashes.
    std::string inside = page.substr(open + 9, close - open - 10);
    std::string restored;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] == '\\' && i > 0 && inside[i - 1] == '<' && i + 1 < inside.size() && inside[i + 1] == '/')
            continue;
        restored += inside[i];
    }
    EXPECT_EQ(restored, std::string(playerScript()));
}

}  // namespace
}  // namespace quillon
