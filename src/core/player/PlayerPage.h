// The player script that makes Quillon's applet tags play in today's
// browsers, and the page that holds a snippet together with it.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kPlayerFileName = "quillon-player.js";

// The whole text of quillon-player.js.
std::string_view playerScript();

// Whether generated code is an applet tag (the three script pages are whole
// pages of their own and need no player).
bool isAppletSnippet(std::string_view code);

// A complete page (CR LF line ends) with the snippet in its body, unchanged,
// followed by the line that loads the player from the page's folder.
std::string playerPage(std::string_view snippet);

// The same page with the player's text inside it instead of beside it, for
// a page shown from memory where no quillon-player.js lies in its folder.
std::string playerPageWithScript(std::string_view snippet);

}  // namespace quillon
