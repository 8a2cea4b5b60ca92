// The status bar page: a whole HTML document that scrolls a text through
// the browser's status bar.
#pragma once

#include <string>
#include <string_view>

#include "snippet/Result.h"

namespace quillon {

// The status bar window's field as typed.
struct StatusBarSettings {
    std::string text;  // Text1, single-line
};

// Nine lines, ending inside the body of scrollit_r2l.
std::string_view statusBarHeadTemplate();
// Forty-eight lines; its first character is the ";" that ends the msg line.
std::string_view statusBarTailTemplate();

// Never refuses.
GeneratorResult generateStatusBarPage(const StatusBarSettings& s);

}  // namespace quillon
