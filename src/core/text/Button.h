// The dynamic button window (VozuvuRIDA3.class) and its generator.
#pragma once

#include <string>

#include "snippet/Result.h"
#include "text/ButtonProperties.h"

namespace quillon {

// The window's boxes as typed, all empty at opening, plus the three texts
// the properties dialog left (attributes cleared at every opening).
struct DynamicButtonSettings {
    std::string normalImage;   // Text2
    std::string normalText;    // Text5
    std::string overImage;     // Text6
    std::string overText;      // Text22
    std::string overSound;     // Text28
    std::string clickedImage;  // Text23
    std::string clickedText;   // Text24
    std::string url;           // Text27
    std::string target;        // Combo1, editable, TargetFrameList
    std::string clickedSound;  // Text29
    ButtonProperties properties;
};

inline constexpr const char* kButtonSizeRequired =
    "Be sure to set the applet height and width in the applet properties.";
inline constexpr const char* kButtonImageOrTextRequired = "You must enter a button image and/or button text.";

inline constexpr const char* kButtonImageFilter =
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg";
inline constexpr const char* kButtonSoundFilter = "All Files (*.*)|*.*|AU Files (*.au)|*.au";

// The three-paragraph message shown after the text is stored.
std::string buttonAdvice();

GeneratorResult generateButton(const DynamicButtonSettings& s);

}  // namespace quillon
