/*
 * Builds the status bar page by placing one generated line, var msg = "text", between a fixed head
 * that opens scrollit_r2l and a fixed tail that holds the rest of that function and the page. The
 * body's onload calls the function with seed 99. Every call schedules the next one through
 * window.timerTwo: 100 ms apart within a pass, and 75 ms before the next pass, which restarts at
 * seed 100. For msg "Hi", seed 99 shows a blank, 99 more blanks and "Hi"; seed 0 shows " Hi"; seed
 * -1 shows " i"; seed -2 clears the bar and restarts.
 */
#include "pages/StatusBarPage.h"

#include "snippet/Messages.h"

namespace quillon {

namespace {

// Ends just after the function's opening brace, so the generated msg line is its first statement
// and is declared again on every call.
constexpr std::string_view kHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Document Title should be typed here</TITLE>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "\r\n"
    "<!-- Hide this script from browsers that do not know scripts\r\n"
    "function scrollit_r2l(seed)\r\n"
    "{\r\n";

// Starts with the ";" that ends the generated msg statement.
constexpr std::string_view kTail =
    ";\r\n"
    "        // seed counts down: above 100 the text waits, from 100 to 1 it is the\r\n"
    "        // number of blanks before it, below 1 the characters gone at the left.\r\n"
    "        var out = \" \";\r\n"
    "        var c;\r\n"
    "\r\n"
    "        if (seed > 100) {\r\n"
    "                // Waiting before the text comes in.\r\n"
    "                seed--;\r\n"
    "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(seed); }, 100);\r\n"
    "        }\r\n"
    "        else if (seed > 0) {\r\n"
    "                // Coming in from the right: seed blanks, then the text.\r\n"
    "                for (c = 0; c < seed; c++)\r\n"
    "                        out += \" \";\r\n"
    "                out += msg;\r\n"
    "                seed--;\r\n"
    "                window.status = out;\r\n"
    "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(seed); }, 100);\r\n"
    "        }\r\n"
    "        else if (-seed < msg.length) {\r\n"
    "                // Going out at the left, one character at a time.\r\n"
    "                out += msg.substring(-seed, msg.length);\r\n"
    "                seed--;\r\n"
    "                window.status = out;\r\n"
    "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(seed); }, 100);\r\n"
    "        }\r\n"
    "        else {\r\n"
    "                // Gone: clear the bar and start the next pass.\r\n"
    "                window.status = \" \";\r\n"
    "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(100); }, 75);\r\n"
    "        }\r\n"
    "}\r\n"
    "// script finished -->\r\n"
    "\r\n"
    "</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "\r\n"
    "<BODY onload=\"scrollit_r2l(99)\">\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

}  // namespace

std::string_view statusBarHeadTemplate()
{
    return kHead;
}

std::string_view statusBarTailTemplate()
{
    return kTail;
}

GeneratorResult generateStatusBarPage(const StatusBarSettings& s)
{
    std::string page;
    page.reserve(kHead.size() + kTail.size() + 24 + s.text.size());
    page += kHead;
    // No line break of its own: the tail's ";" and CR LF complete it.
    page += "        var msg  =\"";
    page += s.text;
    page += "\"";
    page += kTail;
    return Generated{std::move(page), std::string(kCompleteDocumentAdvice)};
}

}  // namespace quillon
