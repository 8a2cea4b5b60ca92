/*
 * Checks generateClock's applet text, advice and refusals for ClockSettings, either by comparing
 * whole outputs or by searching for single lines. Each accepted output expected here opens with
 * the applet tag built from height and width, then the two fixed lines. After those come the
 * optional TIMEZONE and 24HOUR lines, the TIME.DISPLAY line and then the font, size and background
 * lines. minimal() supplies only the two size boxes, the sole boxes these tests require.
 * generated() turns a refusal into a test failure plus an empty string, so any later search also
 * fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "snippet/Messages.h"
#include "text/Clock.h"

namespace quillon {
namespace {

// Both fixed lines spell "value" in lower case, unlike the other PARAM lines. The tests expect
// them directly after the applet tag in every output.
const std::string kFixedLines = "<PARAM NAME=COPYRIGHT value=\"" + std::string(kClockCopyright) +
                                "\">\r\n"
                                "<PARAM NAME=DOCUMENTATION value=\"" +
                                clockDocumentation() + "\">\r\n";

ClockSettings minimal()
{
    ClockSettings s;
    s.width = "200";
    s.height = "30";
    return s;
}

std::string generated(const ClockSettings& s)
{
    const auto r = generateClock(s);
    // The refusal message is read only when refused, because a generated result holds no refusal.
    EXPECT_FALSE(r.refused()) << (r.refused() ? r.refusal().message : "");
    return r.refused() ? std::string() : r.generated().text;
}

TEST(Clock, WorkedExample)
{
    ClockSettings s;
    s.width = "200";
    s.height = "30";
    s.clockType = ClockType::Hours12;
    s.showSeconds = true;
    s.showAmPm = true;
    s.timezoneMode = ClockTimezone::Yours;
    s.timezone = "-5";
    s.font = "Arial";
    s.fontSize = "12";
    s.backgroundColor = "White  -               255,255,255";
    s.followText = "EST";
    const auto r = generateClock(s);
    ASSERT_FALSE(r.refused());
    // With a 12-hour clock the 24HOUR line says no. Seconds and AM/PM add their tokens, the follow
    // text comes after two blanks, and the white colour box is cut down to its triple.
    EXPECT_EQ(r.generated().text,
              "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n" + kFixedLines +
                  "<PARAM NAME=TIMEZONE VALUE=\"-5\">\r\n"
                  "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
                  "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;:%second;%AMPM;  EST\">\r\n"
                  "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
                  "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
                  "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
                  "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice,
              "You will need to include the AppletSettings.class, Clock1.class, and DetachFrame.class files "
              "with your HTML document in order for this applet to run.");
}

TEST(Clock, FixedLinesAreOurOwnAndLowerCaseValue)
{
    EXPECT_EQ(std::string(kClockCopyright), "Copyright (c) Quillon");
    EXPECT_NE(clockDocumentation().find(kProductUrl), std::string::npos);
    // Plain text inside a double-quoted value: no quote may end it early.
    EXPECT_EQ(clockDocumentation().find('"'), std::string::npos);
}

TEST(Clock, OnlySizeGiven)
{
    // With nothing ticked the display is hours and minutes plus two trailing blanks. The 24HOUR
    // line is still written, so the default clock type is not Hours24.
    EXPECT_EQ(generated(minimal()), "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n" + kFixedLines +
                                        "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
                                        "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;  \">\r\n"
                                        "</APPLET>\r\n");
}

TEST(Clock, TimeDisplayForEveryTickedCombination)
{
    struct Case {
        bool date, seconds, ampm;
        const char* value;
    };
    // The date part, with four blanks after it, comes before the time. Seconds add ":%second;" and
    // AM/PM then adds "%AMPM;". The eight rows cover every mix of the three ticks.
    const Case cases[] = {
        {false, false, false, "%hour;:%minute;  "},
        {false, true, false, "%hour;:%minute;:%second;  "},
        {false, false, true, "%hour;:%minute;%AMPM;  "},
        {false, true, true, "%hour;:%minute;:%second;%AMPM;  "},
        {true, false, false, "%month;/%date;/%year;    %hour;:%minute;  "},
        {true, true, false, "%month;/%date;/%year;    %hour;:%minute;:%second;  "},
        {true, false, true, "%month;/%date;/%year;    %hour;:%minute;%AMPM;  "},
        {true, true, true, "%month;/%date;/%year;    %hour;:%minute;:%second;%AMPM;  "},
    };
    // The clock type never changes the value; the follow text comes last.
    for (const auto type : {ClockType::None, ClockType::Hours24, ClockType::Hours12}) {
        for (const auto& c : cases) {
            // Each of the 48 combinations of type and ticks is tried with no follow text and with
            // one holding blanks and quotes, which must appear unchanged after the two blanks.
            for (const std::string follow : {"", " EST \"x\""}) {
                ClockSettings s = minimal();
                s.clockType = type;
                s.showDate = c.date;
                s.showSeconds = c.seconds;
                s.showAmPm = c.ampm;
                s.followText = follow;
                const std::string line =
                    "<PARAM NAME=TIME.DISPLAY VALUE=\"" + std::string(c.value) + follow + "\">\r\n";
                EXPECT_NE(generated(s).find(line), std::string::npos) << c.value << "|" << follow;
            }
        }
    }
}

TEST(Clock, TwentyFourHourLine)
{
    struct Case {
        ClockType type;
        bool written;
    };
    const Case cases[] = {
        {ClockType::None, true},
        {ClockType::Hours12, true},
        {ClockType::Hours24, false},
    };
    // Only Hours24 drops the 24HOUR line, and where the line is written it comes directly before
    // TIME.DISPLAY. The AM/PM token stays even on a 24-hour clock, so the type and the tick are
    // independent.
    for (const auto& c : cases) {
        ClockSettings s = minimal();
        s.clockType = c.type;
        s.showAmPm = true;
        const auto text = generated(s);
        EXPECT_EQ(
            text.find("<PARAM NAME=24HOUR VALUE=\"no\">\r\n<PARAM NAME=TIME.DISPLAY") != std::string::npos,
            c.written)
            << text;
        EXPECT_EQ(text.find("24HOUR") != std::string::npos, c.written) << text;
        EXPECT_NE(text.find("%AMPM;"), std::string::npos) << text;
    }
}

TEST(Clock, Refusals)
{
    struct Case {
        const char* width;
        const char* height;
        ClockTimezone mode;
        const char* timezone;
        std::string_view message;
        const char* focus;
    };
    // A missing width, height or both gives the size message with focus "Text1". A time zone is
    // required only in Yours mode, and that refusal has an empty focus.
    const Case cases[] = {
        {"", "", ClockTimezone::None, "", kSizeRequiredMessage, "Text1"},
        {"200", "", ClockTimezone::None, "", kSizeRequiredMessage, "Text1"},
        {"", "30", ClockTimezone::None, "", kSizeRequiredMessage, "Text1"},
        // The size check comes before the time zone check.
        {"", "30", ClockTimezone::Yours, "", kSizeRequiredMessage, "Text1"},
        {"200", "30", ClockTimezone::Yours, "", kClockTimezoneRequired, ""},
    };
    for (const auto& c : cases) {
        ClockSettings s;
        s.width = c.width;
        s.height = c.height;
        s.timezoneMode = c.mode;
        s.timezone = c.timezone;
        const auto r = generateClock(s);
        ASSERT_TRUE(r.refused()) << c.width << "/" << c.height;
        EXPECT_EQ(r.refusal().message, c.message);
        EXPECT_EQ(r.refusal().focus, c.focus);
    }
    EXPECT_EQ(std::string(kClockTimezoneRequired),
              "Enter a value for the Timezone.  For example, enter -5 for GMT -5.");
}

TEST(Clock, TimezoneLineOnlyForYours)
{
    struct Case {
        ClockTimezone mode;
        const char* timezone;
    };
    // The line is written only in Yours mode, with the box copied blanks and all. In the other
    // modes a filled box is ignored.
    const Case cases[] = {
        {ClockTimezone::Yours, "-5"}, {ClockTimezone::Yours, " +1 "},  // written as typed
        {ClockTimezone::Users, "-5"},                                  // box hidden but still holding a text
        {ClockTimezone::None, "-5"},  {ClockTimezone::Users, ""},
    };
    for (const auto& c : cases) {
        ClockSettings s = minimal();
        s.timezoneMode = c.mode;
        s.timezone = c.timezone;
        const auto text = generated(s);
        const bool yours = c.mode == ClockTimezone::Yours;
        const std::string line = "<PARAM NAME=TIMEZONE VALUE=\"" + std::string(c.timezone) + "\">\r\n";
        EXPECT_EQ(text.find(line) != std::string::npos, yours) << text;
        EXPECT_EQ(text.find("TIMEZONE") != std::string::npos, yours) << text;
        if (yours) {  // right after the fixed lines, before 24HOUR
            EXPECT_NE(text.find(kFixedLines + line + "<PARAM NAME=24HOUR"), std::string::npos) << text;
        }
    }
}

TEST(Clock, OptionalLinesInOrder)
{
    ClockSettings s = minimal();
    s.clockType = ClockType::Hours24;
    s.font = "Comic";
    s.fontSize = "9";
    s.backgroundColor = " a long colour 9,9,9 ";
    // Hours24 removes the 24HOUR line, and the background box keeps its last 11 characters before
    // trimming: " a long colour 9,9,9 " ends in "lour 9,9,9 ", which trims to "lour 9,9,9".
    EXPECT_EQ(generated(s), "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n" + kFixedLines +
                                "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;  \">\r\n"
                                "<PARAM NAME=FONTNAME VALUE=\"Comic\">\r\n"
                                "<PARAM NAME=FONTSIZE VALUE=\"9\">\r\n"
                                "<PARAM NAME=BGCOLOR VALUE=\"lour 9,9,9\">\r\n"
                                "</APPLET>\r\n");
}

}  // namespace
}  // namespace quillon
