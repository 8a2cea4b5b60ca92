/*
 * Checks the three page generators that wrap typed settings in fixed templates: the fade page, the
 * password page and the status-bar page. The first two tests pin the templates themselves, meaning
 * their line endings, counts, ends and the lines that carry their script behaviour. Each generator
 * appends text directly after a template and relies on its final line end. The generator tests
 * then compare whole pages built as template plus the expected inserted lines, through
 * generated(), which also requires the complete-document advice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"
#include "snippet/Messages.h"

namespace quillon {
namespace {

// A refusal yields text beginning with refused: and the message, so the following comparison shows
// the reason instead of an empty string.
std::string generated(const GeneratorResult& r)
{
    EXPECT_FALSE(r.refused());
    if (r.refused())
        return "refused: " + r.refusal().message;
    EXPECT_EQ(r.generated().advice, kCompleteDocumentAdvice);
    return r.generated().text;
}

std::size_t countLines(std::string_view text)
{
    std::size_t n = 0;
    // Only CR LF pairs are counted, and the search resumes two characters on, so no pair is
    // counted twice. Text without a pair gives 0.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// Every template line ends with CR LF, the last included, and no bare LF
// or CR hides in between.
TEST(PageTemplates, ShapeTheGeneratorsRelyOn)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t lines;
        std::string_view begins;
        std::string_view ends;
    };
    // The password head ends right after its empty and cancelled entry checks, where the generator
    // adds its own if and else lines. The status head ends on the line that opens the scrolling
    // function, where the message line goes.
    const Case cases[] = {
        {"fade", fadeTemplate(), 60, "<html>\r\n<head>\r\n<title>Hello!</title>\r\n<script language=\"JavaScript\">\r\n<!--\r\n", " */\r\n"},
        {"password head", passwordHeadTemplate(), 8, "<HTML>\r\n<HEAD>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n",
         "  var passtext = prompt(\"Please enter password\", \"\");\r\n"
         "  if (passtext == \"\") {history.back(1); return;}\r\n"
         "  if (passtext == null) {history.back(1); return;}\r\n"},
        {"password tail", passwordTailTemplate(), 10, "  }\r\npassword();\r\n",
         "This is a password protected page.   Only Javascript enabled browsers can utilize this page.\r\n"
         "</CENTER></BODY>\r\n</HTML>\r\n"},
        {"status head", statusBarHeadTemplate(), 9, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
         "<TITLE>Document Title should be typed here</TITLE>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n\r\n<!--",
         "function scrollit_r2l(seed)\r\n{\r\n"},
        {"status tail", statusBarTailTemplate(), 48, ";\r\n",
         "}\r\n// script finished -->\r\n\r\n</SCRIPT>\r\n</HEAD>\r\n\r\n\r\n<BODY onload=\"scrollit_r2l(99)\">\r\n"
         "\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countLines(c.text), c.lines) << c.name;
        // Equal counts of LF, CR and CR LF pairs prove that every CR and every LF belongs to a
        // pair. std::count returns a signed difference, hence the cast.
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), '\n'), static_cast<long>(c.lines)) << c.name;
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), '\r'), static_cast<long>(c.lines)) << c.name;
        EXPECT_TRUE(c.text.starts_with(c.begins)) << c.name;
        EXPECT_TRUE(c.text.ends_with(c.ends)) << c.name;
    }
    // The fade template leaves the script and its HTML comment open.
    EXPECT_EQ(fadeTemplate().find("-->"), std::string_view::npos);
    EXPECT_EQ(fadeTemplate().find("</script>"), std::string_view::npos);
}

