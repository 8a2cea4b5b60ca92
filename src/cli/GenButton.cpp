#include "Generators.h"
#include "text/Button.h"
#include "text/ButtonProperties.h"

namespace quillon::cli {

namespace {

// The properties dialog as confirmed with OK: its two alignment lists are
// not editable, so only their entries (or nothing chosen) can reach OK.
ButtonProperties readProperties(Settings& in)
{
    const auto* object = in.raw("properties");
    if (!object)
        return {};  // never confirmed in this opening: Done refuses
    Settings props = in.child(*object, "properties");
    ButtonPropertiesSettings s;
    props.text("width", s.width);
    props.text("height", s.height);
    props.text("font", s.font);
    props.text("font_size", s.fontSize);
    props.text("text_color", s.textColor);
    props.text("background_color", s.backgroundColor);
    props.choice("horizontal_alignment", s.horizontalAlignment, {"", "left", "center", "right"});
    props.choice("vertical_alignment", s.verticalAlignment, {"", "top", "center", "bottom"});
    props.text("highlight", s.highlight);
    props.finish();
    return confirmButtonProperties(s);
}

GeneratorResult runButton(Settings& in, const Options&)
{
    DynamicButtonSettings s;
    in.text("normal_image", s.normalImage);
    in.text("normal_text", s.normalText);
    in.text("over_image", s.overImage);
    in.text("over_text", s.overText);
    in.text("over_sound", s.overSound);
    in.text("clicked_image", s.clickedImage);
    in.text("clicked_text", s.clickedText);
    in.text("url", s.url);
    in.text("target", s.target);
    in.text("clicked_sound", s.clickedSound);
    s.properties = readProperties(in);
    in.finish();
    return generateButton(s);
}

}  // namespace

void addButtonGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"button", "Dynamic button applet (VozuvuRIDA3.class)", runButton});
}

}  // namespace quillon::cli
