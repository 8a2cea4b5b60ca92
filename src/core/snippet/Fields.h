// How generators read their entry fields: colours, loop counts, numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// "r,g,b" from a 24-bit colour with red in the low byte.
std::string ColorTriple(std::uint32_t color);

// Last 11 characters, trimmed of blanks. Empty field: empty result (no line).
std::string readColorField(std::string_view field);

// First two characters, trimmed of blanks ("0 - Infinite" -> "0", "100" -> "10").
std::string readLoopCount(std::string_view field);

// The number a text starts with; 0 when it starts with none. A number too
// small to store reads as 0, one too large as the largest of its sign.
double LeadingNumber(std::string_view text);

// Numbers the generators compute: "50", "37.5", "-3". Whole numbers exactly,
// others to fifteen significant digits; never an exponent, never a locale's
// decimal comma.
std::string formatNumber(double value);

// Blanks removed at both ends (blanks only, as the old reader did).
std::string_view trimBlanks(std::string_view text);

inline constexpr std::array<std::string_view, 8> ColorList{
    "Black  -               0,0,0",     "Blue  -                0,0,255",
    "Red  -                 255,0,0",   "Green  -               0,255,0",
    "Cyan  -                0,255,255", "Magenta  -             255,0,255",
    "Yellow  -              255,255,0", "White  -               255,255,255",
};

inline constexpr std::array<std::string_view, 3> FontList{"Arial", "Courier", "TimesRoman"};

inline constexpr std::array<std::string_view, 11> LoopCountList{
    "0 - Infinite", "1 time",  "2 times", "3 times", "4 times",  "5 times",
    "6 times",      "7 times", "8 times", "9 times", "10 times",
};

inline constexpr std::array<std::string_view, 9> AlignmentList{
    "Top",       "Middle",    "Bottom(Default)", "Left",     "Right",
    "Texttop",   "Absmiddle", "Baseline",        "Absbottom",
};

inline constexpr std::array<std::string_view, 4> TargetFrameList{"_Blank", "_Parent", "_Self", "_Top"};

}  // namespace quillon
