/*
 * Checks the shared pieces the generators build on: the PARAM line and APPLET tag builders, the
 * readers that cut a colour or loop-count entry down to its value, LeadingNumber with its prefix,
 * underflow and overflow rules, formatNumber, the number checks looked up by window and field
 * name, and the class-file advice. The number checks judge LeadingNumber's result, so its cases
 * also decide which texts those checks see as zero or negative.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/NumberChecks.h"
#include "snippet/Snippet.h"

namespace quillon {
namespace {

TEST(SnippetShapes, ParamLineAndAppletTag)
{
    // The value goes between double quotes with no escaping, so an inner quote is written as is,
    // and the line ends in CR LF.
    EXPECT_EQ(ParamLine("TEXT", "say \"hi\""), "<PARAM NAME=TEXT VALUE=\"say \"hi\"\">\r\n");

    AppletTag tag("X.class");
    tag.attribute("HEIGHT", "5").attribute("WIDTH", "7");
    // paramIfSet skips B because its value is empty, and line appends its raw text plus CR LF
    // after the params; finish then adds the closing tag.
    tag.param("A", "1").paramIfSet("B", "").paramIfSet("C", "3").line("<a href=\"x\">x</a>");
    EXPECT_EQ(tag.finish(),
              "<APPLET CODE=X.class HEIGHT=5 WIDTH=7>\r\n"
              "<PARAM NAME=A VALUE=\"1\">\r\n"
              "<PARAM NAME=C VALUE=\"3\">\r\n"
              "<a href=\"x\">x</a>\r\n"
              "</APPLET>\r\n");

    AppletTag bare("Y");
    EXPECT_EQ(bare.finish(), "<APPLET CODE=Y>\r\n</APPLET>\r\n");
}

TEST(SnippetColors, ColorTripleSplitsRedLowByte)
{
    EXPECT_EQ(ColorTriple(0), "0,0,0");
    EXPECT_EQ(ColorTriple(0xFFFFFF), "255,255,255");
    EXPECT_EQ(ColorTriple(0xFF0000), "0,0,255");  // blue lives in the high byte
    // 0x00800A: the low byte 0x0A prints first as 10, the middle byte 0x80 as 128, and the high
    // byte last as 0.
    EXPECT_EQ(ColorTriple(0x00800A), "10,128,0");
}

TEST(SnippetColors, ColorListTriplesStartAtColumn24)
{
    // Each entry pads its name so the value starts at index 23, after a space at index 22, and
    // readColorField must return exactly that tail; this holds only while every value fits within
    // the reader's last 11 characters.
    for (const auto entry : ColorList) {
        ASSERT_GT(entry.size(), 23u) << entry;
        EXPECT_NE(entry[23], ' ') << entry;
        EXPECT_EQ(entry[22], ' ') << entry;
        EXPECT_EQ(readColorField(entry), std::string(entry.substr(23))) << entry;
    }
}

TEST(SnippetColors, ReadColorField)
{
    struct Case {
        const char* field;
        const char* value;
    };
    // The reader keeps the last 11 characters and trims both ends. "word       1,2,3" has 16
    // characters, so it keeps six spaces and "1,2,3" before trimming. Counting is in UTF-8
    // characters, so "Grünes 1,2,3" (12 characters) loses only its G.
    const Case cases[] = {
        {"", ""},
        {"Blue  -                0,0,255", "0,0,255"},
        {"White  -               255,255,255", "255,255,255"},
        {"Blue", "Blue"},
        {"  1,2,3  ", "1,2,3"},
        {"my favourite 10,20,30", "te 10,20,30"},  // last 11 characters
        {"word       1,2,3", "1,2,3"},             // cut, then trimmed
        {"#FF00FF", "#FF00FF"},
        {"Dunkelgr\u00fcne", "Dunkelgr\u00fcne"},                    // 11 characters, 12 bytes
        {"Gr\u00fcnes 1,2,3", "r\u00fcnes 1,2,3"},                  // characters, not bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(readColorField(c.field), c.value) << '"' << c.field << '"';
}

TEST(SnippetLoops, ReadLoopCount)
{
    // The count is the first two characters, trimmed: "0 - Infinite" gives "0 " and then "0", and
    // "100" gives "10".
    EXPECT_EQ(readLoopCount("0 - Infinite"), "0");
    EXPECT_EQ(readLoopCount("1 time"), "1");
    EXPECT_EQ(readLoopCount("10 times"), "10");
    EXPECT_EQ(readLoopCount("100"), "10");
    EXPECT_EQ(readLoopCount("7"), "7");
    EXPECT_EQ(readLoopCount("\u00e95 times"), "\u00e95");  // two characters, not two bytes
    EXPECT_EQ(readLoopCount(""), "");
    EXPECT_EQ(LoopCountList.size(), 11u);
}

TEST(SnippetNumbers, LeadingNumber)
{
    // Overflow saturates to this value: 0.01e310 is 1e308 and stays, but 0.01e311 would be 1e309
    // and gives largest instead, with its sign kept.
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        std::string text;
        double value;
    };
    // Spaces, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // read ("\r5" gives 0). &H and &O read hex and octal up to the first bad digit ("&O19" gives
    // 1). An unknown prefix gives 0, and reading stops at a second sign, a second point, a comma
    // or an exponent with no digits.
    const Case cases[] = {
        {"  1 2 3", 123},  {"-", 0},       {"", 0},        {"abc", 0},     {"1.5e2", 150},
        {"&H1F", 31},      {"&O17", 15},   {"12abc", 12},  {"-2.5", -2.5}, {".5", 0.5},
        {"\t-\n4", -4},    {"+7", 7},      {"&h1f", 31},   {"&O19", 1},    {"&X5", 0},
        {"1e", 1},         {"2e-1", 0.2},  {"3.", 3},      {"--5", 0},     {"1,5", 1},
        {"1 . 5", 1.5},    {"1.2.3", 1.2}, {"\r5", 0},
        // Too small to store: 0. Too large: the largest number of its sign.
        {"1e-400", 0},     {"-1e-400", 0}, {"0." + std::string(400, '0') + "1", 0},
        {"0.0001e-320", 0}, {"4e-320", 4e-320},  // a tiny number that can be stored stays
        {"1e400", largest}, {"-1e400", -largest}, {"1" + std::string(400, '0'), largest},
        {"0.01e310", 1e308}, {"0.01e311", largest}, {"1e99999999999999999999", largest}, {"1e-99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(SnippetNumbers, FormatNumber)
{
    struct Case {
        double value;
        std::string text;
    };
    const std::string largest =
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766"
        "878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328"
        "944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881"
        "250404026184124858368";
    // Whole numbers print every digit, and other values round to 15 significant digits; neither
    // uses exponent form. 123456.78901234567 gives 123456.789012346. 1e15 + 0.5 is not whole, so
    // it rounds to 1000000000000000.
    const Case cases[] = {
        {50, "50"},       {37.5, "37.5"},          {0, "0"},         {-0.0, "0"},
        {-3, "-3"},       {1500, "1500"},          {0.1 + 0.2, "0.3"}, {194, "194"},
        {123456789012.0, "123456789012"}, {0.00001, "0.00001"}, {2.5e-7, "0.00000025"},
        // Fifteen significant digits hide the error of a product...
        {8.03 * 1000, "8030"}, {8.11 * 1000, "8110"}, {-8.03 * 1000, "-8030"},
        // ...but whole numbers are exact and nothing is in exponent form.
        {1e20 / 2, "50000000000000000000"}, {2 * 1e15 - 6, "1999999999999994"}, {-1e16, "-10000000000000000"},
        {1e15 + 0.5, "1000000000000000"}, {123456.78901234567, "123456.789012346"}, {2.5e-20, "0.000000000000000000025"},
        {-1.25e-16, "-0.000000000000000125"},
        {std::numeric_limits<double>::max(), largest}, {std::numeric_limits<double>::infinity(), largest},
        {-std::numeric_limits<double>::infinity(), "-" + largest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(SnippetNumberChecks, ConditionsOnTheLeadingNumber)
{
    struct Case {
        const NumberCheck& check;
        const char* text;
        bool fails;
    };
    // Typer width fails only below zero, so "-", "abc" and "" pass. "-1e-400" passes speed because
    // it underflows to 0, and "- 7" fails height because the space is skipped. Font size fails at
    // 0, so empty, "abc" and "-" fail while 0.5 passes. Anim sizes fail at 0 unless the field is
    // empty. Frame pause fails below -2, so -2.5 fails.
    const Case cases[] = {
        {kTyperWidthCheck, "-5", true},      {kTyperWidthCheck, "-0.5", true},   {kTyperWidthCheck, "-", false},
        {kTyperWidthCheck, "0", false},      {kTyperWidthCheck, "abc", false},   {kTyperWidthCheck, "", false},
        {kTyperSpeedCheck, "-1e-400", false}, {kTyperHeightCheck, "- 7", true},
        {kTyperFontSizeCheck, "0", true},    {kTyperFontSizeCheck, "", true},    {kTyperFontSizeCheck, "abc", true},
        {kTyperFontSizeCheck, "-", true},    {kTyperFontSizeCheck, "0.5", false}, {kTyperFontSizeCheck, "12", false},
        {kAnimWidthCheck, "", false},        {kAnimWidthCheck, "0", true},       {kAnimWidthCheck, "abc", true},
        {kAnimHeightCheck, "-", true},       {kAnimHeightCheck, "3", false},
        {kFramePauseCheck, "-2", false},     {kFramePauseCheck, "-3", true},     {kFramePauseCheck, "-2.5", true},
        {kFramePauseCheck, "abc", false},    {kFramePauseCheck, "", false},      {kFramePauseCheck, "-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberCheckFails(c.check, c.text), c.fails) << c.check.window << "." << c.check.field << " \""
                                                              << c.text << '"';
}

TEST(SnippetNumberChecks, OneEntryPerField)
{
    struct Case {
        const char* window;
        const char* field;
        const NumberCheck* check;
        bool empties;
        std::string_view message;
    };
    // numberCheckFor returns null for a field with no check. emptiesField is set on the Typer
    // entries and not on the Anim or ImgProps ones.
    const Case cases[] = {
        {"Typer", "Text13", &kTyperWidthCheck, true, "This must be a positive value."},
        {"Typer", "Text12", &kTyperHeightCheck, true, "This must be a positive value."},
        {"Typer", "Text18", &kTyperSpeedCheck, true, "This must be a positive value."},
        {"Typer", "Text19", &kTyperFontSizeCheck, true, "This must be a positive value."},
        {"Anim", "Text20", &kAnimWidthCheck, false, "Enter a positive number for Applet Width."},
        {"Anim", "Text21", &kAnimHeightCheck, false, "Enter a positive number for Applet Height."},
        {"ImgProps", "Text1", &kFramePauseCheck, false,
         "Enter a number greater than -3 for Pauses.\r\n"
         "Use -1 to pause until user clicks mouse on animation.\r\n"
         "Use -2 to pause until user moves mouse over animation."},
        {"Typer", "Text16", nullptr, false, ""},
        {"Swirly", "Text10", nullptr, false, ""},
        {"Anim", "Text1", nullptr, false, ""},
    };
    for (const auto& c : cases) {
        const auto* found = numberCheckFor(c.window, c.field);
        EXPECT_EQ(found, c.check) << c.window << "." << c.field;
        // Skipping a null or mismatched entry keeps the loop from reading fields through null or
        // from the wrong check.
        if (!found || found != c.check)
            continue;
        EXPECT_EQ(found->emptiesField, c.empties) << c.window << "." << c.field;
        EXPECT_EQ(found->message, c.message) << c.window << "." << c.field;
    }
    EXPECT_EQ(kNumberChecks.size(), 7u);
}

TEST(SnippetMessages, ClassFileAdvice)
{
    // Passing true turns "file" into "files". The animator's advice says "Web page" where the
    // others say "HTML document".
    EXPECT_EQ(ClassFileAdvice("Zurodureze3.class", false),
              "You will need to include the Zurodureze3.class file with your HTML document in order "
              "for this applet to run.");
    EXPECT_EQ(ClassFileAdvice("TmapCube.class and TmapCubeb.class", true),
              "You will need to include the TmapCube.class and TmapCubeb.class files with your HTML "
              "document in order for this applet to run.");
    EXPECT_EQ(AnimatorClassFileAdvice("VirozirOVAZ25.class"),
              "You will need to include the VirozirOVAZ25.class file with your Web page in order for "
              "this applet to run.");
}

}  // namespace
}  // namespace quillon
