#include "text/ButtonProperties.h"

#include "snippet/Fields.h"
#include "snippet/Snippet.h"

namespace quillon {

namespace {

std::string sizeAttribute(const char* name, const std::string& box)
{
    std::string out = " ";
    out.append(name).append("=").append(box.empty() ? kButtonDefaultSize : box);
    return out;
}

void appendIfSet(std::string& out, std::string_view name, std::string_view value)
{
    if (!value.empty())
        appendParamLine(out, name, value);
}

// The box's own text decides whether there is a line: a box of blanks
// still gives one, with an empty value.
void appendColorIfSet(std::string& out, std::string_view name, std::string_view box)
{
    if (!box.empty())
        appendParamLine(out, name, readColorField(box));
}

}  // namespace

ButtonProperties confirmButtonProperties(const ButtonPropertiesSettings& s)
{
    ButtonProperties p;
    p.heightAttribute = sizeAttribute("HEIGHT", s.height);
    p.widthAttribute = sizeAttribute("WIDTH", s.width);

    // Not the order of the boxes on screen: background before text colour,
    // highlight last.
    appendIfSet(p.propertyLines, "FONTNAME", s.font);
    appendIfSet(p.propertyLines, "FONTSIZE", s.fontSize);
    appendColorIfSet(p.propertyLines, "BGCOLOR", s.backgroundColor);
    appendColorIfSet(p.propertyLines, "TEXTCOLOR", s.textColor);
    appendIfSet(p.propertyLines, "TEXTALIGN", s.horizontalAlignment);
    appendIfSet(p.propertyLines, "VTEXTALIGN", s.verticalAlignment);
    appendIfSet(p.propertyLines, "HIGHLIGHT", s.highlight);
    return p;
}

}  // namespace quillon
