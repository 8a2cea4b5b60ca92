// Texts shared by several windows, and the program's own fixed addresses.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kProgramTitle = "Quillon 3.0";

// The product's web page, written into the applets' URL lines.
inline constexpr std::string_view kProductUrl = "http://www.quillon.example/";
inline constexpr std::string_view kMakerEmail = "support@quillon.example";

inline constexpr std::string_view kSizeRequiredMessage =
    "Applet width and height properties are required.  Please enter them.";
inline constexpr std::string_view kPositiveValueMessage = "This must be a positive value.";

// "You will need to include the <files> file(s) with your HTML document ..."
// files: the names as they are to be read ("A.class and B.class").
std::string ClassFileAdvice(std::string_view files, bool plural);
// The animator family says "with your Web page".
std::string AnimatorClassFileAdvice(std::string_view files);

inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

inline constexpr std::string_view kCompleteDocumentAdvice =
    "The following code is a complete HTML document.\r\n"
    "Do not paste this code into an existing HTML document.\r\n"
    "Use it as an entirely new HTML document.";

inline constexpr std::string_view kExplorerLocalWarning =
    "- Internet Explorer 3.02 will not display this applet when loading it from your local hard "
    "drive.  You must use Netscape or upload it to your Web server to preview it.  See "
    "Troubleshooting in the help file for more.";

}  // namespace quillon
