// Text files from older versions were written in the Windows code page;
// these turn what is read into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Every byte read as Windows-1252. The five bytes that code page leaves
// undefined become the control characters of the same number.
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 as it stands (a leading byte order mark dropped); anything else
// read as Windows-1252. UTF-8 keeps the bytes' own buffer: no copy.
std::string decodeTextFile(std::string bytes);

}  // namespace quillon
