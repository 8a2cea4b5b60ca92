/*
 * End-to-end tests of the button command: settings come either as a JSON file named after the
 * command or as JSON on stdin, and each run's exit status, applet tag and stderr are compared. A
 * properties object must be present for the tag to be built, and only the properties that are set
 * produce PARAM lines.
 */
#include <gtest/gtest.h>

#include "RunCli.h"
#include "snippet/Messages.h"

namespace quillon::test {
namespace {

TEST(CliButton, WorkedExample)
{
    TempDir dir;
    const auto file = dir.write("button.json", R"({
        "normal_image": "home.gif", "normal_text": "Home",
        "over_image": "home2.gif", "over_text": "Home", "over_sound": "over.au",
        "clicked_image": "home3.gif", "clicked_text": "Home",
        "url": "index.html", "target": "_Top",
        "properties": {
            "width": "120", "height": "40", "font": "Arial", "font_size": "12",
            "background_color": "Blue  -                0,0,255",
            "text_color": "White  -               255,255,255",
            "horizontal_alignment": "center", "vertical_alignment": "center", "highlight": "2"
        }})");
    // --advice adds placement advice on stderr while stdout holds only the tag.
    const auto r = runCli({"--advice", "button", file});
    ASSERT_EQ(r.status, 0) << r.err;
    // TEXT and IMAGE join the normal, over and clicked values; SOUND has only the over and clicked
    // slots, giving over.au|; the colour labels are cut down to their numbers.
    EXPECT_EQ(r.out, "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
                     "<PARAM NAME=TEXT VALUE=\"Home|Home|Home\">\r\n"
                     "<PARAM NAME=URL VALUE=\"index.html\">\r\n"
                     "<PARAM NAME=TARGET VALUE=\"_Top\">\r\n"
                     "<PARAM NAME=IMAGE VALUE=\"home.gif|home2.gif|home3.gif\">\r\n"
                     "<PARAM NAME=SOUND VALUE=\"over.au|\">\r\n"
                     "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
                     "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
                     "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
                     "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
                     "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n"
                     "<PARAM NAME=VTEXTALIGN VALUE=\"center\">\r\n"
                     "<PARAM NAME=HIGHLIGHT VALUE=\"2\">\r\n"
                     "<A HREF=\"index.html\"  TARGET=\"_Top\"><IMG SRC=\"home.gif\" border=0></A>\r\n"
                     "</APPLET>\r\n");
    // Only a fragment of the advice is checked, CRLF pairs included.
    EXPECT_NE(r.err.find("MUST reside in the same directory!\r\n\r\n- Internet Explorer 3.02"), std::string::npos)
        << r.err;
}

TEST(CliButton, Settings)
{
    // Absent or null properties give this refusal even when no text or image is set, as the {}
    // case shows.
    const std::string sizeRefusal = "Be sure to set the applet height and width in the applet properties.\n";
    struct Case {
        std::string input;
        int status;
        std::string out;
        std::string err;  // exact for refusals, a fragment for settings errors
    };
    // The URL parameter falls back to kProductUrl while the fallback link's HREF stays empty; a
    // height alone keeps the width at 100, and a clicked sound alone fills the second SOUND slot
    // as |c.au.
    const Case cases[] = {
        // Properties confirmed with nothing entered: 100 by 100, no lines.
        {R"({"normal_text":"Go","properties":{}})", 0,
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=100 WIDTH=100>\r\n"
         "<PARAM NAME=TEXT VALUE=\"Go||\">\r\n"
         "<PARAM NAME=URL VALUE=\"" +
             std::string(kProductUrl) +
             "\">\r\n"
             "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"
             "</APPLET>\r\n",
         ""},
        {R"({"normal_text":"Go","clicked_sound":"c.au","properties":{"height":"20","vertical_alignment":"bottom"}})",
         0,
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=20 WIDTH=100>\r\n"
         "<PARAM NAME=TEXT VALUE=\"Go||\">\r\n"
         "<PARAM NAME=URL VALUE=\"" +
             std::string(kProductUrl) +
             "\">\r\n"
             "<PARAM NAME=SOUND VALUE=\"|c.au\">\r\n"
             "<PARAM NAME=VTEXTALIGN VALUE=\"bottom\">\r\n"
             "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"
             "</APPLET>\r\n",
         ""},
        // Not confirmed with OK: absent or null.
        {R"({"normal_text":"Go"})", 1, "", sizeRefusal},
        {R"({"normal_text":"Go","properties":null})", 1, "", sizeRefusal},
        {R"({})", 1, "", sizeRefusal},
        {R"({"over_text":"Go","properties":{}})", 1, "", "You must enter a button image and/or button text.\n"},
        {R"({"normal_text":"Go","properties":{"horizontal_alignment":"Center"}})", 2, "",
         "'properties.horizontal_alignment'"},
        {R"({"normal_text":"Go","properties":{"vertical_alignment":"middle"}})", 2, "",
         "'properties.vertical_alignment'"},
        {R"({"normal_text":"Go","properties":{"colour":"red"}})", 2, "", "'properties.colour'"},
        {R"({"normal_text":"Go","properties":{"width":120}})", 2, "", "'properties.width'"},
        {R"({"normal_text":"Go","properties":true})", 2, "", "'properties'"},
        {R"({"normal_text":"Go","sound":"a.au","properties":{}})", 2, "", "'sound'"},
        {R"({"normal_text":"Go","url":"a\nb","properties":{}})", 2, "", "'url'"},
    };
    // Alignment values are case sensitive, sizes must be strings, and a plain sound key is
    // unknown; each is refused with status 2 naming its key, and the input text is the context on
    // failure.
    for (const auto& c : cases) {
        expectRun(runCli({"button"}, c.input), c.status, c.out, c.err, c.input);
    }
}

}  // namespace
}  // namespace quillon::test
