// Text files from older versions were written in the Windows code page;
// these turn what is read into UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Every byte read as Windows-1252. The five bytes that code page leaves
// undefined become the control characters of the same number.
std::string windows1252ToUtf8(std::string_view bytes);

// What a text file's bytes show of it before it is decoded: text, or a
// NUL byte, which no text of ours holds. UTF-16 text is told apart (by its
// byte order mark, or by a NUL in every other byte) so that its reader
// can be told how to save it.
enum class TextShape { Text, Binary, Utf16 };

struct TextShapeFound {
    TextShape shape = TextShape::Text;
    std::size_t nulAt = 0;  // the first NUL byte, counted from 1; 0 for none (a byte order mark alone)
};

TextShapeFound textShape(std::string_view bytes);

// UTF-8 as it stands (a leading byte order mark dropped); anything else
// read as Windows-1252. UTF-8 keeps the bytes' own buffer: no copy.
std::string decodeTextFile(std::string bytes);

}  // namespace quillon
