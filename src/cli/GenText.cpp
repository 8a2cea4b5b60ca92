#include "Generators.h"
#include "text/Typewriter.h"

namespace quillon::cli {

namespace {

GeneratorResult runTypewriter(Settings& in, const Options&)
{
    TypewriterSettings s;
    in.multiline("text", s.text);
    in.text("font", s.font);
    in.text("font_size", s.fontSize);
    in.text("text_color", s.textColor);
    in.text("background_image", s.backgroundImage);
    in.text("background_color", s.backgroundColor);
    in.text("loop", s.loop);
    in.text("width", s.width);
    in.text("height", s.height);
    in.text("speed", s.speed);
    in.finish();
    return generateTypewriter(s);
}

}  // namespace

void addTextGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"typewriter", "Typewriter text applet (Zurodureze3.class)", runTypewriter});
}

}  // namespace quillon::cli
