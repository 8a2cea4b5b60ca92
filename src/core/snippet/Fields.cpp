#include "snippet/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillon {

std::string ColorTriple(std::uint32_t color)
{
    const unsigned red = color % 256;
    color /= 256;
    const unsigned green = color % 256;
    color /= 256;
    const unsigned blue = color % 256;
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

namespace {

// Fields hold UTF-8: the reading rules count characters, not bytes.
bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset where the last `count` characters of `text` start.
std::size_t startOfLast(std::string_view text, std::size_t count)
{
    std::size_t pos = text.size();
    while (count > 0 && pos > 0) {
        --pos;
        if (!isContinuation(text[pos]))
            --count;
    }
    return pos;
}

// Byte length of the first `count` characters of `text`.
std::size_t lengthOfFirst(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    while (pos < text.size() && count > 0) {
        ++pos;
        while (pos < text.size() && isContinuation(text[pos]))
            ++pos;
        --count;
    }
    return pos;
}

}  // namespace

std::string readColorField(std::string_view field)
{
    return std::string(trimBlanks(field.substr(startOfLast(field, 11))));
}

std::string readLoopCount(std::string_view field)
{
    return std::string(trimBlanks(field.substr(0, lengthOfFirst(field, 2))));
}

namespace {

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Walks a text the way the number reader sees it: skipped characters vanish.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { skip(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance()
    {
        ++pos_;
        skip();
    }

private:
    void skip()
    {
        while (pos_ < text_.size() && isSkipped(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

double readRadix(Cursor& cur, unsigned radix)
{
    double value = 0;
    for (;;) {
        const char c = cur.peek();
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (digit >= radix)
            break;
        value = value * radix + digit;
        cur.advance();
    }
    return value;
}

// For a number the reader could not store: whether it lies above 1 (too
// large) rather than below (too small). `number` is digits with an optional
// point and an optional exponent, as LeadingNumber gathers them.
bool tooLarge(std::string_view number)
{
    const auto e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (minus)
            exponent = -exponent;
    }
    // Power of ten of the first digit that is not 0.
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return place + exponent >= 0;
}

}  // namespace

double LeadingNumber(std::string_view text)
{
    Cursor cur(text);
    if (cur.peek() == '&') {
        cur.advance();
        const char kind = cur.peek();
        if (kind == 'H' || kind == 'h') {
            cur.advance();
            return readRadix(cur, 16);
        }
        if (kind == 'O' || kind == 'o') {
            cur.advance();
            return readRadix(cur, 8);
        }
        return 0;
    }

    bool negative = false;
    if (cur.peek() == '+' || cur.peek() == '-') {
        negative = cur.peek() == '-';
        cur.advance();
    }

    std::string number;
    bool anyDigit = false;
    auto takeDigits = [&] {
        while (cur.peek() >= '0' && cur.peek() <= '9') {
            number.push_back(cur.peek());
            anyDigit = true;
            cur.advance();
        }
    };
    takeDigits();
    if (cur.peek() == '.') {
        number.push_back('.');
        cur.advance();
        takeDigits();
    }
    if (!anyDigit)
        return 0;
    if (cur.peek() == 'e' || cur.peek() == 'E') {
        cur.advance();
        std::string exponent = "e";
        if (cur.peek() == '+' || cur.peek() == '-') {
            exponent.push_back(cur.peek());
            cur.advance();
        }
        bool expDigits = false;
        while (cur.peek() >= '0' && cur.peek() <= '9') {
            exponent.push_back(cur.peek());
            expDigits = true;
            cur.advance();
        }
        if (expDigits)
            number += exponent;
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too small to store reads as 0. Too large to store reads as the
        // largest finite number of its sign, so that sums and halves made
        // from it stay numbers.
        if (!tooLarge(number))
            return 0;
        value = std::numeric_limits<double>::max();
    } else if (ec != std::errc{}) {
        return 0;
    }
    return negative ? -value : value;
}

std::string formatNumber(double value)
{
    if (value == 0 || std::isnan(value))
        return "0";  // also folds -0
    if (std::isinf(value))  // a sum ran past the largest number: write the largest of its sign
        value = std::copysign(std::numeric_limits<double>::max(), value);
    char buf[512];
    if (value == std::trunc(value)) {
        // A whole number is written exactly, however large.
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
        return std::string(buf, res.ptr);
    }
    // Fifteen significant digits, like the numbers the old program printed:
    // 8.03 * 1000 is "8030", not "8029.999999999999". Never in exponent form.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));  // "-d.ddddddddddddddde-xx"
    const bool negative = sci.front() == '-';
    const auto e = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.')
            digits.push_back(c);
    }
    digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        text.append(digits).append(whole - digits.size(), '0');
    } else {
        text.append(digits, 0, whole).append(".").append(digits, whole);
    }
    return text;
}

}  // namespace quillon
