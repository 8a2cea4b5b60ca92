#pragma once

#include <string>
#include <string_view>

#include "snippet/Result.h"

namespace quillon {

// The swirly text window's fields as typed. Every box starts empty.
struct SwirlySettings {
    std::string text;             // Text7, multi-line (CR LF breaks)
    std::string width;            // Text10
    std::string height;           // Text11
    std::string font;             // Combo1
    std::string fontSize;         // Text9
    std::string yLocation;        // Text2
    std::string xLocation;        // Text3
    std::string backgroundColor;  // Text1, written unchanged
};

inline constexpr const char* kSwirlyTextRequired = "You must type something in the text box.";

// The vertical location used when none is typed: half the height's leading
// number, with a blank where a minus sign would stand (" 50", " 37.5", "-5").
std::string defaultSwirlyYLocation(std::string_view height);

GeneratorResult generateSwirly(const SwirlySettings& s);

}  // namespace quillon
