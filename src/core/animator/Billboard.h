// The billboard wizard's per-image settings and its animator tag.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "animator/AnimatorTag.h"
#include "snippet/Result.h"

namespace quillon {

struct BillboardDirection {
    std::string_view text;  // as the direction box lists it
    std::string_view code;  // the scroll transition from that edge
    int picture;            // 1-based index into the direction pictures
};

inline constexpr std::array<BillboardDirection, 4> kBillboardDirections{{
    {"From left to right", "scroll(8)", 3},
    {"From right to left", "scroll(4)", 2},
    {"From top to bottom", "scroll(2)", 1},
    {"From bottom to top", "scroll(6)", 4},
}};

// An empty direction box scrolls in from the top.
inline constexpr std::string_view kBillboardDefaultTransition = "scroll(2)";
inline constexpr std::string_view kBillboardImageRequired = "You must enter an image into the Billboard Image List.";

// The row whose text or code is the given text; nullptr for anything else
// (the direction picture then stays as it is).
const BillboardDirection* findBillboardDirection(std::string_view textOrCode);

struct BillboardRow {
    std::string url;         // empty: no link
    TransitionCode transition;
    std::string target;

    bool operator==(const BillboardRow&) const = default;
};

// What the per-image page's boxes show for a row.
struct BillboardBoxes {
    std::string url;
    std::string direction;
    std::string target;
};

// The per-image settings, addressed by position in the image list. Rows
// are added as positions are reached: any number of images.
class BillboardImageSettings {
public:
    // A position never saved reads as an empty row.
    BillboardRow row(std::size_t position) const;
    std::size_t size() const { return rows_.size(); }

    // The boxes of the per-image page saved into a position's row.
    void saveBoxes(std::size_t position, std::string_view url, std::string_view direction, std::string_view target);
    BillboardBoxes loadBoxes(std::size_t position) const;

private:
    std::vector<BillboardRow> rows_;
};

// The billboard wizard's fields as typed (BBWizard).
struct BillboardSettings {
    std::vector<std::string> images;        // List1
    BillboardImageSettings imageSettings;   // per-image page
    std::string width;                      // Text20
    std::string height;                     // Text21
    std::string backgroundColor;            // Combo4
    std::string alignment;                  // Combo2
    std::string delay;                      // Text1, in seconds
};

// PAUSES: the delay in seconds as milliseconds; "1000" when empty.
std::string billboardPause(std::string_view delay);

std::string billboardTag(const BillboardSettings& s);
GeneratorResult generateBillboard(const BillboardSettings& s);

}  // namespace quillon
