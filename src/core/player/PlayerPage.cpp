#include "player/PlayerPage.h"

namespace quillon {

bool isAppletSnippet(std::string_view code)
{
    return code.starts_with("<APPLET ");
}

std::string playerPage(std::string_view snippet)
{
    std::string page = "<!DOCTYPE html>\r\n"
                       "<html>\r\n"
                       "<head>\r\n"
                       "<meta charset=\"utf-8\">\r\n"
                       "<title>Quillon</title>\r\n"
                       "</head>\r\n"
                       "<body>\r\n";
    page += snippet;
    if (!snippet.empty() && snippet.back() != '\n')
        page += "\r\n";
    page += "<script src=\"";
    page += kPlayerFileName;
    page += "\"></script>\r\n"
            "</body>\r\n"
            "</html>\r\n";
    return page;
}

}  // namespace quillon
