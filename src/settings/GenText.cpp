/*
 * Registers the typewriter, swirly and clock applet generators. Each run function copies its
 * window's keys through a FormReader into that applet's settings struct, then calls finish() to
 * refuse unknown keys, and only then generates the applet. The clock's two radio-group keys are
 * read as plain text and mapped onto enums.
 */
#include "FormReader.h"
#include "Generators.h"
#include "text/Clock.h"
#include "text/Swirly.h"
#include "text/Typewriter.h"

namespace quillon::settings {

namespace {

GeneratorResult runTypewriter(Settings& in, const Options&)
{
    FormReader f(in, "typewriter");
    TypewriterSettings s;
    f.read("text", s.text);
    f.read("font", s.font);
    f.read("font_size", s.fontSize);
    f.read("text_color", s.textColor);
    f.read("background_image", s.backgroundImage);
    f.read("background_color", s.backgroundColor);
    f.read("loop", s.loop);
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("speed", s.speed);
    // After every key has been read, finish() refuses any key left unclaimed, so a new field must
    // be read above this line or it is rejected.
    in.finish();
    return generateTypewriter(s);
}

GeneratorResult runSwirly(Settings& in, const Options&)
{
    FormReader f(in, "swirly");
    SwirlySettings s;
    f.read("text", s.text);
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("font", s.font);
    f.read("font_size", s.fontSize);
    f.read("y_location", s.yLocation);
    f.read("x_location", s.xLocation);
    f.read("background_color", s.backgroundColor);
    in.finish();
    return generateSwirly(s);
}

GeneratorResult runClock(Settings& in, const Options&)
{
    FormReader f(in, "clock");
    ClockSettings s;
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("background_color", s.backgroundColor);
    f.read("font", s.font);
    f.read("font_size", s.fontSize);
    f.read("follow_text", s.followText);
    std::string clockType;
    // clockType starts empty, so an absent key keeps the empty string and becomes ClockType::None
    // below.
    f.read("clock_type", clockType);
    // "24" gives Hours24 and "12" gives Hours12; any other text, the empty string included, gives
    // None.
    s.clockType = clockType == "24"   ? ClockType::Hours24
                  : clockType == "12" ? ClockType::Hours12
                                      : ClockType::None;
    f.read("show_seconds", s.showSeconds);
    f.read("show_ampm", s.showAmPm);
    f.read("show_date", s.showDate);
    std::string timezoneMode;
    f.read("timezone_mode", timezoneMode);
    // "yours" and "users" select their modes, and anything else gives ClockTimezone::None, in the
    // same way as the clock type.
    s.timezoneMode = timezoneMode == "yours"   ? ClockTimezone::Yours
                     : timezoneMode == "users" ? ClockTimezone::Users
                                               : ClockTimezone::None;
    f.read("timezone", s.timezone);
    in.finish();
    return generateClock(s);
}

}  // namespace

void addTextGenerators(std::vector<GeneratorEntry>& list)
{
    // These entries leave savesProjects and writesWholePage at false, so --page still wraps their
    // output.
    list.push_back({"typewriter", "Typewriter text applet (Zurodureze3.class)", runTypewriter});
    list.push_back({"swirly", "Swirly text applet (ColorSwirl.class)", runSwirly});
    list.push_back({"clock", "Clock applet (Clock1.class)", runClock});
}

}  // namespace quillon::settings
