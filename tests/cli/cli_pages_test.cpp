/*
 * Runs the whole-page generators fade, password and statusbar through runCli and compares stdout
 * with each page's template functions plus the lines the settings fill in. Status 0 is a page, 1
 * is a refusal with its exact message on stderr and empty stdout, and 2 is a settings error whose
 * stderr names the offending key in quotes.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunCli.h"
#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"
#include "snippet/Messages.h"

namespace quillon::test {
namespace {

// Only the fade-out speed is given here (50), yet the fade-in call ends in 125, so 125 is what
// fadein() gets when fade_in_speed is left out.
TEST(CliPages, FadeWorkedExample)
{
    // --advice adds the advice line on stderr; the settings come in on standard input as one JSON
    // object split over two raw strings.
    const auto r = runCli({"--advice", "fade"}, R"({"fade_in_from":"0,0,0","fade_in_to":"255,255,255",)"
                                                R"("fade_out_from":"255,255,255","fade_out_to":"0,0,0","fade_out_speed":50})");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each colour triple is copied as typed, and the pair and the speed are joined by ", " inside
    // the fade() call: "0,0,0" and "255,255,255" with 125 give fade(0,0,0, 255,255,255, 125).
    EXPECT_EQ(r.out, std::string(fadeTemplate()) +
                         "\r\nfunction fadein() {\r\n        fade(0,0,0, 255,255,255, 125);\r\n}\r\n"
                         "\r\nfunction fadeout() {\r\n        fade(255,255,255, 0,0,0, 50);\r\n}\r\n"
                         "\r\n/* do fadein */\r\nfadein();\r\n"
                         "\r\n// -->\r\n</script>\r\n</head>\r\n<BODY onUnLoad=\"fadeout()\">\r\n\r\n\r\n</BODY>\r\n</HTML>");
    // Even on a successful run, stderr holds exactly the advice and one newline.
    EXPECT_EQ(r.err, std::string(kCompleteDocumentAdvice) + "\n");
}

TEST(CliPages, FadeRefusalAndSpeedRange)
{
    // A fade-out start colour without its end colour is refused outright, not generated with a
    // gap.
    const auto refused = runCli({"fade"}, R"({"fade_out_from":"0,0,0"})");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Please provide a color to fade out to.\n");

    struct Case {
        const char* settings;
        int status;
        const char* mentions;  // in stdout for 0, stderr for 2
    };
    // Speeds 1 and 255 pass while 0 and 256 are settings errors, so the range is 1 to 255
    // inclusive. The quoted "50" fails because the speed must be a JSON number. A newline inside a
    // colour and the unknown key "speed" are also rejected.
    const Case cases[] = {
        {R"({"fade_in_from":"1,1,1","fade_in_to":"2,2,2","fade_in_speed":1})", 0, "fade(1,1,1, 2,2,2, 1);"},
        {R"({"fade_out_from":"1,1,1","fade_out_to":"2,2,2","fade_out_speed":255})", 0, "fade(1,1,1, 2,2,2, 255);"},
        {R"({"fade_in_speed":0})", 2, "'fade_in_speed'"},
        {R"({"fade_out_speed":256})", 2, "'fade_out_speed'"},
        {R"({"fade_in_speed":"50"})", 2, "'fade_in_speed'"},
        {R"({"fade_in_from":"a\nb"})", 2, "'fade_in_from'"},
        {R"({"speed":50})", 2, "'speed'"},
    };
    for (const auto& c : cases) {
        const auto r = runCli({"fade"}, c.settings);
        EXPECT_EQ(r.status, c.status) << c.settings << "\n" << r.err;
        // Success cases look for the fragment in stdout and errors look for it in stderr, chosen
        // by the expected status.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.mentions), std::string::npos) << c.settings;
    }
}

TEST(CliPages, PasswordBothTypes)
{
    // With type "different" the password value plays no part. The address becomes a prefix joined
    // to the typed text plus ".html".
    const auto different = runCli({"password"}, R"({"type":"different","password":"unused","address":"members/"})");
    ASSERT_EQ(different.status, 0) << different.err;
    EXPECT_EQ(different.out, std::string(passwordHeadTemplate()) +
                                 "  else {window.location = \"members/\" + passtext + \".html\" ;}\r\n" +
                                 std::string(passwordTailTemplate()));

    // The one-password type is the start value.
    const auto one = runCli({"password"}, R"({"password":"open sesame","address":"members.html/"})");
    // The one trailing slash of the address is dropped: "members.html/" is written as
    // "members.html".
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, std::string(passwordHeadTemplate()) +
                           "  if (passtext ==\"open sesame\")   {window.location = \"members.html\" ;}\r\n"
                           " else {history.back(1);}\r\n" +
                           std::string(passwordTailTemplate()));

    // Only the two type names above are accepted, so "two" is a settings error naming 'type'.
    const auto wrongType = runCli({"password"}, R"({"type":"two"})");
    EXPECT_EQ(wrongType.status, 2);
    EXPECT_NE(wrongType.err.find("'type'"), std::string::npos) << wrongType.err;
}

TEST(CliPages, StatusBar)
{
    // The text is placed between the head and tail templates inside the var msg line.
    const auto r = runCli({"statusbar"}, R"({"text":"Welcome to my home page"})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(statusBarHeadTemplate()) + "        var msg  =\"Welcome to my home page\"" +
                         std::string(statusBarTailTemplate()));

    // With no text, msg is the empty string, and the tail starts with the ";\r\n" that closes that
    // line.
    const auto empty = runCli({"statusbar"}, "{}");
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_NE(empty.out.find("        var msg  =\"\";\r\n"), std::string::npos);

    // Status-bar text must be one line, unlike swirly text, which keeps its newline.
    const auto twoLines = runCli({"statusbar"}, R"({"text":"a\nb"})");
    EXPECT_EQ(twoLines.status, 2);
    EXPECT_NE(twoLines.err.find("'text'"), std::string::npos) << twoLines.err;
}

}  // namespace
}  // namespace quillon::test
