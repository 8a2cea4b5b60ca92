#include <charconv>
#include <climits>
#include <string>

#include "FormReader.h"
#include "Generators.h"
#include "effects/ImageEffects.h"

namespace quillon::settings {

namespace {

// "r,g,b", each 0 to 255 without blanks or leading zeros.
bool parseTriple(std::string_view text, std::array<int, 3>& parts)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find(',', pos) : text.size();
        if (end == std::string_view::npos)
            return false;
        const auto piece = text.substr(pos, end - pos);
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
    if (!in.raw(key))
        return;
    if (imageEffectNamed(effectText))
        in.fail(key, "is not shown for the effect \"" + std::string(effectText) + "\"");
    in.fail(key, "is not shown: the effect \"" + std::string(effectText) +
                     "\" is none of \"Image Fade\", \"Image Cube\", \"Image Ripple\", \"Lake Reflection\"");
}

// The caption, range and start of a control while the picker names `effect`;
// nullptr while the control stays hidden.
const ShownFor* shownFor(const Control& c, std::string_view effect)
{
    for (const auto& s : c.shownFor) {
        if (s.value == effect)
            return &s;
    }
    return nullptr;
}

GeneratorResult runImageEffects(Settings& in, const Options&)
{
    FormReader f(in, "image-effects");
    ImageEffectsSettings s;
    f.read("effect", s.effect);
    // Width and height are read whatever the picker says: Done checks them first.
    f.read("width", s.width);
    f.read("height", s.height);

    const bool named = imageEffectNamed(s.effect).has_value();
    const auto shown = [&](std::string_view key) {
        if (named && shownFor(f.control(key), s.effect))
            return true;
        refuseHidden(in, key, s.effect);
        return false;
    };

    if (shown("image"))
        f.read("image", s.image);
    if (shown("second_image"))
        f.read("second_image", s.second);
    if (shown("background_color")) {
        // Stands for a colour picked with "Select": it fills the box and
        // the remembered parts together.
        std::string triple;
        f.read("background_color", triple);
        if (!triple.empty() && !parseTriple(triple, s.background))
            in.fail("background_color", "must be empty or red,green,blue, each 0 to 255 (\"255,255,255\")");
        s.second = triple;
    }
    if (shown("url"))
        f.read("url", s.second);
    if (shown("pause"))
        f.read("pause", s.number);
    if (shown("frames"))
        f.read("frames", s.number);
    if (shown("target"))
        f.read("target", s.target);

    if (shown("slider")) {
        // Each choice of an effect sets the slider to that effect's start and range.
        const ShownFor& range = *shownFor(f.control("slider"), s.effect);
        s.slider = range.start;
        in.integer("slider", s.slider, INT_MIN, INT_MAX);
        if (s.slider < range.min || s.slider > range.max)
            in.fail("slider", "must be from " + std::to_string(range.min) + " to " + std::to_string(range.max) +
                                  " for the effect \"" + s.effect + "\"");
    }
    const char* rotationKeys[] = {"rotation_x", "rotation_y", "rotation_z"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (shown(rotationKeys[i]))
            f.read(rotationKeys[i], s.rotation[i]);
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

}  // namespace quillon::settings
