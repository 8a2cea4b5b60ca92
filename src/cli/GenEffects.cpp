/*
 * Registers the "image-effects" generator. The effect name is read first and looked up to find its
 * panel; every later key is read only if that panel shows its control. A key for a hidden control
 * is refused with a message naming the effect, and when the name matches no effect, every key
 * beyond effect, width and height is refused. Some settings fields hold different keys depending
 * on the effect, and each effect shows at most one key for a given field.
 */
#include <charconv>
#include <climits>
#include <string>

#include "Generators.h"
#include "effects/ImageEffects.h"

namespace quillon::cli {

namespace {

// "r,g,b", each 0 to 255 without blanks or leading zeros.
bool parseTriple(std::string_view text, std::array<int, 3>& parts)
{
    // Worked cases: "12,0,255" gives 12, 0, 255; "012,0,0" fails on the leading zero; "1,2" fails
    // because there is no second comma; "1,2,3,4" fails because the third piece "3,4" does not
    // parse to its end.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find(',', pos) : text.size();
        if (end == std::string_view::npos)
            return false;
        const auto piece = text.substr(pos, end - pos);
        // A piece of at most three digits always fits an int; a lone "0" is allowed.
        if (piece.empty() || piece.size() > 3 || (piece.size() > 1 && piece[0] == '0'))
            return false;
        int value = 0;
        const auto res = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (res.ec != std::errc() || res.ptr != piece.data() + piece.size() || value > 255)
            return false;
        parts[i] = value;
        pos = end + 1;
    }
    return true;
}

// A key whose control the chosen effect keeps hidden may not be given.
void refuseHidden(Settings& in, std::string_view key, std::string_view effectText)
{
    // An absent key passes, and raw still claims it.
    if (!in.raw(key))
        return;
    // fail throws, so the second message is reached only when the effect name is unknown.
    if (imageEffectNamed(effectText))
        in.fail(key, "is not shown for the effect \"" + std::string(effectText) + "\"");
    in.fail(key, "is not shown: the effect \"" + std::string(effectText) +
                     "\" is none of \"Image Fade\", \"Image Cube\", \"Image Ripple\", \"Lake Reflection\"");
}

GeneratorResult runImageEffects(Settings& in, const Options&)
{
    ImageEffectsSettings s;
    in.text("effect", s.effect);
    // Width and height are read whatever the picker says: Done checks them first.
    in.text("width", s.width);
    in.text("height", s.height);

    const auto effect = imageEffectNamed(s.effect);
    // panel is null when the name matches no effect, which hides every control below.
    const EffectPanel* panel = effect ? &effectPanel(*effect) : nullptr;
    // Returns true only for a known effect with the control visible; otherwise it refuses the key
    // if given and returns false.
    const auto shown = [&](bool visible, std::string_view key) {
        if (panel && visible)
            return true;
        refuseHidden(in, key, s.effect);
        return false;
    };

    // The image key is shown for every known effect.
    if (shown(true, "image"))
        in.text("image", s.image);

    const bool fade = effect == ImageEffect::Fade;
    const bool cube = effect == ImageEffect::Cube;
    const bool lake = effect == ImageEffect::Lake;
    // s.second holds the second image for Fade, the colour text for Cube and the url for Lake;
    // s.number holds pause for Fade and frames for Ripple.
    if (shown(fade, "second_image"))
        in.text("second_image", s.second);
    if (shown(cube, "background_color")) {
        // Stands for a colour picked with "Select": it fills the box and
        // the remembered parts together.
        std::string triple;
        in.text("background_color", triple);
        // An empty triple is accepted and leaves s.background at its default; the text is also
        // stored in s.second.
        if (!triple.empty() && !parseTriple(triple, s.background))
            in.fail("background_color", "must be empty or red,green,blue, each 0 to 255 (\"255,255,255\")");
        s.second = triple;
    }
    if (shown(lake, "url"))
        in.text("url", s.second);
    if (shown(fade, "pause"))
        in.text("pause", s.number);
    if (shown(effect == ImageEffect::Ripple, "frames"))
        in.text("frames", s.number);
    if (shown(panel && panel->targetShown, "target"))
        in.text("target", s.target);

    if (shown(panel && panel->sliderShown, "slider")) {
        // Starting from the panel's start value means an absent slider key yields that value; the
        // key is read over the whole int range and then checked against the panel's own range.
        s.slider = panel->sliderStart;
        in.integer("slider", s.slider, INT_MIN, INT_MAX);
        if (s.slider < panel->sliderMin || s.slider > panel->sliderMax)
            in.fail("slider", "must be from " + std::to_string(panel->sliderMin) + " to " +
                                  std::to_string(panel->sliderMax) + " for the effect \"" + s.effect + "\"");
    }
    const char* rotationKeys[] = {"rotation_x", "rotation_y", "rotation_z"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each of the three rotation keys is shown together with the others and is limited to
        // kRotationMin through kRotationMax.
        if (shown(panel && panel->rotationShown, rotationKeys[i]))
            in.integer(rotationKeys[i], s.rotation[i], kRotationMin, kRotationMax);
    }

    in.finish();
    return generateImageEffect(s);
}

}  // namespace

void addEffectsGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"image-effects",
                    "Image effects: fade, cube, ripple or lake (AnFade, TmapCube, ripple, Lake .class)",
                    runImageEffects});
}

}  // namespace quillon::cli
