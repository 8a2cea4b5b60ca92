/*
 * Wraps a snippet in a minimal HTML5 page whose body ends with the player. The player comes either
 * as a script element that loads the player file from the page's folder or as an inline script
 * holding its whole text. Both forms share one page builder.
 */
#include "player/PlayerPage.h"

namespace quillon {

bool isAppletSnippet(std::string_view code)
{
    // The test is case-sensitive and needs the trailing space: "<applet code" or "<APPLETS" does
    // not count.
    return code.starts_with("<APPLET ");
}

namespace {

std::string pageAround(std::string_view snippet, std::string_view scriptElement)
{
    std::string page = "<!DOCTYPE html>\r\n"
                       "<html>\r\n"
                       "<head>\r\n"
                       "<meta charset=\"utf-8\">\r\n"
                       "<title>Quillon</title>\r\n"
                       "</head>\r\n"
                       "<body>\r\n";
    page += snippet;
    // A CR LF is added only when the snippet lacks a final line break; an empty snippet gets none.
    if (!snippet.empty() && snippet.back() != '\n')
        page += "\r\n";
    page += scriptElement;
    page += "\r\n"
            "</body>\r\n"
            "</html>\r\n";
    return page;
}

}  // namespace

std::string playerPage(std::string_view snippet)
{
    std::string element = "<script src=\"";
    element += kPlayerFileName;
    element += "\"></script>";
    return pageAround(snippet, element);
}

std::string playerPageWithScript(std::string_view snippet)
{
    // "</" would end the element early (the script names its own tag in a
    // comment); "<\/" means the same inside the script's strings and comments.
    std::string element = "<script>\n";
    const std::string_view script = playerScript();
    // For example, "</script>" inside the script is copied as "<\/script>".
    for (std::size_t i = 0; i < script.size(); ++i) {
        element += script[i];
        if (script[i] == '<' && i + 1 < script.size() && script[i + 1] == '/')
            element += '\\';
    }
    element += "\n</script>";
    return pageAround(snippet, element);
}

}  // namespace quillon
