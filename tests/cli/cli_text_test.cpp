/*
 * Runs the typewriter, swirly and clock generators through runCli and compares the exact APPLET
 * markup, with CRLF line ends. Each table case goes through expectRun, which checks the status,
 * stdout, and stderr, exact for refusals and as a fragment for settings errors.
 */
#include <gtest/gtest.h>

#include "RunCli.h"
#include "snippet/Messages.h"
#include "text/Clock.h"

namespace quillon::test {
namespace {

TEST(CliTypewriter, WorkedExampleFromStdin)
{
    // Colour choices padded with a name, such as "White  -    255,255,255", are written as just
    // their trailing number triple. CYCLE comes out as 0 with no loop setting, and the tag gives
    // HEIGHT before WIDTH.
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
    // A size without text is refused with the text-box message.
    const auto r = runCli({"typewriter"}, R"({"width":"1","height":"2"})");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must type something in the text box.\n");
}

TEST(CliSwirly, Settings)
{
    struct Case {
        const char* input;
        int status;
        std::string out;
        std::string err;  // exact for refusals, a fragment for settings errors
    };
    // With no y_location, YLOC is half the height with a leading space: 60 gives " 30" and 75
    // gives " 37.5". XLOC is 5 when x_location is absent, and a null y_location counts as absent.
    // A newline in the text becomes CRLF inside VALUE. FONT, SIZE and BGCOLOR appear only when
    // given. A missing size is reported before anything else.
    const Case cases[] = {
        {R"({"text":"Hello there","width":"300","height":"60","font":"Arial","font_size":"24",)"
         R"("background_color":"255,255,255"})",
         0,
         "<APPLET CODE=ColorSwirl.class HEIGHT=60 WIDTH=300>\r\n"
         "<PARAM NAME=TEXT VALUE=\"Hello there\">\r\n"
         "<PARAM NAME=FONT VALUE=\"Arial\">\r\n"
         "<PARAM NAME=SIZE VALUE=\"24\">\r\n"
         "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
         "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
         "<PARAM NAME=YLOC VALUE=\" 30\">\r\n"
         "</APPLET>\r\n",
         ""},
        {R"({"text":"a\nb","width":"1","height":"75","x_location":"9","y_location":null})", 0,
         "<APPLET CODE=ColorSwirl.class HEIGHT=75 WIDTH=1>\r\n"
         "<PARAM NAME=TEXT VALUE=\"a\r\nb\">\r\n"
         "<PARAM NAME=XLOC VALUE=\"9\">\r\n"
         "<PARAM NAME=YLOC VALUE=\" 37.5\">\r\n"
         "</APPLET>\r\n",
         ""},
        {R"({"text":"x","y_location":"3"})", 1, "", std::string(kSizeRequiredMessage) + "\n"},
        {R"({"width":"1","height":"2"})", 1, "", "You must type something in the text box.\n"},
        {R"({"text":"x","colour":"red"})", 2, "", "'colour'"},
        {R"({"text":"x","x_location":"1\n2"})", 2, "", "'x_location'"},
    };
    for (const auto& c : cases) {
        expectRun(runCli({"swirly"}, c.input), c.status, c.out, c.err, c.input);
    }
}

TEST(CliClock, Settings)
{
    const std::string head = "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n"
                             "<PARAM NAME=COPYRIGHT value=\"" +
                             std::string(kClockCopyright) +
                             "\">\r\n"
                             "<PARAM NAME=DOCUMENTATION value=\"" +
                             clockDocumentation() + "\">\r\n";
    struct Case {
        std::string input;
        int status;
        std::string out;
        std::string err;  // exact for refusals, a fragment for settings errors
    };
    // TIMEZONE is written only when the mode is "yours", so "-5" alone and mode "users" write
    // none. 24HOUR "no" appears for types "" and "12" but is missing for "24". follow_text comes
    // after two spaces. The size refusal comes before the missing-timezone refusal. clock_type,
    // show_date and timezone_mode take only their listed values, and a string is not accepted
    // where a boolean is.
    const Case cases[] = {
        {R"({"width":"200","height":"30","clock_type":"12","show_seconds":true,"show_ampm":true,)"
         R"("timezone_mode":"yours","timezone":"-5","font":"Arial","font_size":"12",)"
         R"("background_color":"White  -               255,255,255","follow_text":"EST"})",
         0,
         head +
             "<PARAM NAME=TIMEZONE VALUE=\"-5\">\r\n"
             "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
             "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;:%second;%AMPM;  EST\">\r\n"
             "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
             "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
             "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
             "</APPLET>\r\n",
         ""},
        // Start values: no clock type, nothing ticked, no time zone choice.
        {R"({"width":"200","height":"30","timezone":"-5"})", 0,
         head +
             "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
             "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;  \">\r\n"
             "</APPLET>\r\n",
         ""},
        {R"({"width":"200","height":"30","clock_type":"24","show_date":true,"timezone_mode":"users",)"
         R"("timezone":"3"})",
         0,
         head +
             "<PARAM NAME=TIME.DISPLAY VALUE=\"%month;/%date;/%year;    %hour;:%minute;  \">\r\n"
             "</APPLET>\r\n",
         ""},
        {R"({"width":"200","height":"30","timezone_mode":"yours"})", 1, "",
         std::string(kClockTimezoneRequired) + "\n"},
        {R"({"height":"30","timezone_mode":"yours"})", 1, "", std::string(kSizeRequiredMessage) + "\n"},
        {R"({"width":"200","height":"30","clock_type":"6"})", 2, "", "'clock_type'"},
        {R"({"width":"200","height":"30","show_date":"yes"})", 2, "", "'show_date'"},
        {R"({"width":"200","height":"30","timezone_mode":"mine"})", 2, "", "'timezone_mode'"},
        {R"({"width":"200","height":"30","24hour":true})", 2, "", "'24hour'"},
    };
    for (const auto& c : cases) {
        expectRun(runCli({"clock"}, c.input), c.status, c.out, c.err, c.input);
    }
}

}  // namespace
}  // namespace quillon::test
