// The number fields that warn on every change of their text, held once as
// data: the windows bind them to their fields, quillon-gen runs them on its
// keys.
#pragma once

#include <array>
#include <string_view>

#include "snippet/Messages.h"

namespace quillon {

// What the field's LeadingNumber must not be.
enum class NumberCondition {
    BelowZero,             // number < 0
    ZeroOrBelow,           // number <= 0 (an empty field reads as 0)
    FilledAndZeroOrBelow,  // not empty and number <= 0
    BelowMinusTwo,         // number < -2
};

struct NumberCheck {
    std::string_view window;  // form name, "Typer"
    std::string_view field;   // control name, "Text13"
    NumberCondition condition;
    std::string_view message;
    bool emptiesField;  // else a warning only: the text stays as typed
};

inline constexpr std::string_view kAnimWidthMessage = "Enter a positive number for Applet Width.";
inline constexpr std::string_view kAnimHeightMessage = "Enter a positive number for Applet Height.";
inline constexpr std::string_view kFramePauseMessage =
    "Enter a number greater than -3 for Pauses.\r\n"
    "Use -1 to pause until user clicks mouse on animation.\r\n"
    "Use -2 to pause until user moves mouse over animation.";

// One entry per field.
inline constexpr std::array<NumberCheck, 7> kNumberChecks{{
    {"Typer", "Text13", NumberCondition::BelowZero, kPositiveValueMessage, true},     // applet width
    {"Typer", "Text12", NumberCondition::BelowZero, kPositiveValueMessage, true},     // applet height
    {"Typer", "Text18", NumberCondition::BelowZero, kPositiveValueMessage, true},     // speed of typing
    {"Typer", "Text19", NumberCondition::ZeroOrBelow, kPositiveValueMessage, true},   // font size
    {"Anim", "Text20", NumberCondition::FilledAndZeroOrBelow, kAnimWidthMessage, false},
    {"Anim", "Text21", NumberCondition::FilledAndZeroOrBelow, kAnimHeightMessage, false},
    {"ImgProps", "Text1", NumberCondition::BelowMinusTwo, kFramePauseMessage, false},  // pause
}};

inline constexpr const NumberCheck& kTyperWidthCheck = kNumberChecks[0];
inline constexpr const NumberCheck& kTyperHeightCheck = kNumberChecks[1];
inline constexpr const NumberCheck& kTyperSpeedCheck = kNumberChecks[2];
inline constexpr const NumberCheck& kTyperFontSizeCheck = kNumberChecks[3];
inline constexpr const NumberCheck& kAnimWidthCheck = kNumberChecks[4];
inline constexpr const NumberCheck& kAnimHeightCheck = kNumberChecks[5];
inline constexpr const NumberCheck& kFramePauseCheck = kNumberChecks[6];

// Whether the check shows its message for this text of its field.
bool numberCheckFails(const NumberCheck& check, std::string_view text);

// The check of a window's field; nullptr when the field has none.
const NumberCheck* numberCheckFor(std::string_view window, std::string_view field);

}  // namespace quillon
