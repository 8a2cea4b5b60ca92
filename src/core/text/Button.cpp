/*
 * Builds the dynamic button applet's HTML from the window's boxes and the properties dialog's
 * result. It refuses while the size attributes are empty, or when there is neither a normal image
 * nor normal text. It always writes TEXT and URL, and writes TARGET, IMAGE and SOUND only when one
 * of their boxes is filled. It ends with the dialog's PARAM lines followed by a link-and-image
 * fallback, all as one raw line.
 */
#include "text/Button.h"

#include <initializer_list>

#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

namespace {

// Empty pieces are kept, so each state stays in its position: ("Go", "", "Hit") gives "Go||Hit".
std::string joinStates(std::initializer_list<std::string_view> fields)
{
    std::string out;
    bool first = true;
    for (const auto f : fields) {
        if (!first)
            out.push_back('|');
        out.append(f);
        first = false;
    }
    return out;
}

}  // namespace

std::string buttonAdvice()
{
    std::string out = ClassFileAdvice("VozuvuRIDA3.class", false);
    out.append(kParagraphBreak)
        .append("All images, sound files, the HTML file with the dynamic button applet HTML code and the "
                "VozuvuRIDA3.class file MUST reside in the same directory!")
        .append(kParagraphBreak)
        .append(kExplorerLocalWarning);
    return out;
}

GeneratorResult generateButton(const DynamicButtonSettings& s)
{
    const auto& p = s.properties;
    // Empty attributes: the properties were not confirmed in this opening.
    if (p.heightAttribute.empty() || p.widthAttribute.empty())
        return Refusal{kButtonSizeRequired, ""};
    if (s.normalImage.empty() && s.normalText.empty())
        return Refusal{kButtonImageOrTextRequired, ""};

    // The attributes already carry their leading blank.
    std::string open = "VozuvuRIDA3.class";
    open.append(p.heightAttribute).append(p.widthAttribute);
    // Sizes the buffer from the parts whose length varies most; AppletTag adds its own margin on
    // top.
    AppletTag tag(open, p.propertyLines.size() + s.url.size() + 256);
    tag.open();

    tag.param("TEXT", joinStates({s.normalText, s.overText, s.clickedText}));
    tag.param("URL", s.url.empty() ? kProductUrl : std::string_view(s.url));

    std::string targetAttribute;
    if (!s.target.empty()) {
        tag.param("TARGET", s.target);
        // The fallback link is given the same frame as the applet.
        targetAttribute.append(" TARGET=\"").append(s.target).append("\"");
    }
    // One filled state is enough to write all three, with blanks between the bars for the states
    // left empty.
    if (!s.normalImage.empty() || !s.overImage.empty() || !s.clickedImage.empty())
        tag.param("IMAGE", joinStates({s.normalImage, s.overImage, s.clickedImage}));
    if (!s.overSound.empty() || !s.clickedSound.empty())
        tag.param("SOUND", joinStates({s.overSound, s.clickedSound}));

    // Already whole lines, each with its CR LF.
    std::string fallback = p.propertyLines;
    // The HREF is the bare box: the product address is for the applet only.
    fallback.append("<A HREF=\"")
        .append(s.url)
        .append("\" ")
        .append(targetAttribute)
        .append("><IMG SRC=\"")
        .append(s.normalImage)
        .append("\" border=0></A>");
    // propertyLines already end in CRLF, so the link follows them on its own line, and line() ends
    // it with CRLF before "</APPLET>".
    tag.line(fallback);

    return Generated{tag.finish(), buttonAdvice()};
}

}  // namespace quillon
