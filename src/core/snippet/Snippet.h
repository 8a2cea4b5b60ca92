// Shapes of generated applet HTML: parameter lines and the APPLET block.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kCrLf = "\r\n";

// <PARAM NAME=name VALUE="value">CRLF
std::string ParamLine(std::string_view name, std::string_view value);
void appendParamLine(std::string& out, std::string_view name, std::string_view value);

// Builds "<APPLET CODE=...>" CRLF, its lines, "</APPLET>" CRLF.
// Attribute order is the caller's: each generator has its own.
class AppletTag {
public:
    explicit AppletTag(std::string_view code, std::size_t expectedSize = 0);

    // " NAME=value", written as given (no quotes added).
    AppletTag& attribute(std::string_view name, std::string_view value);
    // Ends the opening line; must be called once, before any parameter.
    AppletTag& open();
    AppletTag& param(std::string_view name, std::string_view value);
    // A parameter whose value `write` appends to the text, for long values
    // that should not be built apart first.
    template <typename Write>
    AppletTag& paramWith(std::string_view name, Write&& write)
    {
        open();
        text_.append("<PARAM NAME=").append(name).append(" VALUE=\"");
        write(text_);
        text_.append("\">").append(kCrLf);
        return *this;
    }
    // Optional fields give no line at all when empty.
    AppletTag& paramIfSet(std::string_view name, std::string_view value);
    // A raw line (fallback markup, lower-case params); CRLF is appended.
    AppletTag& line(std::string_view text);
    // Closes with "</APPLET>" CRLF and hands the text over.
    std::string finish();

private:
    std::string text_;
    bool opened_ = false;
};

}  // namespace quillon