// The lines that carry a template's behaviour, each a whole line of it, in
// this order (other lines may stand between them).
TEST(PageTemplates, LinesThatCarryTheBehaviour)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    // This timer line runs the next step 100 ms later. Traced with msg abc at seed 2, the bar
    // shows the leading blank, two more blanks and abc. Seeds 0, -1 and -2 then show abc, bc and c
    // after the blank, and at -3 the pass ends with a blank bar.
    const std::string_view nextStep = "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(seed); }, 100);";
    // For fade(0,0,0, 255,255,255, 125), step i sets each part to floor(255 * i / 125). So i = 0
    // paints #000000, and i = 125 paints #ffffff through hex(255) = ff.
    const Case cases[] = {
        {"fade",
         fadeTemplate(),
         {
             // The digit table: 0 to 9, then a to f.
             "var hexa = new makearray(16);",
             "for (var i = 0; i < 10; i++)",
             "        hexa[i] = i;",
             "hexa[10] = \"a\"; hexa[11] = \"b\"; hexa[12] = \"c\";",
             "hexa[13] = \"d\"; hexa[14] = \"e\"; hexa[15] = \"f\";",
             // Two digits, held to 00 to ff.
             "        if (i < 0)",
             "                return \"00\";",
             "        else if (i > 255)",
             "                return \"ff\";",
             "                return \"\" + hexa[Math.floor(i / 16)] + hexa[i % 16];",
             // The paint, also of the root element while the body does not exist yet.
             "        var colour = \"#\" + hex(r) + hex(g) + hex(b);",
             "        document.bgColor = colour;",
             "        document.documentElement.style.backgroundColor = colour;",
             // Every step from 0 up to and including step.
             "        for (var i = 0; i <= step; i++) {",
             "                        Math.floor(sr * ((step - i) / step) + er * (i / step)),",
             "                        Math.floor(sg * ((step - i) / step) + eg * (i / step)),",
             "                        Math.floor(sb * ((step - i) / step) + eb * (i / step)));",
         }},
        {"status tail",
         statusBarTailTemplate(),
         {
             "        var out = \" \";",
             // Waiting above 100.
             "        if (seed > 100) {",
             "                seed--;",
             nextStep,
             // Coming in: seed blanks, then the text.
             "        else if (seed > 0) {",
             "                for (c = 0; c < seed; c++)",
             "                        out += \" \";",
             "                out += msg;",
             "                seed--;",
             "                window.status = out;",
             nextStep,
             // Going out at the left until nothing is left.
             "        else if (-seed < msg.length) {",
             "                out += msg.substring(-seed, msg.length);",
             "                seed--;",
             "                window.status = out;",
             nextStep,
             // The end of a pass: a blank bar, and the next pass 75 ms later.
             "        else {",
             "                window.status = \" \";",
             "                window.timerTwo = window.setTimeout(function () { scrollit_r2l(100); }, 75);",
             "<BODY onload=\"scrollit_r2l(99)\">",
         }},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> lines;
        // The text is split on CR LF. A final piece without a line end is still taken whole,
        // because substr with npos minus at reaches the end.
        for (std::size_t at = 0; at < c.text.size();) {
            const auto end = c.text.find("\r\n", at);
            lines.push_back(c.text.substr(at, end - at));
            at = end == std::string_view::npos ? c.text.size() : end + 2;
        }
        auto from = lines.begin();
        // Searching from just past the previous match makes the list an ordered subsequence, and
        // lets each repeat of nextStep match a different line. A missing line leaves the start
        // unchanged, so the lines after it are still checked.
        for (const auto line : c.lines) {
            const auto found = std::find(from, lines.end(), line);
            EXPECT_NE(found, lines.end()) << c.name << ": missing or out of order: " << line;
            if (found != lines.end())
                from = found + 1;
        }
    }
}

// These lines close the script and head that the fade template leaves open. Each expected page
// places them after the generated functions.
const std::string kFadeClosing =
    "// -->\r\n"
    "</script>\r\n"
    "</head>\r\n";

TEST(FadePage, WorkedExample)
{
    FadeSettings s;
    s.fadeInFrom = "0,0,0";
    s.fadeInTo = "255,255,255";
    s.fadeOutFrom = "255,255,255";
    s.fadeOutTo = "0,0,0";
    s.fadeOutSpeed = 50;
    // The unset fade-in speed appears as 125, and the colour boxes are copied into the fade()
    // calls as typed. The page ends on </HTML> with no line end.
    EXPECT_EQ(generated(generateFadePage(s)), std::string(fadeTemplate()) +
                                                 "\r\n"
                                                 "function fadein() {\r\n"
                                                 "        fade(0,0,0, 255,255,255, 125);\r\n"
                                                 "}\r\n"
                                                 "\r\n"
                                                 "function fadeout() {\r\n"
                                                 "        fade(255,255,255, 0,0,0, 50);\r\n"
                                                 "}\r\n"
                                                 "\r\n"
                                                 "/* do fadein */\r\n"
                                                 "fadein();\r\n"
                                                 "\r\n" +
                                                 kFadeClosing +
                                                 "<BODY onUnLoad=\"fadeout()\">\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "</BODY>\r\n"
                                                 "</HTML>");
}

