#pragma once

#include <string>

#include "snippet/Result.h"

namespace quillon {

// The typewriter window's fields as typed. Defaults are the window's start values.
struct TypewriterSettings {
    std::string text;             // Text16, multi-line (CR LF breaks)
    std::string font;             // Combo1
    std::string fontSize;         // Text19
    std::string textColor;        // Combo6
    std::string backgroundImage;  // Text17
    std::string backgroundColor;  // Combo4
    std::string loop = "0 - Infinite";  // Combo7
    std::string width;            // Text13
    std::string height;           // Text12
    std::string speed;            // Text18
};

inline constexpr const char* kTypewriterTextRequired = "You must type something in the text box.";

GeneratorResult generateTypewriter(const TypewriterSettings& s);

}  // namespace quillon
