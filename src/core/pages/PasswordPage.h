// The password page: a whole HTML document that asks for a password as it
// loads and sends the visitor on, or back.
#pragma once

#include <string>
#include <string_view>

#include "snippet/Result.h"

namespace quillon {

enum class PasswordType {
    One,        // Option1: one password opens one page
    Different,  // Option2: every password opens the page named after it
};

// The password window's fields as typed. Defaults are the window's start values.
struct PasswordSettings {
    PasswordType type = PasswordType::One;
    std::string password;  // Text1, used only by the one-password type
    std::string address;   // Text2
};

// Eight lines; the last is the statement that the different-passwords
// line's "else" attaches to.
std::string_view passwordHeadTemplate();
// Ten lines, from the function's closing brace to the end of the page.
std::string_view passwordTailTemplate();

// The address box's text with one trailing "/" removed, as Done leaves it.
std::string_view withoutTrailingSlash(std::string_view address);

// Never refuses.
GeneratorResult generatePasswordPage(const PasswordSettings& s);

}  // namespace quillon
