/*
 * Validates UTF-8 strictly, converts Windows-1252 bytes to UTF-8, and sorts a file's raw bytes
 * into text, binary or UTF-16 by where NUL bytes fall. decodeTextFile joins the first two: a valid
 * UTF-8 buffer is returned as it is, and anything else is re-encoded byte by byte.
 */
#include "animator/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quillon {

bool isValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned min = 0;  // second byte's range, which rules out overlongs and surrogates
        unsigned max = 0xBF;
        // The lead byte fixes the sequence length and the allowed range of the second byte. C0, C1
        // and F5 to FF are never valid leads and fall through to the else branch.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            min = 0x80;
        } else if (c == 0xE0) {
            length = 3;
            // E0 requires a second byte of A0 or more, which rules out three-byte forms of code
            // points below U+0800; E0 80 80 is refused.
            min = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            length = 3;
            min = 0x80;
        } else if (c == 0xED) {
            length = 3;
            min = 0x80;
            // ED stops at 9F, which excludes the surrogates U+D800 to U+DFFF.
            max = 0x9F;
        } else if (c == 0xF0) {
            length = 4;
            min = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            length = 4;
            min = 0x80;
        } else if (c == 0xF4) {
            length = 4;
            min = 0x80;
            // F4 stops at 8F, so nothing past U+10FFFF passes.
            max = 0x8F;
        } else {
            return false;
        }
        // The length is checked before p[1] is read, so a sequence cut off at the end is refused
        // instead of read past the buffer.
        if (static_cast<std::size_t>(end - p) < length)
            return false;
        if (p[1] < min || p[1] > max)
            return false;
        // Bytes after the second need only the 10xxxxxx pattern.
        for (std::size_t i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

namespace {

// 0x80 to 0x9F; the undefined bytes map to themselves.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, unsigned code)
{
    // Every code passed here is below 0x10000, so one to three bytes suffice.
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Only a starting capacity: any byte from 0x80 up becomes two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Only 0x80 to 0x9F go through the table; every other byte equals its code point, so 0xE9
        // becomes C3 A9.
        if (c >= 0x80 && c < 0xA0)
            appendUtf8(out, kHighControls[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

namespace {

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Tab, CR and LF count as text, not as control codes.
    return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// Latin text in UTF-16 has a NUL as every low or every high byte, beside a
// character that is no control code. Judged on the first pairs only: a
// binary file soon has NULs in both halves, or beside a control code.
bool looksLikeUtf16(std::string_view bytes)
{
    constexpr std::size_t kPairs = 64;
    const std::size_t pairs = std::min(kPairs, bytes.size() / 2);
    std::size_t highNul = 0;  // little-endian: the second byte is NUL
    std::size_t lowNul = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const char first = bytes[2 * i];
        const char second = bytes[2 * i + 1];
        // A pair with NUL on both sides, or a NUL beside a control code, marks the bytes as binary
        // at once.
        if ((first == '\0' && (second == '\0' || isControl(second))) || (second == '\0' && isControl(first)))
            return false;
        highNul += second == '\0' ? 1 : 0;
        lowNul += first == '\0' ? 1 : 0;
    }
    // Example: "A\0B\0" is 2 pairs with highNul 2 and lowNul 0, and 4 >= 2, so it counts as
    // UTF-16. Bytes with NULs in both halves fail the other side's zero test.
    return pairs > 0 && ((highNul * 2 >= pairs && lowNul == 0) || (lowNul * 2 >= pairs && highNul == 0));
}

}  // namespace

TextShapeFound textShape(std::string_view bytes)
{
    const auto nul = bytes.find('\0');
    const std::size_t nulAt = nul == std::string_view::npos ? 0 : nul + 1;
    // A byte order mark in either order decides UTF-16 before any NUL is looked at.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return {TextShape::Utf16, nulAt};
    // With no NUL the bytes count as text, even when they are not valid UTF-8.
    if (nulAt == 0)
        return {};
    return {looksLikeUtf16(bytes) ? TextShape::Utf16 : TextShape::Binary, nulAt};
}

std::string decodeTextFile(std::string bytes)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom))
        bytes.erase(0, kBom.size());
    // Valid UTF-8 returns the buffer that was passed in, so nothing is copied.
    if (isValidUtf8(bytes))
        return bytes;
    return windows1252ToUtf8(bytes);
}

}  // namespace quillon
