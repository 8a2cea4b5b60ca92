#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "snippet/Decimal.h"
#include "snippet/Fields.h"

namespace quillon {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Smallest = std::numeric_limits<double>::denorm_min();

// The text of an ExactDecimal, "d.ddde-x", for reading back.
std::string scientific(const ExactDecimal& d)
{
    return d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
}

// Exactly half of `value`, written out: its digits times 5, one place lower.
std::string half(double value)
{
    const ExactDecimal d = exactDecimal(value);
    std::string digits;
    int carry = 0;
    for (auto it = d.digits.rbegin(); it != d.digits.rend(); ++it) {
        const int product = (*it - '0') * 5 + carry;
        digits.insert(digits.begin(), static_cast<char>('0' + product % 10));
        carry = product / 10;
    }
    int exponent = d.exponent - 1;
    if (carry != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry));
        ++exponent;
    }
    return scientific({digits, exponent});
}

double bitsToDouble(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(DecimalReading, AwkwardValues)
{
    const std::string zeros(900, '0');
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"0.1", 0x1.999999999999ap-4},
        {"0.3", 0x1.3333333333333p-2},
        {"8.03", 0x1.00f5c28f5c28fp+3},
        {"4.35", 0x1.1666666666666p+2},
        {"0.000001", 0x1.0c6f7a0b5ed8dp-20},
        {"1e21", 0x1.b1ae4d6e2ef50p+69},
        {"1e23", 0x1.52d02c7e14af6p+76},
        {"123456789012345678901234567890", 0x1.8ee90ff6c373ep+96},
        {"1.7976931348623157e308", Largest},
        {"1.7976931348623158e308", Largest},  // rounds down to it
        {"1.8e308", Largest},                 // past it: kept at it
        {"2.2250738585072014e-308", 0x1p-1022},               // smallest normal
        {"2.2250738585072009e-308", 0x0.fffffffffffffp-1022},  // largest below it
        {"5e-324", Smallest},
        {"4.9406564584124654e-324", Smallest},
        {"2.4703282292062328e-324", Smallest},  // just above half of it
        {"2.4703282292062327e-324", 0},         // just below
        {half(Smallest), 0},                    // exactly half: to the even neighbour, 0
        {half(3 * Smallest), 2 * Smallest},     // a tie among the smallest numbers
        {half(5 * Smallest), 2 * Smallest},
        // Ties between neighbours above 2^53 go to the even one...
        {"9007199254740993", 0x1p53},
        {"9007199254740995", 0x1.0000000000002p53},
        {"9007199254740993.0", 0x1p53},
        // ...unless anything follows, however far out.
        {"9007199254740993.00000000001", 0x1p53 + 2},
        {"9007199254740993." + zeros + "1", 0x1p53 + 2},
        {"9007199254740992" + zeros + "1e-901", 0x1p53},
        {"0000.00012500", 0.000125},
        {"125e-6", 0.000125},
        {"3.", 3},
        {".5", 0.5},
        {"1E+2", 100},
        {"", 0},
        {".", 0},
        {"1e", 0},  // the caller drops an exponent without digits
        {"0e999999999999", 0},
        {"1x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalToDouble(c.text), c.value) << c.text.substr(0, 60);
}

TEST(DecimalWriting, ExactDigits)
{
    struct Case {
        double value;
        const char* digits;
        int exponent;
    };
    const Case cases[] = {
        {0.015625, "15625", -2},
        {1500, "15", 3},
        {-2.5, "25", 0},
        {0.1, "1000000000000000055511151231257827021181583404541015625", -1},
        {1e21, "1", 21},
        {1e23, "99999999999999991611392", 22},
        {0x1p-10, "9765625", -4},
        {0, "", 0},
    };
    for (const auto& c : cases) {
        const ExactDecimal d = exactDecimal(c.value);
        EXPECT_EQ(d.digits, c.digits) << c.value;
        EXPECT_EQ(d.exponent, c.exponent) << c.value;
    }
    const ExactDecimal smallest = exactDecimal(Smallest);
    EXPECT_EQ(smallest.digits.size(), 751u);
    EXPECT_EQ(smallest.digits.substr(0, 17), "49406564584124654");
    EXPECT_EQ(smallest.exponent, -324);
    const ExactDecimal smallestNormal = exactDecimal(0x1p-1022);
    EXPECT_EQ(smallestNormal.digits.size(), 715u);
    EXPECT_EQ(smallestNormal.digits.substr(0, 17), "22250738585072013");
    EXPECT_EQ(smallestNormal.exponent, -308);
}

// Any double's exact digits read back as the same double, normal or not.
TEST(DecimalRoundTrip, ExactDigitsReadBack)
{
    std::mt19937_64 random(28);
    for (int i = 0; i < 3000; ++i) {
        const double value = bitsToDouble(random() & 0x7FFF'FFFF'FFFF'FFFFULL);
        if (!std::isfinite(value) || value == 0)
            continue;
        ASSERT_EQ(decimalToDouble(scientific(exactDecimal(value))), value) << std::hexfloat << value;
    }
}

TEST(DecimalWriting, FormatNumberRoundsTiesToEven)
{
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {123456789012345.5, "123456789012346"},
        {123456789012344.5, "123456789012344"},
        {-123456789012344.5, "-123456789012344"},
        {12345678901234.25, "12345678901234.2"},  // a tie: 2 is even
        {99999999999999.99, "100000000000000"},
        {0.1, "0.1"},
        {1e21, "1000000000000000000000"},
        {1e23, "99999999999999991611392"},
        {5e-324, "0." + std::string(323, '0') + "494065645841247"},
        {0.30000000000000004, "0.3"},
        {2.0 / 3, "0.666666666666667"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text) << std::hexfloat << c.value;
}

// The sums the generators make of what people type (a pause in seconds
// times 1000, half a height, twice a height less 6) come out as the decimal
// arithmetic gives them.
TEST(DecimalWriting, GeneratorArithmeticIsExact)
{
    for (int n = 0; n < 20000; ++n) {
        const std::string whole = std::to_string(n / 1000);
        std::string fraction = std::to_string(n % 1000);
        fraction.insert(0, 3 - fraction.size(), '0');
        const std::string seconds = whole + "." + fraction;  // "12.345"
        ASSERT_EQ(formatNumber(LeadingNumber(seconds) * 1000), std::to_string(n)) << seconds;

        const std::string height = std::to_string(n);
        const std::string halfHeight = std::to_string(n / 2) + (n % 2 != 0 ? ".5" : "");
        ASSERT_EQ(formatNumber(LeadingNumber(height) / 2), halfHeight) << height;
        ASSERT_EQ(formatNumber(2 * LeadingNumber(height) - 6), std::to_string(2 * n - 6)) << height;
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library reads and writes floating point, it agrees.
TEST(DecimalLibrary, AgreesWithCharconv)
{
    std::mt19937_64 random(3);
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        const double value = bitsToDouble(random() & 0x7FFF'FFFF'FFFF'FFFFULL);
        if (!std::isfinite(value) || value == 0)
            continue;
        // Seventeen digits and fewer: each rounds somewhere else.
        const int precision = 1 + i % 17;
        const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1).ptr;
        const std::string text(buf, end);
        double expected = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        (void)ptr;
        if (ec != std::errc{})
            continue;
        ASSERT_EQ(decimalToDouble(text), expected) << text;

        // The fifteen digits the generators write.
        const double fractional = std::ldexp(value, -std::ilogb(value) + i % 60 - 10);
        if (fractional == std::trunc(fractional))
            continue;
        const auto sciEnd = std::to_chars(buf, buf + sizeof buf, fractional, std::chars_format::scientific, 14).ptr;
        double rounded = 0;
        std::from_chars(buf, sciEnd, rounded);
        ASSERT_EQ(LeadingNumber(formatNumber(fractional)), rounded) << std::string(buf, sciEnd);
    }
}
#endif

}  // namespace
}  // namespace quillon