TEST(FadePage, AbsentPiecesLeaveTheirEmptyLines)
{
    FadeSettings none;
    // With nothing set, the four blank lines around the absent functions remain, and the body gets
    // no handler.
    EXPECT_EQ(generated(generateFadePage(none)),
              std::string(fadeTemplate()) + "\r\n\r\n\r\n\r\n" + kFadeClosing + "<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>");

    FadeSettings outOnly;
    // Colour texts are not checked, and each pair is joined with a comma and a blank.
    outOnly.fadeOutFrom = "Red";
    outOnly.fadeOutTo = "255, 0, 0";  // copied with its blanks
    outOnly.fadeOutSpeed = 1;
    EXPECT_EQ(generated(generateFadePage(outOnly)), std::string(fadeTemplate()) +
                                                       "\r\n"
                                                       "\r\n"
                                                       "function fadeout() {\r\n"
                                                       "        fade(Red, 255, 0, 0, 1);\r\n"
                                                       "}\r\n"
                                                       "\r\n"
                                                       "\r\n" +
                                                       kFadeClosing +
                                                       "<BODY onUnLoad=\"fadeout()\">\r\n\r\n\r\n</BODY>\r\n</HTML>");

    FadeSettings inOnly;
    inOnly.fadeInFrom = "1,2,3";
    inOnly.fadeInTo = "4,5,6";
    // Without fade-out colours there is no onUnLoad handler, though the fade-in call is still
    // written.
    inOnly.fadeInSpeed = 255;
    EXPECT_EQ(generated(generateFadePage(inOnly)), std::string(fadeTemplate()) +
                                                      "\r\n"
                                                      "function fadein() {\r\n"
                                                      "        fade(1,2,3, 4,5,6, 255);\r\n"
                                                      "}\r\n"
                                                      "\r\n"
                                                      "\r\n"
                                                      "/* do fadein */\r\n"
                                                      "fadein();\r\n"
                                                      "\r\n" +
                                                      kFadeClosing + "<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>");
}

// Every combination of filled (1) and empty (0) colour boxes.
TEST(FadePage, PairChecksInTheirOrder)
{
    struct Case {
        const char* filled;  // Text1 Text2 Text3 Text4
        const char* message; // nullptr: the page is generated
    };
    // The digits stand for the fade-in from and to boxes, then the fade-out from and to boxes. The
    // fade-in pair decides first: its from box alone gives kFadeIntoMissing, and its to box alone
    // gives kFadeFromMissing. Only when that pair is whole or empty does the fade-out pair decide.
    // Its from box alone gives kFadeOutToMissing, and its to box alone gives kFadeFromMissing. So
    // 1001 reports the fade-in fault.
    const Case cases[] = {
        {"0000", nullptr},
        {"0001", kFadeFromMissing},
        {"0010", kFadeOutToMissing},
        {"0011", nullptr},
        {"0100", kFadeFromMissing},
        {"0101", kFadeFromMissing},
        {"0110", kFadeFromMissing},
        {"0111", kFadeFromMissing},
        {"1000", kFadeIntoMissing},
        {"1001", kFadeIntoMissing},
        {"1010", kFadeIntoMissing},
        {"1011", kFadeIntoMissing},
        {"1100", nullptr},
        {"1101", kFadeFromMissing},
        {"1110", kFadeOutToMissing},
        {"1111", nullptr},
    };
    for (const auto& c : cases) {
        FadeSettings s;
        std::string* boxes[] = {&s.fadeInFrom, &s.fadeInTo, &s.fadeOutFrom, &s.fadeOutTo};
        for (int i = 0; i < 4; ++i) {
            if (c.filled[i] == '1')
                *boxes[i] = "9,9,9";
        }
        const auto r = generateFadePage(s);
        if (c.message) {
            ASSERT_TRUE(r.refused()) << c.filled;
            EXPECT_EQ(r.refusal().message, c.message) << c.filled;
            // No refusal moves the focus.
            EXPECT_EQ(r.refusal().focus, "") << c.filled;
        } else {
            ASSERT_FALSE(r.refused()) << c.filled;
            const auto& text = r.generated().text;
            // A generated page calls fadein only when the first box is filled, and installs
            // onUnLoad only when the third is.
            EXPECT_EQ(text.find("fadein();") != std::string::npos, c.filled[0] == '1') << c.filled;
            EXPECT_EQ(text.find("onUnLoad") != std::string::npos, c.filled[2] == '1') << c.filled;
            EXPECT_TRUE(text.ends_with("</BODY>\r\n</HTML>")) << c.filled;
        }
    }
}

