/*
 * Checks the Zurodureze3 tag generator: its fixed line order, the URL line it adds to every tag,
 * the colour and loop fields read through the shared list readers, and the size-then-text order of
 * refusals. minimal sets only text, width and height, and most tests change one thing from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "snippet/Messages.h"
#include "text/Typewriter.h"

namespace quillon {
namespace {

// Every tag carries this URL line, so the expected texts splice it in rather than spell it out.
const std::string kUrlLine = "<PARAM NAME=URL VALUE=\"" + std::string(kProductUrl) + "\">\r\n";

TypewriterSettings minimal()
{
    TypewriterSettings s;
    s.text = "Hi";
    s.width = "300";
    s.height = "50";
    return s;
}

TEST(Typewriter, WorkedExample)
{
    TypewriterSettings s;
    s.text = "Welcome!";
    s.width = "300";
    s.height = "50";
    s.font = "Courier";
    s.fontSize = "14";
    s.textColor = "White  -               255,255,255";
    s.backgroundColor = "Blue  -                0,0,255";
    const auto r = generateTypewriter(s);
    ASSERT_FALSE(r.refused());
    // Colour fields go through the colour reader, so the padded White entry keeps only
    // "255,255,255". CYCLE is 0 from the default loop setting. BGCOLOR is written before
    // TEXTCOLOR, whatever order the settings are filled in.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Welcome!\">\r\n"
              "<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n"
              "<PARAM NAME=FONTSIZE VALUE=\"14\">\r\n" +
                  kUrlLine +
                  "<PARAM NAME=CYCLE VALUE=\"0\">\r\n"
                  "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
                  "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
                  "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice,
              "You will need to include the Zurodureze3.class file with your HTML document in order for "
              "this applet to run.");
}

TEST(Typewriter, EveryLineInItsPlace)
{
    TypewriterSettings s = minimal();
    s.font = "Arial";
    s.fontSize = "12";
    s.textColor = "Blue";
    s.backgroundImage = "paper.gif";
    s.backgroundColor = " 1,2,3 ";
    s.loop = "3 times";
    s.speed = "20";
    const auto r = generateTypewriter(s);
    ASSERT_FALSE(r.refused());
    // SPEED sits between URL and CYCLE, and BACKGROUND comes last. " 1,2,3 " is trimmed, and "3
    // times" is cut to "3".
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Hi\">\r\n"
              "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
              "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n" +
                  kUrlLine +
                  "<PARAM NAME=SPEED VALUE=\"20\">\r\n"
                  "<PARAM NAME=CYCLE VALUE=\"3\">\r\n"
                  "<PARAM NAME=BGCOLOR VALUE=\"1,2,3\">\r\n"
                  "<PARAM NAME=TEXTCOLOR VALUE=\"Blue\">\r\n"
                  "<PARAM NAME=BACKGROUND VALUE=\"paper.gif\">\r\n"
                  "</APPLET>\r\n");
}

TEST(Typewriter, Refusals)
{
    struct Case {
        const char* text;
        const char* width;
        const char* height;
        std::string_view message;
        const char* focus;
    };
    // An empty size is reported first, with focus on Text13. Missing text is reported only when
    // both sizes are set, and it carries no focus field.
    const Case cases[] = {
        {"", "", "", kSizeRequiredMessage, "Text13"},  // size check comes first
        {"x", "300", "", kSizeRequiredMessage, "Text13"},
        {"x", "", "50", kSizeRequiredMessage, "Text13"},
        {"", "300", "50", kTypewriterTextRequired, ""},
    };
    for (const auto& c : cases) {
        TypewriterSettings s;
        s.text = c.text;
        s.width = c.width;
        s.height = c.height;
        const auto r = generateTypewriter(s);
        ASSERT_TRUE(r.refused()) << c.text << "/" << c.width << "/" << c.height;
        EXPECT_EQ(r.refusal().message, c.message);
        EXPECT_EQ(r.refusal().focus, c.focus);
    }
}

TEST(Typewriter, FieldsReadByTheirRules)
{
    struct Case {
        const char* name;
        void (*set)(TypewriterSettings&);
        const char* expectedLine;  // nullptr: the line must be absent
        const char* absentLine;
    };
    // Clearing the loop drops the CYCLE line rather than writing an empty value, and "100" is cut
    // to its first two characters. The 19-character colour text keeps its last 11, "olour 9,9,9".
    // The font keeps its quote and trailing space because it is not trimmed.
    const Case cases[] = {
        {"loop emptied", [](TypewriterSettings& s) { s.loop.clear(); }, nullptr, "NAME=CYCLE"},
        {"loop typed 100", [](TypewriterSettings& s) { s.loop = "100"; }, "<PARAM NAME=CYCLE VALUE=\"10\">\r\n", nullptr},
        {"two lines", [](TypewriterSettings& s) { s.text = "a\r\nb"; }, "<PARAM NAME=TEXT VALUE=\"a\r\nb\">\r\n", nullptr},
        {"width as a word", [](TypewriterSettings& s) { s.width = "abc"; }, "HEIGHT=50 WIDTH=abc>\r\n", nullptr},
        {"long colour text", [](TypewriterSettings& s) { s.textColor = "a long colour 9,9,9"; },
         "<PARAM NAME=TEXTCOLOR VALUE=\"olour 9,9,9\">\r\n", nullptr},
        {"quote kept", [](TypewriterSettings& s) { s.font = "A\"B "; }, "<PARAM NAME=FONTNAME VALUE=\"A\"B \">\r\n", nullptr},
    };
    for (const auto& c : cases) {
        TypewriterSettings s = minimal();
        c.set(s);
        const auto r = generateTypewriter(s);
        ASSERT_FALSE(r.refused()) << c.name;
        const auto& text = r.generated().text;
        if (c.expectedLine) {
            EXPECT_NE(text.find(c.expectedLine), std::string::npos) << c.name << "\n" << text;
        }
        if (c.absentLine) {
            EXPECT_EQ(text.find(c.absentLine), std::string::npos) << c.name << "\n" << text;
        }
    }
}

TEST(Typewriter, MinimalResultIsFiveLines)
{
    const auto r = generateTypewriter(minimal());
    ASSERT_FALSE(r.refused());
    // With only the required fields the tag has five lines: the APPLET line, TEXT, URL, CYCLE with
    // the default 0, and the closing tag.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
              "<PARAM NAME=TEXT VALUE=\"Hi\">\r\n" +
                  kUrlLine +
                  "<PARAM NAME=CYCLE VALUE=\"0\">\r\n"
                  "</APPLET>\r\n");
}

}  // namespace
}  // namespace quillon
