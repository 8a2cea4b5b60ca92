/*
 * Converts between decimal text and double with its own whole-number arithmetic instead of the C
 * library's parsing and printing. decimalToDouble reads the digits into one big integer and puts
 * the power of ten on the numerator or the denominator. It then scales the pair so their quotient
 * has 63 or 64 bits, divides bit by bit, and rounds that quotient with any remainder as a sticky
 * bit. exactDecimal writes a double as an odd integer times a power of two, then turns that into
 * an integer times a power of ten whose digits are the answer. Natural supplies the big integers
 * for both.
 */
#include "snippet/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quillon {

namespace {

// A natural number in 32-bit limbs, lowest first, with no zero limb on top.
// Only what the two conversions need; the numbers stay below 4,000 bits.
class Natural {
public:
    // Zero has no limbs; 2^32 + 5 becomes {5, 1}.
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return limbs_.empty(); }

    int bitLength() const
    {
        if (limbs_.empty())
            return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
            ++bits;
        return bits;
    }

    // On zero the loop does nothing and a non-zero addend becomes the only limb, which is how the
    // first digit enters.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    // Times base^exponent, with base^step fitting 32 bits.
    void multiplyPower(std::uint32_t base, int exponent)
    {
        // Tens gather into a chunk until one more would pass 32 bits, so 10^20 is applied as 10^9,
        // 10^9 and 10^2. Fives go thirteen at a time.
        std::uint32_t chunk = 1;
        int inChunk = 0;
        for (int i = 0; i < exponent; ++i) {
            if (chunk > std::numeric_limits<std::uint32_t>::max() / base) {
                multiplyAdd(chunk);
                chunk = 1;
                inChunk = 0;
            }
            chunk *= base;
            ++inChunk;
        }
        if (inChunk > 0)
            multiplyAdd(chunk);
    }

