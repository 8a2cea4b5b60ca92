/*
 * Checks the ColorSwirl tag generator: its APPLET line, the order of its PARAM lines, which
 * optional lines it drops, which refusal comes first and where it puts focus, and how the vertical
 * location is derived from the height when none is typed. minimal fills only text, width and
 * height, and each test changes one thing from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "snippet/Messages.h"
#include "text/Swirly.h"

namespace quillon {
namespace {

SwirlySettings minimal()
{
    SwirlySettings s;
    s.text = "Hi";
    s.width = "300";
    s.height = "60";
    return s;
}

TEST(Swirly, WorkedExample)
{
    SwirlySettings s;
    s.text = "Hello there";
    s.width = "300";
    s.height = "60";
    s.font = "Arial";
    s.fontSize = "24";
    s.backgroundColor = "255,255,255";
    const auto r = generateSwirly(s);
    ASSERT_FALSE(r.refused());
    // Lines follow a fixed order: TEXT, FONT, SIZE, BGCOLOR, XLOC, YLOC. XLOC defaults to 5, and
    // YLOC to half the height, 60 / 2 = 30, written with a leading space because it is not
    // negative.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=ColorSwirl.class HEIGHT=60 WIDTH=300>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Hello there\">\r\n"
              "<PARAM NAME=FONT VALUE=\"Arial\">\r\n"
              "<PARAM NAME=SIZE VALUE=\"24\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
              "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
              "<PARAM NAME=YLOC VALUE=\" 30\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice,
              "You will need to include the ColorSwirl.class file with your HTML document in order for "
              "this applet to run.");
}

TEST(Swirly, OnlyRequiredFieldsGiveTextXlocYloc)
{
    const auto r = generateSwirly(minimal());
    ASSERT_FALSE(r.refused());
    // Empty font, size and colour fields drop their lines, while XLOC and YLOC are written every
    // time.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=ColorSwirl.class HEIGHT=60 WIDTH=300>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Hi\">\r\n"
              "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
              "<PARAM NAME=YLOC VALUE=\" 30\">\r\n"
              "</APPLET>\r\n");
}

TEST(Swirly, Refusals)
{
    struct Case {
        const char* text;
        const char* width;
        const char* height;
        std::string_view message;
        const char* focus;
    };
    // An empty width or height wins over empty text and puts focus on Text10. Text is checked only
    // once both sizes are present, and a height of "abc" does not cause a refusal.
    const Case cases[] = {
        {"", "", "", kSizeRequiredMessage, "Text10"},  // size check comes first
        {"x", "300", "", kSizeRequiredMessage, "Text10"}, {"x", "", "60", kSizeRequiredMessage, "Text10"},
        {"", "300", "60", kSwirlyTextRequired, ""},       {"", "300", "abc", kSwirlyTextRequired, ""},
    };
    for (const auto& c : cases) {
        SwirlySettings s;
        s.text = c.text;
        s.width = c.width;
        s.height = c.height;
        const auto r = generateSwirly(s);
        ASSERT_TRUE(r.refused()) << c.text << "/" << c.width << "/" << c.height;
        EXPECT_EQ(r.refusal().message, c.message);
        EXPECT_EQ(r.refusal().focus, c.focus);
    }
    EXPECT_EQ(std::string(kSwirlyTextRequired), "You must type something in the text box.");
}

TEST(Swirly, VerticalLocation)
{
    struct Case {
        const char* height;
        const char* typed;
        const char* value;
    };
    // With nothing typed, YLOC is half the height's leading number, written in full decimal with a
    // leading space unless negative. "101" gives 50.5, "6 0px" reads as 60 and gives 30, and
    // "&H64" is 100 and gives 50. A typed value replaces it verbatim, spaces and all.
    const Case cases[] = {
        {"100", "", " 50"},        {"101", "", " 50.5"}, {"75", "", " 37.5"}, {"abc", "", " 0"},
        {"0", "", " 0"},           {"-100", "", "-50"},  {"-1", "", "-0.5"},  {"6 0px", "", " 30"},
        {"&H64", "", " 50"},       {"1e3", "", " 500"},  {"-", "", " 0"},     {"100", "7", "7"},
        {"100", " top ", " top "},
        // Never an exponent, and nothing too small to store written as -0 or a huge number.
        {"1e20", "", " 50000000000000000000"}, {"1e-400", "", " 0"}, {"-1e-400", "", " 0"},
        {"1e15", "", " 500000000000000"},
    };
    for (const auto& c : cases) {
        SwirlySettings s = minimal();
        s.height = c.height;
        s.yLocation = c.typed;
        const auto r = generateSwirly(s);
        ASSERT_FALSE(r.refused()) << c.height;
        const std::string line = "<PARAM NAME=YLOC VALUE=\"" + std::string(c.value) + "\">\r\n</APPLET>\r\n";
        EXPECT_TRUE(r.generated().text.ends_with(line)) << c.height << "\n" << r.generated().text;
    }
}

TEST(Swirly, FieldsWrittenAsTyped)
{
    struct Case {
        const char* name;
        void (*set)(SwirlySettings&);
        const char* expected;
    };
    // Fields other than the derived YLOC are copied verbatim: surrounding spaces, inner quotes and
    // CR LF stay, and a non-numeric width still goes into the APPLET line.
    const Case cases[] = {
        {"horizontal location", [](SwirlySettings& s) { s.xLocation = " 12 "; },
         "<PARAM NAME=XLOC VALUE=\" 12 \">\r\n"},
        {"font not in the list", [](SwirlySettings& s) { s.font = "Comic Sans"; },
         "<PARAM NAME=FONT VALUE=\"Comic Sans\">\r\n"},
        {"quote and line breaks", [](SwirlySettings& s) { s.text = "say \"hi\"\r\nnow"; },
         "<PARAM NAME=TEXT VALUE=\"say \"hi\"\r\nnow\">\r\n"},
        // The background box is a plain text box: no colour-field rule.
        {"colour box unchanged", [](SwirlySettings& s) { s.backgroundColor = "White  -  255,255,255 "; },
         "<PARAM NAME=BGCOLOR VALUE=\"White  -  255,255,255 \">\r\n"},
        {"width as a word", [](SwirlySettings& s) { s.width = "wide"; },
         "<APPLET CODE=ColorSwirl.class HEIGHT=60 WIDTH=wide>\r\n"},
    };
    for (const auto& c : cases) {
        SwirlySettings s = minimal();
        c.set(s);
        const auto r = generateSwirly(s);
        ASSERT_FALSE(r.refused()) << c.name;
        EXPECT_NE(r.generated().text.find(c.expected), std::string::npos) << c.name << "\n"
                                                                          << r.generated().text;
    }
}

}  // namespace
}  // namespace quillon
