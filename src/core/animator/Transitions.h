// The transitions the frame properties dialog offers, and the code it stores.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "animator/AnimatorTag.h"

namespace quillon {

// Each entry's first character is its direction character in a code.
inline constexpr std::array<std::string_view, 9> kAllDirections{
    "1-Northwest corner", "2-North edge",       "3-Northeast corner",
    "4-East edge",        "5-Southeast corner", "6-South edge",
    "7-Southwest corner", "8-West edge",        "r-Random location",
};
inline constexpr std::array<std::string_view, 5> kScrollDirections{
    "2-North edge", "4-East edge", "6-South edge", "8-West edge", "r-Random location",
};
inline constexpr std::array<std::string_view, 2> kSquishDirections{"2-North edge", "6-South edge"};

// What choosing a name does to the direction box.
enum class DirectionBoxChange {
    Fill,   // emptied, then filled with the name's directions
    Clear,  // emptied: no entries, no text
    Keep,   // entries and text stay as they were
};

struct TransitionInfo {
    std::string_view name;
    std::string_view description;     // ImgProps.Label5
    std::string_view directionLabel;  // ImgProps.Label6
    DirectionBoxChange box;
    std::span<const std::string_view> directions;  // the entries when box is Fill
    bool directionEnabled;
};

// In the order the transition box lists them.
inline constexpr std::array<TransitionInfo, 9> kTransitionTable{{
    {"random", "This causes the applet to randomly pick a transition.", "Direction:", DirectionBoxChange::Clear, {},
     false},
    {"expand", "Causes the new image to start at a point and slowly 'grow' so that it covers the old frame.",
     "Expand from:", DirectionBoxChange::Fill, kAllDirections, true},
    {"overwrite",
     "This is the default transition which simply writes the new image right overtop the old image.",
     "Direction:", DirectionBoxChange::Keep, {}, false},
    {"scroll",
     "Causes the new image to slide in slowly from a particular direction pushing the existing picture out of "
     "the frame.",
     "Scroll In from:", DirectionBoxChange::Fill, kScrollDirections, true},
    {"shrink", "Causes the existing image to collapse to a point, revealing the new image.", "Shrink down to:",
     DirectionBoxChange::Fill, kAllDirections, true},
    {"shutter",
     "Causes the border of the image frame to close over the old image completely then open up, revealing the "
     "next image.",
     "Direction:", DirectionBoxChange::Clear, {}, false},
    {"slidein",
     "Causes the new image to slide in slowly from a particular direction and cover the existing image.",
     "Slide In from:", DirectionBoxChange::Fill, kAllDirections, true},
    {"slideout",
     "Causes the existing image to slide out slowly in a particular direction uncovering the new image.",
     "Slide Out to:", DirectionBoxChange::Fill, kAllDirections, true},
    {"squish", "Causes the new image to 'squish' out the old image.", "Squish to:", DirectionBoxChange::Fill,
     kSquishDirections, true},
}};

// The table's row for a name (exact text); nullptr for any other text,
// which leaves the labels empty and the direction box as it was.
const TransitionInfo* findTransition(std::string_view name);

// "(3)" for "3-Northeast corner" or "3", and so on; empty for any other text.
std::string_view directionSuffix(std::string_view directionText);

// The code OK stores from the transition box's and the direction box's texts.
TransitionCode storedTransitionCode(std::string_view transitionText, std::string_view directionText);

// The dialog's opening: the name shown in the transition box, and the
// direction character shown in the direction box (empty when the code has none).
std::string_view transitionNameOf(std::string_view code);
std::string_view directionOf(std::string_view code);

}  // namespace quillon
