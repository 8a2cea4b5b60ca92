/*
 * Writes the applet tag for the effect chosen in the image effects window, and holds each effect's
 * panel layout. generateImageEffect checks the size boxes, the effect name and the needed file
 * names, and returns a Refusal naming the control to fill. It then hands the settings to one
 * writer per effect. Each writer opens an AppletTag with WIDTH and HEIGHT, adds its lowercase
 * param lines, ends with an IMG line, and pairs the tag with class-file advice plus the browser
 * note.
 */
#include "effects/ImageEffects.h"

#include <string>

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

namespace {

// Rows are read by the enum's value, so they must stay in the order Fade, Cube, Ripple, Lake.
// Their fields follow EffectPanel's member order. Lake's row hides the slider, so it carries empty
// captions and zero limits.
constexpr std::array<EffectPanel, 4> kPanels{{
    {
        "Applet Width:", "Applet Height:", "Image #1 filename:",
        true, "Image #2 filename:", SecondBoxButton::Browse,
        true, "Pause after each fade:", true, "seconds", false,
        true, "Speed of Fade:", "Slow", "Fast", 1, 255, 125, 15,
        false,
        "This applet fades from one image to a second image, pauses, and then fades back to the "
        "first.  Then it repeats.",
    },
    {
        "Applet Width:", "Applet Height:", "Image filename:",
        true, "Background Color:", SecondBoxButton::PickColor,
        false, "", false, "", false,
        true, "Distance of cube:", "Near", "Far", 70, 250, 70, 10,
        true,
        "This applet places a 256 x 256 pixel image on each face of a cube and rotates it.  You must "
        "use a 256 x 256 pixel image.",
    },
    {
        "Image Width:", "Image Height:", "Image filename:",
        false, "", SecondBoxButton::None,
        true, "Number of frames (speed):", true, "Large number (25) makes slow animation", false,
        true, "Size of Ripples (waves):", "Small", "Large", 1, 50, 20, 2,
        false,
        "This applet ripples the given image (GIFs only) producing waves on the image.",
    },
    {
        "Image Width:", "Image Height:", "Image filename:",
        true, "URL to link to:", SecondBoxButton::None,
        true, "Name of Frame to target:", false, "", true,
        false, "", "", "", 0, 0, 0, 0,
        false,
        "This applet reflects the given image and animates it as if it were being reflected by a "
        "shimmering lake.",
    },
}};

// Relies on the enumerators counting 0 to 3 in the same order as kPanels and kImageEffectNames.
constexpr std::size_t indexOf(ImageEffect effect)
{
    return static_cast<std::size_t>(effect);
}

// "<param name=NAME value="VALUE">"
std::string lowerParam(std::string_view name, std::string_view value)
{
    std::string line;
    // The fixed text around name and value is 22 characters, so 24 extra is enough for the appends
    // below without growing the string again.
    line.reserve(name.size() + value.size() + 24);
    line.append("<param name=").append(name).append(" value=\"").append(value).append("\">");
    return line;
}

std::string quoted(std::string_view value)
{
    std::string text;
    text.reserve(value.size() + 2);
    text.append("\"").append(value).append("\"");
    return text;
}

AppletTag openTag(std::string_view code, const ImageEffectsSettings& s, std::string_view height)
{
    AppletTag tag(code, s.image.size() + s.second.size() + s.target.size());
    tag.attribute("WIDTH", quoted(s.width)).attribute("HEIGHT", quoted(height)).open();
    return tag;
}

std::string closeTag(AppletTag& tag, const ImageEffectsSettings& s)
{
    // The IMG line follows the param lines, so each writer calls closeTag only after its last
    // param.
    tag.line("<IMG SRC=" + quoted(s.image) + ">");
    return tag.finish();
}

std::string withBrowserNote(std::string first)
{
    first.append(kParagraphBreak).append(kExplorerLocalWarning);
    return first;
}

Generated fade(const ImageEffectsSettings& s)
{
    AppletTag tag = openTag("AnFade.class", s, s.height);
    tag.line(lowerParam("image1", s.image));
    tag.line(lowerParam("image2", s.second));
    tag.line(lowerParam("res", "1"));
    // The box holds seconds; the applet counts milliseconds.
    tag.line(lowerParam("pause", s.number.empty() ? "1500" : formatNumber(LeadingNumber(s.number) * 1000)));
    tag.line(lowerParam("speed", std::to_string(s.slider)));
    return {closeTag(tag, s), withBrowserNote(ClassFileAdvice("AnFade.class", false))};
}

Generated cube(const ImageEffectsSettings& s)
{
    AppletTag tag = openTag("TmapCube.class", s, s.height);
    tag.line(lowerParam("image", s.image));
    tag.line(lowerParam("res", "1"));
    // The box is not read as a colour: it only says whether a pick is to be used.
    const bool picked = !s.second.empty();
    const char* parts[] = {"backr", "backg", "backb"};
    for (std::size_t i = 0; i < 3; ++i)
        tag.line(lowerParam(parts[i], picked ? std::to_string(s.background[i]) : "192"));
    tag.line(lowerParam("distance", std::to_string(s.slider)));
    tag.line(lowerParam("rotx", std::to_string(s.rotation[0])));
    tag.line(lowerParam("roty", std::to_string(s.rotation[1])));
    tag.line(lowerParam("rotz", std::to_string(s.rotation[2])));
    tag.line(lowerParam("clearback", "YES") + " ");
    std::string advice = ClassFileAdvice("TmapCube.class and TmapCubeb.class", true);
    advice.append(kParagraphBreak).append("Also, your image MUST be 256 x 256 pixels in size.");
    return {closeTag(tag, s), withBrowserNote(std::move(advice))};
}

Generated ripple(const ImageEffectsSettings& s)
{
    AppletTag tag = openTag("ripple.class", s, s.height);
    tag.line(lowerParam("image", s.image));
    tag.line(lowerParam("period", std::to_string(s.slider)));
    tag.line(lowerParam("frames", s.number.empty() ? "15" : s.number));
    return {closeTag(tag, s), withBrowserNote(ClassFileAdvice("ripple.class", false))};
}

Generated lake(const ImageEffectsSettings& s)
{
    // The applet draws the image and its reflection below it.
    const std::string height = formatNumber(2 * LeadingNumber(s.height) - 6);
    AppletTag tag = openTag("Lake.class", s, height);
    tag.line(lowerParam("image", s.image));
    // The href and target params are left out entirely when their boxes are empty, rather than
    // written with empty values.
    if (!s.second.empty())
        tag.line(lowerParam("href", s.second));
    if (!s.target.empty())
        tag.line(lowerParam("target", s.target));
    return {closeTag(tag, s), withBrowserNote(ClassFileAdvice("Lake.class", false))};
}

}  // namespace

