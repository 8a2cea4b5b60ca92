/*
 * Assembles APPLET blocks in one growing string. The constructor writes the start of the opening
 * tag, attribute extends it, and open ends that line once. Each param or line call opens first, so
 * all attributes must come before them. finish closes the block and moves the text out, so the tag
 * is not to be used after that.
 */
#include "snippet/Snippet.h"

namespace quillon {

void appendParamLine(std::string& out, std::string_view name, std::string_view value)
{
    out.append("<PARAM NAME=").append(name).append(" VALUE=\"").append(value).append("\">").append(kCrLf);
}

std::string ParamLine(std::string_view name, std::string_view value)
{
    std::string out;
    // 24 is the fixed markup: "<PARAM NAME=" (12), " VALUE=\"" (8), "\">" (2) and CRLF (2).
    out.reserve(name.size() + value.size() + 24);
    appendParamLine(out, name, value);
    return out;
}

AppletTag::AppletTag(std::string_view code, std::size_t expectedSize)
{
    text_.reserve(expectedSize + 256);
    text_.append("<APPLET CODE=").append(code);
}

AppletTag& AppletTag::attribute(std::string_view name, std::string_view value)
{
    text_.append(" ").append(name).append("=").append(value);
    return *this;
}

AppletTag& AppletTag::open()
{
    // opened_ makes open idempotent, so an explicit open followed by a param's own open writes ">"
    // only once.
    if (!opened_) {
        text_.append(">").append(kCrLf);
        opened_ = true;
    }
    return *this;
}

AppletTag& AppletTag::param(std::string_view name, std::string_view value)
{
    open();
    appendParamLine(text_, name, value);
    return *this;
}

AppletTag& AppletTag::paramIfSet(std::string_view name, std::string_view value)
{
    // Only an empty value is skipped; a value of blanks still gives a line.
    if (!value.empty())
        param(name, value);
    return *this;
}

AppletTag& AppletTag::line(std::string_view text)
{
    open();
    text_.append(text).append(kCrLf);
    return *this;
}

std::string AppletTag::finish()
{
    open();
    text_.append("</APPLET>").append(kCrLf);
    return std::move(text_);
}

}  // namespace quillon
