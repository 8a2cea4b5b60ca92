/*
 * Turns the typewriter window's typed fields into an applet tag, or into a refusal when the size
 * or the text is missing. Size is checked before text, so a form missing both is refused for its
 * size. Optional fields become params only when set, and the loop count and both colours go
 * through their readers before being written.
 */
#include "text/Typewriter.h"

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

GeneratorResult generateTypewriter(const TypewriterSettings& s)
{
    // Either blank dimension refuses; the size refusal carries "Text13" as its second value, while
    // the text refusal below carries an empty one.
    if (s.height.empty() || s.width.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text13"};
    if (s.text.empty())
        return Refusal{kTypewriterTextRequired, ""};

    AppletTag tag("Zurodureze3.class", s.text.size());
    tag.attribute("HEIGHT", s.height).attribute("WIDTH", s.width).open();
    tag.param("TEXT", s.text);
    tag.paramIfSet("FONTNAME", s.font);
    tag.paramIfSet("FONTSIZE", s.fontSize);
    tag.param("URL", kProductUrl);
    tag.paramIfSet("SPEED", s.speed);
    // Unlike the paramIfSet fields, these three are converted before writing, so the emitted value
    // is the reader's output rather than the typed text.
    if (!s.loop.empty())
        tag.param("CYCLE", readLoopCount(s.loop));
    if (!s.backgroundColor.empty())
        tag.param("BGCOLOR", readColorField(s.backgroundColor));
    if (!s.textColor.empty())
        tag.param("TEXTCOLOR", readColorField(s.textColor));
    tag.paramIfSet("BACKGROUND", s.backgroundImage);

    return Generated{tag.finish(), ClassFileAdvice("Zurodureze3.class", false)};
}

}  // namespace quillon
