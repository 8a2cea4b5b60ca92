// The fade-in/fade-out page: a whole HTML document whose script fades the
// background colour as the page opens and as it is left.
#pragma once

#include <string>
#include <string_view>

#include "snippet/Result.h"

namespace quillon {

// The fade window's fields as typed. Defaults are the window's start values.
struct FadeSettings {
    std::string fadeInFrom;   // Text1
    std::string fadeInTo;     // Text2
    int fadeInSpeed = 125;    // Slider1: colour steps of the fade, 1 to 255
    std::string fadeOutFrom;  // Text3
    std::string fadeOutTo;    // Text4
    int fadeOutSpeed = 125;   // Slider2
};

inline constexpr int kFadeSpeedMin = 1;
inline constexpr int kFadeSpeedMax = 255;
inline constexpr int kFadeSpeedStart = 125;

inline constexpr const char* kFadeIntoMissing = "Please provide a color to fade into.";
inline constexpr const char* kFadeFromMissing = "Please provide a color to fade from.";
inline constexpr const char* kFadeOutToMissing = "Please provide a color to fade out to.";

// The script that opens the page; it ends with CR LF inside the open
// script element and its HTML comment, with the head still open.
std::string_view fadeTemplate();

GeneratorResult generateFadePage(const FadeSettings& s);

}  // namespace quillon
