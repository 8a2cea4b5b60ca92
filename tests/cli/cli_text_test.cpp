#include <gtest/gtest.h>

#include "RunCli.h"
#include "snippet/Messages.h"

namespace quillon::test {
namespace {

TEST(CliTypewriter, WorkedExampleFromStdin)
{
    const auto r = runCli(
        {"typewriter"},
        R"({"text":"Welcome!","width":"300","height":"50","font":"Courier","font_size":"14",)"
        R"("text_color":"White  -               255,255,255","background_color":"Blue  -                0,0,255"})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
                     "<PARAM NAME=TEXT VALUE=\"Welcome!\">\r\n"
                     "<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n"
                     "<PARAM NAME=FONTSIZE VALUE=\"14\">\r\n"
                     "<PARAM NAME=URL VALUE=\"" +
                         std::string(kProductUrl) +
                         "\">\r\n"
                         "<PARAM NAME=CYCLE VALUE=\"0\">\r\n"
                         "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
                         "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
                         "</APPLET>\r\n");
}

TEST(CliTypewriter, TextRefusal)
{
    const auto r = runCli({"typewriter"}, R"({"width":"1","height":"2"})");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must type something in the text box.\n");
}

}  // namespace
}  // namespace quillon::test
