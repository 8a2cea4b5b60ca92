/*
 * Builds the swirly text applet's HTML. It refuses when width or height is empty (focus to Text10)
 * or when the text is empty. Empty location boxes fall back to x = 5 and y = half the height. It
 * then writes the text, the optional font, size and background, and both locations.
 */
#include "text/Swirly.h"

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

std::string defaultSwirlyYLocation(std::string_view height)
{
    // For example, "75" gives 37.5 and so " 37.5"; "abc" reads as 0 and gives " 0"; "-10" gives
    // "-5".
    const std::string half = formatNumber(LeadingNumber(height) / 2);
    // The applet has always been given the sign position: a blank for a
    // value that is not negative.
    if (half.starts_with('-')) return half;
    return " " + half;
}

GeneratorResult generateSwirly(const SwirlySettings& s)
{
    if (s.width.empty() || s.height.empty()) return Refusal{std::string(kSizeRequiredMessage), "Text10"};

    const std::string yLocation = s.yLocation.empty() ? defaultSwirlyYLocation(s.height) : s.yLocation;
    // The x location is written as typed when present, with no sign blank added.
    const std::string xLocation = s.xLocation.empty() ? std::string("5") : s.xLocation;

    if (s.text.empty()) return Refusal{kSwirlyTextRequired, ""};

    AppletTag tag("ColorSwirl.class", s.text.size());
    tag.attribute("HEIGHT", s.height).attribute("WIDTH", s.width).open();
    tag.param("TEXT", s.text);
    tag.paramIfSet("FONT", s.font);
    tag.paramIfSet("SIZE", s.fontSize);
    // Unlike the clock, the background is written exactly as typed, with no colour-field reading.
    tag.paramIfSet("BGCOLOR", s.backgroundColor);
    tag.param("XLOC", xLocation);
    tag.param("YLOC", yLocation);

    return Generated{tag.finish(), ClassFileAdvice("ColorSwirl.class", false)};
}

}  // namespace quillon
