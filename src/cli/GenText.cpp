/*
 * Registers the typewriter, swirly text and clock generators. Each run function reads its keys,
 * calls finish to refuse unknown ones, and passes the settings to its generator. The typewriter
 * alone runs number checks on size and speed; the other two take their size and font fields as
 * plain text. The text keys of the typewriter and swirly text may span lines and are stored with
 * CRLF line ends.
 */
#include "Generators.h"
#include "text/Clock.h"
#include "text/Swirly.h"
#include "text/Typewriter.h"

namespace quillon::cli {

namespace {

GeneratorResult runTypewriter(Settings& in, const Options&)
{
    TypewriterSettings s;
    // multiline accepts line breaks and converts each to CRLF.
    in.multiline("text", s.text);
    in.text("font", s.font);
    // A failed check adds a warning or records a refusal, which finish throws.
    in.number("font_size", s.fontSize, kTyperFontSizeCheck);
    in.text("text_color", s.textColor);
    in.text("background_image", s.backgroundImage);
    in.text("background_color", s.backgroundColor);
    in.text("loop", s.loop);
    in.number("width", s.width, kTyperWidthCheck);
    in.number("height", s.height, kTyperHeightCheck);
    in.number("speed", s.speed, kTyperSpeedCheck);
    in.finish();
    return generateTypewriter(s);
}

GeneratorResult runSwirly(Settings& in, const Options&)
{
    SwirlySettings s;
    in.multiline("text", s.text);
    in.text("width", s.width);
    in.text("height", s.height);
    in.text("font", s.font);
    in.text("font_size", s.fontSize);
    in.text("y_location", s.yLocation);
    in.text("x_location", s.xLocation);
    in.text("background_color", s.backgroundColor);
    in.finish();
    return generateSwirly(s);
}

GeneratorResult runClock(Settings& in, const Options&)
{
    ClockSettings s;
    in.text("width", s.width);
    in.text("height", s.height);
    in.text("background_color", s.backgroundColor);
    in.text("font", s.font);
    in.text("font_size", s.fontSize);
    in.text("follow_text", s.followText);
    std::string clockType;
    // An absent key or "" gives ClockType::None; "24" and "12" map to the two hour formats.
    in.choice("clock_type", clockType, {"", "24", "12"});
    s.clockType = clockType == "24"   ? ClockType::Hours24
                  : clockType == "12" ? ClockType::Hours12
                                      : ClockType::None;
    // Each flag must be JSON true or false; an absent key keeps the default.
    in.boolean("show_seconds", s.showSeconds);
    in.boolean("show_ampm", s.showAmPm);
    in.boolean("show_date", s.showDate);
    std::string timezoneMode;
    // Same mapping as clock_type: "" or absent gives None.
    in.choice("timezone_mode", timezoneMode, {"", "yours", "users"});
    s.timezoneMode = timezoneMode == "yours"   ? ClockTimezone::Yours
                     : timezoneMode == "users" ? ClockTimezone::Users
                                               : ClockTimezone::None;
    in.text("timezone", s.timezone);
    in.finish();
    return generateClock(s);
}

}  // namespace

void addTextGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"typewriter", "Typewriter text applet (Zurodureze3.class)", runTypewriter});
    list.push_back({"swirly", "Swirly text applet (ColorSwirl.class)", runSwirly});
    list.push_back({"clock", "Clock applet (Clock1.class)", runClock});
}

}  // namespace quillon::cli
