/*
 * Builds the fade page as one string: the fixed script that defines the fade helpers, then a
 * fadein and a fadeout function made from the typed colours, then a top-level call that runs the
 * fade-in while the head loads, and last a body whose unload handler runs the fade-out. The
 * settings are checked first, so a refusal returns before any text is built. Each colour text goes
 * into a fade call as typed, so it must supply the three red, green and blue arguments itself.
 */
#include "pages/FadePage.h"

#include "snippet/Messages.h"

namespace quillon {

namespace {

// The visitor's browser runs this; keep it plain, old-style JavaScript.
constexpr std::string_view kTemplate =
    "<html>\r\n"
    "<head>\r\n"
    "<title>Hello!</title>\r\n"
    "<script language=\"JavaScript\">\r\n"
    "<!--\r\n"
    "/*\r\n"
    " * Fade-in/fade-out, version 3.0\r\n"
    " * Written by the Quillon team (support@quillon.example).\r\n"
    " * You may use and change this script freely on your own pages,\r\n"
    " * as long as this note stays with it.\r\n"
    " */\r\n"
    "\r\n"
    "// An object whose elements 1 to n are 0.\r\n"
    "function makearray(n) {\r\n"
    "        this.length = n;\r\n"
    "        for (var i = 1; i <= n; i++)\r\n"
    "                this[i] = 0;\r\n"
    "        return this;\r\n"
    "}\r\n"
    "\r\n"
    "// The hexadecimal digits: hexa[0] to hexa[15] hold 0 to 9 and a to f.\r\n"
    "var hexa = new makearray(16);\r\n"
    "for (var i = 0; i < 10; i++)\r\n"
    "        hexa[i] = i;\r\n"
    "hexa[10] = \"a\"; hexa[11] = \"b\"; hexa[12] = \"c\";\r\n"
    "hexa[13] = \"d\"; hexa[14] = \"e\"; hexa[15] = \"f\";\r\n"
    "\r\n"
    "// Two hexadecimal digits for one part of a colour, held to 0 to 255.\r\n"
    "function hex(i) {\r\n"
    "        if (i < 0)\r\n"
    "                return \"00\";\r\n"
    "        else if (i > 255)\r\n"
    "                return \"ff\";\r\n"
    "        else\r\n"
    "                return \"\" + hexa[Math.floor(i / 16)] + hexa[i % 16];\r\n"
    "}\r\n"
    "\r\n"
    "// Paints the page's background in the colour r, g, b.\r\n"
    "function setbgColor(r, g, b) {\r\n"
    "        var colour = \"#\" + hex(r) + hex(g) + hex(b);\r\n"
    "        document.bgColor = colour;\r\n"
    "        // The fade-in runs in the head, before the body exists.\r\n"
    "        document.documentElement.style.backgroundColor = colour;\r\n"
    "}\r\n"
    "\r\n"
    "// Fades the background from sr, sg, sb to er, eg, eb in step steps.\r\n"
    "function fade(sr, sg, sb, er, eg, eb, step) {\r\n"
    "        for (var i = 0; i <= step; i++) {\r\n"
    "                setbgColor(\r\n"
    "                        Math.floor(sr * ((step - i) / step) + er * (i / step)),\r\n"
    "                        Math.floor(sg * ((step - i) / step) + eg * (i / step)),\r\n"
    "                        Math.floor(sb * ((step - i) / step) + eb * (i / step)));\r\n"
    "        }\r\n"
    "}\r\n"
    "\r\n"
    "/* Usage: fade(start red, start green, start blue,\r\n"
    " *             end red, end green, end blue, number of steps)\r\n"
    " * Few steps (2) fade very fast, many steps (255) very slowly.\r\n"
    " * Example: fade(0,0,0, 255,255,255, 125) fades from black to white.\r\n"
    " */\r\n";

constexpr std::string_view kCrLf = "\r\n";

// Writes a function that calls fade with both colour texts and the step count. Name "fadein", from
// "0,0,0", to "255,255,255" and 125 steps give function fadein() { fade(0,0,0, 255,255,255, 125);
// } over three CR LF lines.
void appendFadeFunction(std::string& page, std::string_view name, const std::string& from,
                        const std::string& to, int steps)
{
    page += "function ";
    page += name;
    page += "() {\r\n        fade(";
    page += from;
    page += ", ";
    page += to;
    page += ", ";
    page += std::to_string(steps);
    page += ");\r\n}\r\n";
}

}  // namespace

std::string_view fadeTemplate()
{
    return kTemplate;
}

// The fade-in pair is checked before the fade-out pair, so its message wins when both are half
// filled. A fade-out missing its source gets the same message as a fade-in missing its source.
GeneratorResult generateFadePage(const FadeSettings& s)
{
    // Each frame's two colours come together or not at all.
    if (!s.fadeInFrom.empty() && s.fadeInTo.empty())
        return Refusal{kFadeIntoMissing, ""};
    if (s.fadeInFrom.empty() && !s.fadeInTo.empty())
        return Refusal{kFadeFromMissing, ""};
    if (s.fadeOutFrom.empty() && !s.fadeOutTo.empty())
        return Refusal{kFadeFromMissing, ""};
    if (!s.fadeOutFrom.empty() && s.fadeOutTo.empty())
        return Refusal{kFadeOutToMissing, ""};

    // Past the checks, a non-empty source implies a non-empty target, so the source alone decides
    // each fade.
    const bool fadeIn = !s.fadeInFrom.empty();
    const bool fadeOut = !s.fadeOutFrom.empty();

    std::string page;
    // The 400 bytes cover the fixed text added around the four colours. The reserve is only a
    // hint, and the string still grows past it.
    page.reserve(kTemplate.size() + 400 + s.fadeInFrom.size() + s.fadeInTo.size() +
                 s.fadeOutFrom.size() + s.fadeOutTo.size());
    page += kTemplate;
    page += kCrLf;
    // An absent piece still leaves its empty line behind.
    if (fadeIn)
        appendFadeFunction(page, "fadein", s.fadeInFrom, s.fadeInTo, s.fadeInSpeed);
    page += kCrLf;
    if (fadeOut)
        appendFadeFunction(page, "fadeout", s.fadeOutFrom, s.fadeOutTo, s.fadeOutSpeed);
    page += kCrLf;
    // At the script's top level the fade-in runs as the head is parsed, before the body exists.
    if (fadeIn)
        page += "/* do fadein */\r\nfadein();\r\n";
    page += kCrLf;
    page += "// -->\r\n</script>\r\n</head>\r\n";
    // The fade-out runs as the visitor leaves the page. Without one the body gets no handler, so
    // nothing calls a fadeout function that was never written.
    page += fadeOut ? "<BODY onUnLoad=\"fadeout()\">\r\n" : "<BODY>\r\n";
    page += "\r\n\r\n";
    page += "</BODY>\r\n</HTML>";

    return Generated{std::move(page), std::string(kCompleteDocumentAdvice)};
}

}  // namespace quillon
