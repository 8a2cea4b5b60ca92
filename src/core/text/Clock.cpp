#include "text/Clock.h"

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

std::string clockDocumentation()
{
    return "Documentation at " + std::string(kProductUrl) + "clock/";
}

std::string clockTimeDisplay(const ClockSettings& s)
{
    std::string value;
    // For example, with date and seconds ticked and follow text "EST" the pattern is
    // "%month;/%date;/%year;    %hour;:%minute;:%second;  EST".
    if (s.showDate) value += "%month;/%date;/%year;    ";
    value += "%hour;:%minute;";
    if (s.showSeconds) value += ":%second;";
    if (s.showAmPm) value += "%AMPM;";
    value += "  ";
    value += s.followText;
    return value;
}

GeneratorResult generateClock(const ClockSettings& s)
{
    if (s.width.empty() || s.height.empty()) return Refusal{std::string(kSizeRequiredMessage), "Text1"};

    // Only a chosen 24 hour clock leaves the line out; a window left at its
    // start (neither button) asks for the 12 hour display.
    const bool twelveHours = s.clockType != ClockType::Hours24;
    const std::string timeDisplay = clockTimeDisplay(s);

    const bool ownTimezone = s.timezoneMode == ClockTimezone::Yours;
    // The timezone box is read only when "yours" is chosen, so text left in it otherwise is
    // ignored.
    if (ownTimezone && s.timezone.empty()) return Refusal{kClockTimezoneRequired, ""};

    AppletTag tag("Clock1.class", s.followText.size());
    tag.attribute("HEIGHT", s.height).attribute("WIDTH", s.width).open();
    // These two go through line rather than param, keeping their lower-case "value".
    tag.line("<PARAM NAME=COPYRIGHT value=\"" + std::string(kClockCopyright) + "\">");
    tag.line("<PARAM NAME=DOCUMENTATION value=\"" + clockDocumentation() + "\">");
    if (ownTimezone) tag.param("TIMEZONE", s.timezone);
    if (twelveHours) tag.param("24HOUR", "no");
    tag.param("TIME.DISPLAY", timeDisplay);
    tag.paramIfSet("FONTNAME", s.font);
    tag.paramIfSet("FONTSIZE", s.fontSize);
    // readColorField keeps the box's last eleven characters, so a ColorList entry gives just its
    // triple.
    if (!s.backgroundColor.empty()) tag.param("BGCOLOR", readColorField(s.backgroundColor));

    return Generated{tag.finish(),
                     ClassFileAdvice("AppletSettings.class, Clock1.class, and DetachFrame.class", true)};
}

}  // namespace quillon
