#pragma once

#include <string>

#include "snippet/Result.h"

namespace quillon {

// The two option groups start with neither button selected.
enum class ClockType { None, Hours24, Hours12 };  // Option1 / Option2
enum class ClockTimezone { None, Yours, Users };  // Option3 / Option4

// The clock window's fields as typed. Defaults are the window's start values.
struct ClockSettings {
    std::string width;            // Text1
    std::string height;           // Text2
    std::string backgroundColor;  // Combo4
    std::string font;             // Combo1
    std::string fontSize;         // Text19
    std::string followText;       // Text3
    ClockType clockType = ClockType::None;
    bool showSeconds = false;  // Check1
    bool showAmPm = false;     // Check2
    bool showDate = false;     // Check3
    ClockTimezone timezoneMode = ClockTimezone::None;
    std::string timezone;  // Text4, read only while "yours" is selected
};

inline constexpr const char* kClockTimezoneRequired =
    "Enter a value for the Timezone.  For example, enter -5 for GMT -5.";

// The applet's fixed notice and where its documentation lives.
inline constexpr const char* kClockCopyright = "Copyright (c) Quillon";
std::string clockDocumentation();

// "%hour;:%minute;" with the ticked pieces, two blanks and the follow text.
std::string clockTimeDisplay(const ClockSettings& s);

GeneratorResult generateClock(const ClockSettings& s);

}  // namespace quillon
