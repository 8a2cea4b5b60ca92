/*
 * Reads and writes the text of generator entry fields. Colour and loop-count fields are cut by
 * character count, where only UTF-8 lead bytes are counted so a multi-byte character is never
 * split, and are then trimmed of blanks. LeadingNumber walks a text through a Cursor that hides
 * spaces, tabs and newlines. It handles &H and &O radix prefixes, a sign, a decimal point and an
 * exponent, and passes the collected decimal text to decimalToDouble. formatNumber turns a double
 * back into plain positional text from exactDecimal's digits and exponent, rounding non-whole
 * values to fifteen significant digits.
 */
#include "snippet/Fields.h"

#include "snippet/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillon {

// Bytes are peeled off from the low end, so 255 gives "255,0,0" and 0xFF0000 gives "0,0,255". Any
// bits above the third byte are ignored.
std::string ColorTriple(std::uint32_t color)
{
    const unsigned red = color % 256;
    color /= 256;
    const unsigned green = color % 256;
    color /= 256;
    const unsigned blue = color % 256;
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

// Only the space character is trimmed, so tabs stay. An empty or all-blank text gives an empty
// view. The result points into the caller's text, so that text must outlive it.
std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // last is searched only after first was found, so last >= first and the length is at least 1.
    return text.substr(first, last - first + 1);
}

namespace {

// Fields hold UTF-8: the reading rules count characters, not bytes.
bool isContinuation(char c)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character, and every other byte starts one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset where the last `count` characters of `text` start.
std::size_t startOfLast(std::string_view text, std::size_t count)
{
    // Steps back one byte at a time and counts a character at each lead byte, so the offset lands
    // on a lead byte. A text with fewer than count characters gives 0, which means the whole text:
    // "ab" with count 11 gives 0.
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
    // Takes one byte, then swallows its continuation bytes, once per character. It stops at the
    // end of the text, so "1" with count 2 gives 1.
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
    // Each ColorList entry keeps its triple, padded with blanks, in its last eleven characters, so
    // "Blue  -                0,0,255" gives "0,0,255". The offset never exceeds the size, so
    // substr cannot throw.
    return std::string(trimBlanks(field.substr(startOfLast(field, 11))));
}

std::string readLoopCount(std::string_view field)
{
    // The count is in the first two characters of each LoopCountList entry: "10 times" gives "10",
    // and "1 time" gives "1" after trimming.
    return std::string(trimBlanks(field.substr(0, lengthOfFirst(field, 2))));
}

namespace {

// A carriage return is not skipped, so it ends a number like any other non-digit.
bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Walks a text the way the number reader sees it: skipped characters vanish.
class Cursor {
public:
    // Skipping at construction means peek sees the first significant character straight away.
    explicit Cursor(std::string_view text) : text_(text) { skip(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    // '\0' at the end matches no digit, sign, point or prefix test, so every reading loop stops
    // there.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance()
    {
        ++pos_;
        // Skipping after each step makes blanks inside a number vanish: "1 2" reads as 12.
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

// Accumulates digits until a character that is not a digit of the radix. In base 8, '8' and '9'
// stop the loop through the digit >= radix test. For example, "1F" in base 16 gives 1*16+15 = 31.
// If no digit is read, the result is 0.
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

}  // namespace

double LeadingNumber(std::string_view text)
{
    Cursor cur(text);
    // After "&", only H/h or O/o start a number; "&X" or a bare "&" reads as 0.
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

    // Only digits and one point go into number, so decimalToDouble receives an unsigned decimal
    // text. For example, " - 3.5e2x" collects "3.5" and then "e2", and the result is -350.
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
    // A lone sign or point, such as "-" or ".", reads as 0, and so does text with no leading
    // digits.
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
        // The exponent is kept only if digits follow it: "1e" and "1e+" both read as 1.
        if (expDigits)
            number += exponent;
    }

    const double value = decimalToDouble(number);
    // "-0" gives negative zero here; formatNumber writes it as "0".
    return negative ? -value : value;
}

std::string formatNumber(double value)
{
    if (value == 0 || std::isnan(value))
        return "0";  // also folds -0
    if (std::isinf(value))  // a sum ran past the largest number: write the largest of its sign
        value = std::copysign(std::numeric_limits<double>::max(), value);
    // digits are the significant digits, and exponent is the power of ten of the first one: 37.5
    // gives "375" with exponent 1.
    auto [digits, exponent] = exactDecimal(value);
    std::string text = value < 0 ? "-" : "";
    if (value != std::trunc(value) && digits.size() > 15) {
        // Fifteen significant digits, like the numbers the old program
        // printed: 8.03 * 1000 is "8030", not "8029.999999999999". Ties go
        // to the even digit, as they do in printf.
        const char next = digits[15];
        // A 5 followed by further digits is above the halfway point and rounds up. A lone final 5
        // rounds up only when the fifteenth digit is odd.
        const bool up = next > '5' || (next == '5' && (digits.size() > 16 || (digits[14] - '0') % 2 == 1));
        digits.resize(15);
        if (up) {
            // The carry drops trailing nines and raises the last non-nine digit, so "123999…"
            // becomes "124". Fifteen nines become "1" with the exponent raised by one, which turns
            // 9.99…9 into "10".
            auto pos = digits.find_last_not_of('9');
            if (pos == std::string::npos) {
                digits = "1";
                ++exponent;
            } else {
                ++digits[pos];
                digits.resize(pos + 1);
            }
        }
        digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0
    }
    // Whole numbers are written exactly, however large; nothing in exponent form.
    if (exponent < 0) {
        // Example: 0.05 has digits "5" and exponent -2, giving "0." plus one zero plus "5", that
        // is "0.05".
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        // Whole numbers are padded with zeros: 50 has digits "5" and exponent 1, so whole is 2 and
        // the text is "50".
        text.append(digits).append(whole - digits.size(), '0');
    } else {
        // For 37.5, whole is 2, giving "37", then ".", then "5".
        text.append(digits, 0, whole).append(".").append(digits, whole);
    }
    return text;
}

}  // namespace quillon
