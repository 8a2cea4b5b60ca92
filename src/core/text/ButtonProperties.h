// The button applet and text properties dialog: its boxes, and what OK
// makes of them for the dynamic button's generator.
#pragma once

#include <string>

namespace quillon {

// The dialog's boxes as typed. Every box starts empty at every opening.
struct ButtonPropertiesSettings {
    std::string width;                // Text26
    std::string height;               // Text25
    std::string font;                 // Text4
    std::string fontSize;             // Text3
    std::string textColor;            // Combo2, colour field
    std::string horizontalAlignment;  // Combo3: "", "left", "center", "right"
    std::string verticalAlignment;    // Combo4: "", "top", "center", "bottom"
    std::string backgroundColor;      // Combo1, colour field
    std::string highlight;            // Text30
};

// The three texts that carry the dialog's result to the dynamic button.
// Both attributes empty: OK has not been pressed since the button window opened.
struct ButtonProperties {
    std::string heightAttribute;  // ButtonHeightAttribute: " HEIGHT=40"
    std::string widthAttribute;   // ButtonWidthAttribute: " WIDTH=120"
    std::string propertyLines;    // ButtonPropertyLines: zero to seven PARAM lines
};

inline constexpr const char* kButtonDefaultSize = "100";

// What OK writes. It never refuses: empty sizes become 100, empty boxes give no line.
ButtonProperties confirmButtonProperties(const ButtonPropertiesSettings& s);

}  // namespace quillon
