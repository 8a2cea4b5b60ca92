/*
 * Builds the password page from the fixed head, one or two generated lines that decide where an
 * answer leads, and the fixed tail. For one password, the answer is compared with the typed
 * password: a match goes to the address and anything else goes back. For different passwords, the
 * answer itself names a page under the address.
 */
#include "pages/PasswordPage.h"

#include "snippet/Messages.h"

namespace quillon {

namespace {

// Empty and cancelled answers go back and stop there, so that the line
// generated after the head never sends them anywhere else.
constexpr std::string_view kHead =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "var username = \"\";\r\n"
    "function password() {\r\n"
    "  var passtext = prompt(\"Please enter password\", \"\");\r\n"
    "  if (passtext == \"\") {history.back(1); return;}\r\n"
    "  if (passtext == null) {history.back(1); return;}\r\n";

constexpr std::string_view kTail =
    "  }\r\n"
    "password();\r\n"
    "</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "<BODY><CENTER>\r\n"
    "<H1>WARNING</H1>\r\n"
    "<BR><BR>\r\n"
    "This is a password protected page.   Only Javascript enabled browsers can utilize this page.\r\n"
    "</CENTER></BODY>\r\n"
    "</HTML>\r\n";

}  // namespace

std::string_view passwordHeadTemplate()
{
    return kHead;
}

std::string_view passwordTailTemplate()
{
    return kTail;
}

// Only one slash goes: "pages//" becomes "pages/", and an empty address stays empty.
std::string_view withoutTrailingSlash(std::string_view address)
{
    if (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    return address;
}

GeneratorResult generatePasswordPage(const PasswordSettings& s)
{
    // Both password types use the trimmed address.
    const std::string_view address = withoutTrailingSlash(s.address);

    std::string page;
    page.reserve(kHead.size() + kTail.size() + 120 + s.password.size() + address.size());
    page += kHead;
    if (s.type == PasswordType::Different) {
        // Continues the head's last "if": every other answer names its page.
        page += "  else {window.location = \"";
        page += address;
        // With the address "pages/", trimmed to "pages", the answer "blue" leads to
        // "pages/blue.html".
        page += "/\" + passtext + \".html\" ;}\r\n";
    } else {
        page += "  if (passtext ==\"";
        page += s.password;
        page += "\")   {window.location = \"";
        page += address;
        page += "\" ;}\r\n";
        page += " else {history.back(1);}\r\n";
    }
    page += kTail;

    return Generated{std::move(page), std::string(kCompleteDocumentAdvice)};
}

}  // namespace quillon