    // Shifts inside the limbs first, carrying each limb's high bits into the next one up, then
    // inserts whole zero limbs at the low end.
    void shiftLeft(int bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Divides by `divisor` in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
            // The remainder is below the divisor, so remainder * 2^32 plus a limb fits in 64 bits.
            const std::uint64_t current = (remainder << 32) | *it;
            *it = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    friend int compare(const Natural& a, const Natural& b)
    {
        // Relies on trimmed limbs: more limbs means the larger number.
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // this -= other, where other <= this.
    void subtract(const Natural& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t diff = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = diff < 0 ? 1 : 0;
            if (diff < 0)
                diff += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(diff);
        }
        trim();
    }

    std::string toDecimal() const
    {
        Natural rest = *this;
        std::string text;
        while (!rest.isZero()) {
            // Takes nine digits per division, written lowest first and padded with zeros.
            // 1000000005 gives "500000000" then "100000000"; dropping the top chunk's padding and
            // reversing leaves "1000000005".
            std::uint32_t chunk = rest.divide(1'000'000'000);
            for (int i = 0; i < 9; ++i) {
                text.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        std::reverse(text.begin(), text.end());
        return text;
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// (mantissa + a little more when `sticky`) * 2^exponent, rounded to the
// nearest double, ties to even. `mantissa` has its top bit at 62 or 63.
double roundToDouble(std::uint64_t mantissa, int exponent, bool sticky)
{
    // lead is the power of two of the mantissa's top bit; a lead above 1023 is past every finite
    // double.
    const int length = mantissa >> 63 ? 64 : 63;
    const int lead = exponent + length - 1;
    if (lead > 1023)
        return std::numeric_limits<double>::max();
    // Below the smallest normal number fewer bits are kept.
    const int keep = lead >= -1022 ? 53 : 53 - (-1022 - lead);
    // For example, lead -1030 keeps 53 - 8 = 45 bits, and a 64-bit mantissa then drops 19.
    const int drop = length - keep;
    if (drop > 64)
        return 0;
    const std::uint64_t kept = drop >= 64 ? 0 : mantissa >> drop;
    const std::uint64_t rest = drop >= 64 ? mantissa : mantissa & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    // Rounds half to even: up when past half, and at exactly half up when more followed (sticky)
    // or the kept value is odd.
    const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    const double value = std::ldexp(static_cast<double>(kept + (up ? 1 : 0)), exponent + drop);
    // Rounding up from the largest finite value can overflow; that result also becomes the largest
    // finite double.
    return std::isinf(value) ? std::numeric_limits<double>::max() : value;
}

// Past this many significant digits only whether more follow matters: a
// point halfway between two doubles never needs more than 767.
constexpr std::size_t KeptDigits = 800;

}  // namespace

double decimalToDouble(std::string_view number)
{
    std::string digits;
    long long exponent = 0;
    std::size_t i = 0;
    bool anyDigit = false;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        digits.push_back(number[i]);
        anyDigit = true;
    }
    // Each fraction digit lowers the exponent by one: "1.5e-3" gives digits "15" and exponent -1,
    // then -4 once the written exponent is added.
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            digits.push_back(number[i]);
            --exponent;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        if (i == number.size())
            return 0;
        long long written = 0;
        // Clamping at 10^9 keeps a long run of exponent digits from overflowing.
        for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
            written = std::min(written * 10 + (number[i] - '0'), 1'000'000'000LL);
        exponent += minus ? -written : written;
    }
    if (i != number.size())
        return 0;

    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return 0;
    const auto last = digits.find_last_not_of('0');
    // Trailing zeros move into the exponent: "1500" becomes "15" with exponent 2.
    exponent += static_cast<long long>(digits.size() - last - 1);
    digits.erase(last + 1);
    // With 805 digits, 800 are kept, a 1 is added as the 801st, and the exponent grows by 4, so
    // the value keeps its place.
    if (digits.size() > KeptDigits) {
        // The last digit is not 0, so something follows the kept ones.
        exponent += static_cast<long long>(digits.size() - KeptDigits - 1);
        digits.resize(KeptDigits);
        digits.push_back('1');
    }
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;
    // For "1.5e-3", 2 digits and exponent -4 give magnitude -2, and 0.0015 lies in [0.001, 0.01).
    if (magnitude > 310)
        return std::numeric_limits<double>::max();
    if (magnitude < -324)
        return 0;

    Natural numerator;
    for (const char c : digits)
        numerator.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    Natural denominator(1);
    if (exponent >= 0)
        numerator.multiplyPower(10, static_cast<int>(exponent));
    else
        denominator.multiplyPower(10, static_cast<int>(-exponent));
    // Scale so that the quotient has 63 or 64 bits.
    const int shift = 63 + denominator.bitLength() - numerator.bitLength();
    // For "1.5e-3": numerator 15 (4 bits), denominator 10^4 (14 bits), so shift = 63 + 14 - 4 =
    // 73.
    if (shift > 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    std::uint64_t quotient = 0;
    // Restoring division, one bit at a time; whatever stays in numerator is the remainder.
    for (int bit = 63; bit >= 0; --bit) {
        Natural step = denominator;
        step.shiftLeft(bit);
        if (compare(numerator, step) >= 0) {
            numerator.subtract(step);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return roundToDouble(quotient, -shift, !numerator.isZero());
}

ExactDecimal exactDecimal(double value)
{
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value))
        return {};
    int binaryExponent = 0;
    // frexp gives a fraction in [0.5, 1), so fraction * 2^53 is an exact integer and value =
    // mantissa * 2^exponent.
    const double fraction = std::frexp(value, &binaryExponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int exponent = binaryExponent - 53;
    // Dropping the zero bits keeps the power of five small. For example, 1500 ends as 375 * 2^2,
    // giving "1500", whose first digit stands at 10^3.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    Natural exact(mantissa);
    int tens = 0;
    if (exponent >= 0) {
        exact.shiftLeft(exponent);
    } else {
        // m / 2^k = m * 5^k / 10^k
        exact.multiplyPower(5, -exponent);
        // For example, 0.5 = 1 * 2^-1 becomes 5 with tens -1, so the result is {"5", -1}.
        tens = exponent;
    }
    const std::string all = exact.toDecimal();
    ExactDecimal result;
    result.exponent = static_cast<int>(all.size()) - 1 + tens;
    result.digits = all.substr(0, all.find_last_not_of('0') + 1);
    return result;
}

}  // namespace quillon
