/*
 * Pins down, by exact output, how button property boxes become size attributes and PARAM lines,
 * and how a dynamic button's settings become applet HTML and advice text. confirmButtonProperties
 * turns ButtonPropertiesSettings into a ButtonProperties, which then goes into
 * DynamicButtonSettings::properties for generateButton. sized() builds those attributes directly
 * and skips that step. Each table test runs a row's setter on a default-built input and tags every
 * failure with the row's name. generateButton gives either a refusal, with a message and a focus,
 * or a generated text and advice, so each test checks refused() before reading either side.
 */
#include <gtest/gtest.h>

#include <string>

#include "snippet/Messages.h"
#include "text/Button.h"
#include "text/ButtonProperties.h"

namespace quillon {
namespace {

// Colour boxes hold a name followed by a triple, and the tests expect only the triple in the PARAM
// value, for example "0,0,255" for this one.
const std::string kBlue = "Blue  -                0,0,255";
const std::string kWhite = "White  -               255,255,255";

// Builds properties without confirmButtonProperties. The attributes keep their leading blank,
// which is what separates them from the class name when generateButton appends them, and any given
// lines pass through untouched.
ButtonProperties sized(std::string lines = {})
{
    return ButtonProperties{" HEIGHT=40", " WIDTH=120", std::move(lines)};
}

TEST(ButtonProperties, WorkedExample)
{
    ButtonPropertiesSettings s;
    s.width = "120";
    s.height = "40";
    s.font = "Arial";
    s.fontSize = "12";
    s.textColor = kWhite;
    s.backgroundColor = kBlue;
    s.horizontalAlignment = "center";
    const auto p = confirmButtonProperties(s);
    EXPECT_EQ(p.heightAttribute, " HEIGHT=40");
    EXPECT_EQ(p.widthAttribute, " WIDTH=120");
    // The PARAM lines come out in a fixed order, each ending in CR LF, and the colour values keep
    // only their triples.
    EXPECT_EQ(p.propertyLines,
              "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
              "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
              "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
              "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n");
}

// The background colour is set after the alignments yet its line comes third, so the output order
// is fixed by the generator and not by the order of the assignments.
TEST(ButtonProperties, AllSevenLinesInTheirOrder)
{
    ButtonPropertiesSettings s;
    s.font = "Courier";
    s.fontSize = "10.5";
    s.textColor = "1,2,3";
    s.horizontalAlignment = "center";
    s.verticalAlignment = "center";
    s.backgroundColor = "Red  -                 255,0,0";
    s.highlight = "2";
    EXPECT_EQ(confirmButtonProperties(s).propertyLines,
              "<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n"
              "<PARAM NAME=FONTSIZE VALUE=\"10.5\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"255,0,0\">\r\n"
              "<PARAM NAME=TEXTCOLOR VALUE=\"1,2,3\">\r\n"
              "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n"
              "<PARAM NAME=VTEXTALIGN VALUE=\"center\">\r\n"
              "<PARAM NAME=HIGHLIGHT VALUE=\"2\">\r\n");
}

TEST(ButtonProperties, BoxesReadByTheirRules)
{
    using P = ButtonPropertiesSettings;
    struct Case {
        const char* name;
        void (*set)(P&);
        const char* height;
        const char* width;
        const char* lines;
    };
    // Empty width and height boxes each fall back to 100 on their own, and typed sizes are copied
    // without checks. Colour boxes keep their last 11 characters and then lose the blanks around
    // them: "my own colour 9,9,9" ends in "olour 9,9,9", exactly 11 characters. The shorter "
    // 4,5,6  " is only trimmed, and a box of blanks still yields a line with an empty value. Plain
    // boxes such as the font keep their blanks and quotes.
    const Case cases[] = {
        {"everything empty", [](P&) {}, " HEIGHT=100", " WIDTH=100", ""},
        {"width only", [](P& s) { s.width = "77"; }, " HEIGHT=100", " WIDTH=77", ""},
        {"height only", [](P& s) { s.height = "30"; }, " HEIGHT=30", " WIDTH=100", ""},
        {"sizes as typed", [](P& s) { s.width = " 5x"; s.height = "abc"; }, " HEIGHT=abc", " WIDTH= 5x", ""},
        {"long typed colour cut to 11", [](P& s) { s.textColor = "my own colour 9,9,9"; }, " HEIGHT=100",
         " WIDTH=100", "<PARAM NAME=TEXTCOLOR VALUE=\"olour 9,9,9\">\r\n"},
        {"blanks around a triple", [](P& s) { s.backgroundColor = "  4,5,6  "; }, " HEIGHT=100", " WIDTH=100",
         "<PARAM NAME=BGCOLOR VALUE=\"4,5,6\">\r\n"},
        {"colour box of blanks still gives a line", [](P& s) { s.backgroundColor = "   "; }, " HEIGHT=100",
         " WIDTH=100", "<PARAM NAME=BGCOLOR VALUE=\"\">\r\n"},
        {"plain boxes written as typed", [](P& s) { s.font = " Times \"X\""; s.highlight = "-1 "; },
         " HEIGHT=100", " WIDTH=100",
         "<PARAM NAME=FONTNAME VALUE=\" Times \"X\"\">\r\n<PARAM NAME=HIGHLIGHT VALUE=\"-1 \">\r\n"},
        {"vertical alignment alone", [](P& s) { s.verticalAlignment = "bottom"; }, " HEIGHT=100", " WIDTH=100",
         "<PARAM NAME=VTEXTALIGN VALUE=\"bottom\">\r\n"},
    };
    // Each row starts from a default-built settings value, so only the fields its setter touches
    // are filled.
    for (const auto& c : cases) {
        P in;
        c.set(in);
        const auto p = confirmButtonProperties(in);
        EXPECT_EQ(p.heightAttribute, c.height) << c.name;
        EXPECT_EQ(p.widthAttribute, c.width) << c.name;
        EXPECT_EQ(p.propertyLines, c.lines) << c.name;
    }
}

TEST(Button, WorkedExample)
{
    ButtonPropertiesSettings props;
    props.width = "120";
    props.height = "40";
    props.font = "Arial";
    props.fontSize = "12";
    props.backgroundColor = kBlue;
    props.textColor = kWhite;
    props.horizontalAlignment = "center";
    props.verticalAlignment = "center";
    props.highlight = "2";

    DynamicButtonSettings s;
    s.normalImage = "home.gif";
    s.normalText = "Home";
    s.overImage = "home2.gif";
    s.overText = "Home";
    s.overSound = "over.au";
    s.clickedImage = "home3.gif";
    s.clickedText = "Home";
    s.url = "index.html";
    s.target = "_Top";
    s.properties = confirmButtonProperties(props);

    // TEXT and IMAGE join the normal, over and clicked values with bars. SOUND has two slots, over
    // and clicked, so a lone over sound ends with a bar.
    const auto r = generateButton(s);
    ASSERT_FALSE(r.refused()) << r.refusal().message;
    // The property lines sit between SOUND and the anchor. The anchor repeats the URL, the target
    // and the normal image, with two blanks before TARGET.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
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
    EXPECT_EQ(r.generated().advice,
              "You will need to include the VozuvuRIDA3.class file with your HTML document in order for "
              "this applet to run.\r\n\r\n"
              "All images, sound files, the HTML file with the dynamic button applet HTML code and the "
              "VozuvuRIDA3.class file MUST reside in the same directory!\r\n\r\n"
              "- Internet Explorer 3.02 will not display this applet when loading it from your local hard "
              "drive.  You must use Netscape or upload it to your Web server to preview it.  See "
              "Troubleshooting in the help file for more.");
}

TEST(Button, Refusals)
{
    using B = DynamicButtonSettings;
    struct Case {
        const char* name;
        void (*set)(B&);
        const char* message;
    };
    // The size check needs both attributes non-empty and runs before the check for a normal image
    // or text. Only the normal state satisfies that second check. Every refusal here has an empty
    // focus.
    const Case cases[] = {
        // The size check comes first, whatever else is missing.
        {"nothing at all", [](B&) {}, kButtonSizeRequired},
        {"text but no properties", [](B& s) { s.normalText = "Go"; }, kButtonSizeRequired},
        {"height attribute only",
         [](B& s) {
             s.normalText = "Go";
             s.properties.heightAttribute = " HEIGHT=40";
         },
         kButtonSizeRequired},
        {"width attribute only",
         [](B& s) {
             s.normalText = "Go";
             s.properties.widthAttribute = " WIDTH=40";
         },
         kButtonSizeRequired},
        {"no normal image or text", [](B& s) { s.properties = sized(); }, kButtonImageOrTextRequired},
        // Only the normal state counts.
        {"other states filled",
         [](B& s) {
             s.overImage = "a.gif";
             s.overText = "A";
             s.clickedImage = "b.gif";
             s.clickedText = "B";
             s.properties = sized();
         },
         kButtonImageOrTextRequired},
    };
    for (const auto& c : cases) {
        B in;
        c.set(in);
        const auto r = generateButton(in);
        ASSERT_TRUE(r.refused()) << c.name;
        EXPECT_EQ(r.refusal().message, c.message) << c.name;
        EXPECT_EQ(r.refusal().focus, "") << c.name;
    }
}

TEST(Button, EdgeCases)
{
    using B = DynamicButtonSettings;
    // When no URL is typed, the URL parameter still carries kProductUrl while the anchor's HREF
    // stays empty, as the cases below expect.
    const std::string urlLine = "<PARAM NAME=URL VALUE=\"" + std::string(kProductUrl) + "\">\r\n";
    struct Case {
        const char* name;
        void (*set)(B&);
        std::string text;
    };
    // Empty states still keep their slots in TEXT, as in "Go||". The IMAGE and SOUND lines are
    // left out when all their slots are empty, and TARGET is left out when no target is typed. The
    // anchor's IMG takes only the normal image, so a clicked image alone leaves SRC empty.
    const Case cases[] = {
        {"text only, no URL, no target, properties confirmed empty",
         [](B& s) {
             s.normalText = "Go";
             // Confirming empty boxes gives the 100 by 100 defaults and no property lines, so the
             // size check passes.
             s.properties = confirmButtonProperties({});
         },
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=100 WIDTH=100>\r\n"
         "<PARAM NAME=TEXT VALUE=\"Go||\">\r\n" +
             urlLine +
             "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"
             "</APPLET>\r\n"},
        {"image only",
         [](B& s) {
             s.normalImage = "a.gif";
             s.url = "x.html";
             s.properties = sized();
         },
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
         "<PARAM NAME=TEXT VALUE=\"||\">\r\n"
         "<PARAM NAME=URL VALUE=\"x.html\">\r\n"
         "<PARAM NAME=IMAGE VALUE=\"a.gif||\">\r\n"
         "<A HREF=\"x.html\" ><IMG SRC=\"a.gif\" border=0></A>\r\n"
         "</APPLET>\r\n"},
        {"only the clicked sound and the clicked image",
         [](B& s) {
             s.normalText = "Go";
             s.clickedImage = "c.gif";
             s.clickedSound = "click.au";
             s.properties = sized();
         },
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
         "<PARAM NAME=TEXT VALUE=\"Go||\">\r\n" +
             urlLine +
             "<PARAM NAME=IMAGE VALUE=\"||c.gif\">\r\n"
             "<PARAM NAME=SOUND VALUE=\"|click.au\">\r\n"
             "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"
             "</APPLET>\r\n"},
        {"typed target without URL, texts as typed, property lines kept",
         [](B& s) {
             s.normalText = "A\"B";
             s.overText = " x ";
             s.target = "main frame";
             // A given property line is copied unchanged between the TARGET line and the anchor,
             // and a text holding a quote is written as typed.
             s.properties = sized("<PARAM NAME=HIGHLIGHT VALUE=\"3\">\r\n");
         },
         "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
         "<PARAM NAME=TEXT VALUE=\"A\"B| x |\">\r\n" +
             urlLine +
             "<PARAM NAME=TARGET VALUE=\"main frame\">\r\n"
             "<PARAM NAME=HIGHLIGHT VALUE=\"3\">\r\n"
             "<A HREF=\"\"  TARGET=\"main frame\"><IMG SRC=\"\" border=0></A>\r\n"
             "</APPLET>\r\n"},
    };
    for (const auto& c : cases) {
        B in;
        c.set(in);
        const auto r = generateButton(in);
        ASSERT_FALSE(r.refused()) << c.name;
        EXPECT_EQ(r.generated().text, c.text) << c.name;
    }
}

}  // namespace
}  // namespace quillon
