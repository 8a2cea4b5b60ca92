#include "FormReader.h"
#include "Generators.h"
#include "text/Button.h"
#include "text/ButtonProperties.h"

namespace quillon::settings {

namespace {

// The properties dialog as confirmed with OK: its two alignment lists are
// not editable, so only their entries (or nothing chosen) can reach OK.
ButtonProperties readProperties(FormReader& f)
{
    const auto* object = f.settings().raw("properties");
    if (!object)
        return {};  // never confirmed in this opening: Done refuses
    Settings props = f.settings().child(*object, "properties");
    FormReader p(props, f.control("properties").fields);
    ButtonPropertiesSettings s;
    p.read("width", s.width);
    p.read("height", s.height);
    p.read("font", s.font);
    p.read("font_size", s.fontSize);
    p.read("text_color", s.textColor);
    p.read("background_color", s.backgroundColor);
    p.read("horizontal_alignment", s.horizontalAlignment);
    p.read("vertical_alignment", s.verticalAlignment);
    p.read("highlight", s.highlight);
    props.finish();
    return confirmButtonProperties(s);
}

GeneratorResult runButton(Settings& in, const Options&)
{
    FormReader f(in, "button");
    DynamicButtonSettings s;
    f.read("normal_image", s.normalImage);
    f.read("normal_text", s.normalText);
    f.read("over_image", s.overImage);
    f.read("over_text", s.overText);
    f.read("over_sound", s.overSound);
    f.read("clicked_image", s.clickedImage);
    f.read("clicked_text", s.clickedText);
    f.read("url", s.url);
    f.read("target", s.target);
    f.read("clicked_sound", s.clickedSound);
    s.properties = readProperties(f);
    in.finish();
    return generateButton(s);
}

}  // namespace

void addButtonGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"button", "Dynamic button applet (VozuvuRIDA3.class)", runButton});
}

}  // namespace quillon::settings