// The one-password page adds this line so that a wrong entry goes back a page.
const std::string kNoPasswordElse = " else {history.back(1);}\r\n";

TEST(PasswordPage, WorkedExamples)
{
    PasswordSettings different;
    different.type = PasswordType::Different;
    different.address = "members/";
    // With a different page per password, the typed password becomes the file name, so entering
    // joe opens members/joe.html.
    EXPECT_EQ(generated(generatePasswordPage(different)),
              std::string(passwordHeadTemplate()) +
                  "  else {window.location = \"members/\" + passtext + \".html\" ;}\r\n" +
                  std::string(passwordTailTemplate()));

    PasswordSettings one;
    one.address = "members.html";
    one.password = "open sesame";
    // With one password, a match opens the address without any password added to it.
    EXPECT_EQ(generated(generatePasswordPage(one)),
              std::string(passwordHeadTemplate()) +
                  "  if (passtext ==\"open sesame\")   {window.location = \"members.html\" ;}\r\n" +
                  kNoPasswordElse + std::string(passwordTailTemplate()));
}

TEST(PasswordPage, OneTrailingSlashRemoved)
{
    struct Case {
        const char* address;
        const char* kept;
    };
    // Exactly one final slash is dropped, and only when it is the very last character. The
    // per-user page then adds its own slash back, so members and members/ give the same page.
    const Case cases[] = {
        {"members/", "members"},
        {"members//", "members/"},
        {"members", "members"},
        {"/", ""},
        {"", ""},
        {"http://www.example.com/club/", "http://www.example.com/club"},
        {"a/ ", "a/ "},  // not the last character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutTrailingSlash(c.address), c.kept) << c.address;

        PasswordSettings different;
        different.type = PasswordType::Different;
        different.address = c.address;
        EXPECT_EQ(generated(generatePasswordPage(different)),
                  std::string(passwordHeadTemplate()) + "  else {window.location = \"" + c.kept +
                      "/\" + passtext + \".html\" ;}\r\n" + std::string(passwordTailTemplate()))
            << c.address;

        PasswordSettings one;
        one.address = c.address;
        // The one-password page drops the slash as well, so members/ opens members there.
        EXPECT_EQ(generated(generatePasswordPage(one)),
                  std::string(passwordHeadTemplate()) + "  if (passtext ==\"\")   {window.location = \"" + c.kept +
                      "\" ;}\r\n" + kNoPasswordElse + std::string(passwordTailTemplate()))
            << c.address;
    }
}

TEST(PasswordPage, TypedTextCopiedAsTyped)
{
    PasswordSettings one;
    one.password = " a\"b ";
    one.address = " page.html ";
    // Blanks and quotes are copied into the JavaScript strings without escaping.
    EXPECT_NE(generated(generatePasswordPage(one)).find("  if (passtext ==\" a\"b \")   {window.location = \" page.html \" ;}\r\n"),
              std::string::npos);

    // A password typed before switching type stays out of the page.
    PasswordSettings switched = one;
    switched.type = PasswordType::Different;
    const auto page = generated(generatePasswordPage(switched));
    // Switching to a different page per password leaves out both the stored password and the else
    // line.
    EXPECT_EQ(page.find("a\"b"), std::string::npos);
    EXPECT_EQ(page.find(kNoPasswordElse), std::string::npos);
}

TEST(StatusBarPage, WorkedExample)
{
    StatusBarSettings s;
    s.text = "Welcome to my home page";
    const auto page = generated(generateStatusBarPage(s));
    // The message line has no semicolon of its own, because the tail template begins with it, as
    // the next check confirms.
    EXPECT_EQ(page, std::string(statusBarHeadTemplate()) + "        var msg  =\"Welcome to my home page\"" +
                        std::string(statusBarTailTemplate()));
    EXPECT_NE(page.find("{\r\n        var msg  =\"Welcome to my home page\";\r\n"), std::string::npos);
}

TEST(StatusBarPage, TextKeptAsTyped)
{
    // The empty text, blanks at both ends, and a quote followed by a backslash all reach the msg
    // string unchanged.
    const char* texts[] = {"", "  spaced out  ", "say \"hi\"\\"};
    for (const char* text : texts) {
        StatusBarSettings s;
        s.text = text;
        EXPECT_EQ(generated(generateStatusBarPage(s)), std::string(statusBarHeadTemplate()) + "        var msg  =\"" +
                                                            text + "\"" + std::string(statusBarTailTemplate()))
            << text;
    }
}

}  // namespace
}  // namespace quillon