std::optional<ImageEffect> imageEffectNamed(std::string_view pickerText)
{
    // The match is exact and case-sensitive, so "image fade" finds nothing, and
    // generateImageEffect then refuses with kNoSuchEffect, pointing at Combo1.
    for (const auto effect : kImageEffects) {
        if (kImageEffectNames[indexOf(effect)] == pickerText)
            return effect;
    }
    return std::nullopt;
}

std::string_view imageEffectName(ImageEffect effect)
{
    return kImageEffectNames[indexOf(effect)];
}

const EffectPanel& effectPanel(ImageEffect effect)
{
    return kPanels[indexOf(effect)];
}

GeneratorResult generateImageEffect(const ImageEffectsSettings& s)
{
    // The checks run in order: size, then effect, then image names. A window missing both its
    // height and its effect reports only the size, pointing at Text5.
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kImageEffectsSizeRequired), "Text5"};

    const auto effect = imageEffectNamed(s.effect);
    if (!effect)
        return Refusal{std::string(kNoSuchEffect), "Combo1"};

    if (*effect == ImageEffect::Fade) {
        // Fade needs both image boxes; the other effects need only Text1, so cube and lake accept
        // an empty Text2. These refusals name no control.
        if (s.image.empty() || s.second.empty())
            return Refusal{std::string(kFadeImagesRequired), ""};
    } else if (s.image.empty()) {
        return Refusal{std::string(kImageNameRequired), ""};
    }

    switch (*effect) {
    case ImageEffect::Fade:
        return fade(s);
    case ImageEffect::Cube:
        return cube(s);
    case ImageEffect::Ripple:
        return ripple(s);
    case ImageEffect::Lake:
        return lake(s);
    }
    // Reached only for a value that none of the four cases handles; it gives the same refusal as
    // an unknown name.
    return Refusal{std::string(kNoSuchEffect), "Combo1"};
}

}  // namespace quillon
