// Exact conversions between decimal text and double, written out in full so
// that every toolchain (the desktop's and WebAssembly's) gives the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The double nearest to `number` (ties to even), where `number` is digits
// with an optional point and an optional exponent ("12", "1.5e-3", ".5",
// "3."), without a sign. Too large to store: the largest finite double. Too
// small: 0. Text outside that form reads as 0.
double decimalToDouble(std::string_view number);

// A finite double written out exactly: its decimal digits without leading or
// trailing zeros ("" for zero) and the power of ten of the first digit, so
// that 0.0125 is {"125", -2} and 1500 is {"15", 3}. The sign is left out.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};
ExactDecimal exactDecimal(double value);

}  // namespace quillon
