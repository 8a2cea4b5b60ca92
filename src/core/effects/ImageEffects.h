// The image effects window: one settings panel that four applets share
// (fade, cube, ripple, lake), the panel's layout per effect, and the
// generator that writes the chosen effect's tag.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "snippet/Result.h"

namespace quillon {

enum class ImageEffect { Fade, Cube, Ripple, Lake };

// The picker's entries, in the order of the enum.
inline constexpr std::array<std::string_view, 4> kImageEffectNames{
    "Image Fade", "Image Cube", "Image Ripple", "Lake Reflection"};

inline constexpr std::array<ImageEffect, 4> kImageEffects{ImageEffect::Fade, ImageEffect::Cube,
                                                          ImageEffect::Ripple, ImageEffect::Lake};

// The effect the picker's text names exactly; none for a typed text that
// names no entry.
std::optional<ImageEffect> imageEffectNamed(std::string_view pickerText);
std::string_view imageEffectName(ImageEffect effect);

// What follows the second text box (Text2) in its row.
enum class SecondBoxButton { None, Browse, PickColor };

// How the settings panel looks for one effect. A control that is hidden
// keeps an empty caption.
struct EffectPanel {
    std::string_view widthCaption;   // Label7
    std::string_view heightCaption;  // Label9
    std::string_view imageCaption;   // Label3 (Text1 and its Browse are always shown)

    bool secondBoxShown;             // Label4 and Text2
    std::string_view secondCaption;  // Label4
    SecondBoxButton secondButton;    // Command3 or Label8

    bool fourthCaptionShown;          // Label5
    std::string_view fourthCaption;   // Label5
    bool numberBoxShown;              // Text4 and its note Label10
    std::string_view numberNote;      // Label10
    bool targetShown;                 // Combo2

    bool sliderShown;                 // Label15, Label13, Slider2, Label14
    std::string_view sliderCaption;   // Label15
    std::string_view sliderLow;       // Label13, at the left end
    std::string_view sliderHigh;      // Label14, at the right end
    int sliderMin;
    int sliderMax;
    int sliderStart;                  // set again on every choice
    int sliderTick;

    bool rotationShown;               // Picture1

    std::string_view description;     // Label2; the preview buttons show it too
};

const EffectPanel& effectPanel(ImageEffect effect);

inline constexpr std::string_view kImageEffectsOpeningDescription =
    "Select an image effect from the pull-down box above.";
inline constexpr std::string_view kImageEffectsPreviewNote =
    "You can click these buttons to see a preview of each applet.  These are only static images of "
    "the applets.  The actual applets are animated.";

// The cube's three rotation sliders (X, Y, Z); never reset by a choice.
inline constexpr int kRotationMin = 1;
inline constexpr int kRotationMax = 75;
inline constexpr int kRotationStart = 10;
inline constexpr int kRotationTick = 5;
inline constexpr int kRotationSmallStep = 1;
inline constexpr int kRotationLargeStep = 5;
inline constexpr std::array<std::string_view, 3> kRotationCaptions{
    "X-axis Rotation speed :", "Y-axis Rotation speed:", "Z-axis Rotation speed:"};

inline constexpr std::string_view kImageEffectsSizeRequired =
    "Please input values for applet width and height.";
inline constexpr std::string_view kFadeImagesRequired = "Please input values for image #1 and image #2.";
inline constexpr std::string_view kImageNameRequired = "Please input image name.";
inline constexpr std::string_view kNoSuchEffect =
    "Please pick an effect from the list: Image Fade, Image Cube, Image Ripple or Lake Reflection.";

// Browse buttons of this window.
inline constexpr std::string_view kImageEffectsBrowseTitle = "Browse...";
inline constexpr std::string_view kImageEffectsBrowseFilter =
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg";
inline constexpr int kImageEffectsBrowseFilterIndex = 2;  // GIF files, counted from 1

// The window's fields as they stand when Done is pressed.
struct ImageEffectsSettings {
    std::string effect;         // Combo1's text, chosen or typed
    std::string width;          // Text5
    std::string height;         // Text6
    std::string image;          // Text1
    std::string second;         // Text2: image #2, background box or URL
    std::string number;         // Text4: fade pause (seconds) or ripple frames
    std::string target;         // Combo2
    int slider = 0;             // Slider2; each choice sets its effect's start value
    std::array<int, 3> rotation{kRotationStart, kRotationStart, kRotationStart};  // Slider1(0..2)
    // Red, green, blue of the last colour picked with "Select"; the box
    // Text2 only decides whether they are used.
    std::array<int, 3> background{0, 0, 0};
};

GeneratorResult generateImageEffect(const ImageEffectsSettings& s);

}  // namespace quillon
