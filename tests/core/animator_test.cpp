/*
 * Checks that the animator and billboard generators build the exact applet HTML text, advice and
 * refusals, and checks the helpers they use. Each test fills a settings struct: editor frames,
 * wizard fields, or billboard images with per-image rows. It then calls a generate function, whose
 * result is either a refusal (message plus focus name) or generated text plus advice, or a Tag
 * function that returns only the text. Results are compared whole, or searched for fragments.
 * kNotices and paramsOf are shared so tests can anchor on the fixed lines after the opening APPLET
 * line. Lower-level tests cover frame columns, the bar-separated list reader, transition codes and
 * their table, and the billboard direction and row tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animator/AnimatorTag.h"
#include "animator/Billboard.h"
#include "animator/Transitions.h"
#include "snippet/Messages.h"

namespace quillon {
namespace {

// The three lines that each full tag checked here places straight after its opening APPLET line.
// Building them from the two notice constants keeps the tests in step with whatever those
// constants hold.
const std::string kNotices = "<PARAM NAME=COPYRIGHT VALUE=\"" + std::string(kAnimatorCopyright) +
                             "\">\r\n<PARAM NAME=DOCUMENTATION VALUE=\"" + std::string(kAnimatorDocumentation) +
                             "\">\r\n<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n";

// The advice both animation worked examples expect; each of them carries a sound. The billboard
// worked example expects a different text that leaves out sound files and ends with
// kExplorerLocalWarning.
const std::string kAdviceWithSounds =
    "You will need to include the VirozirOVAZ25.class file with your Web page in order for this applet to "
    "run.\r\n\r\n"
    "All images, sound files, the HTML file with the animation applet HTML code and the VirozirOVAZ25.class "
    "file MUST reside in the same directory!\r\n\r\n"
    "- Internet Explorer 3.02 will not display this applet when loading it from your local hard drive.  You "
    "must use Netscape or upload it to your Web server to preview it.  See Troubleshooting in the help file "
    "for more.";

// Two frames: the first leaves every optional column empty, so the tag shows the fill-ins (pause
// 100, "null" elsewhere), and the second sets all of them. Loop is left at its default, which the
// worked example shows as CYCLES "0"; an explicitly empty loop drops that line entirely (see
// ListsAndOptionalLines).
AnimationSettings editorExample()
{
    AnimationSettings s;
    s.width = "120";
    s.height = "90";
    s.backgroundColor = "255,255,255";
    // FrameEntry columns go name, pause, transition, URL, sound, as the worked example's output
    // lines show: "-1" lands in PAUSES, "slidein(3)" in TRANSITIONS, "next.html" in URLS,
    // "chime.au" in SOUNDS.
    s.frames = {{"sun1.gif", "", "", "", ""}, {"sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"}};
    return s;
}

// The lines of a tag between its notices and "</APPLET>".
std::string paramsOf(const std::string& tag)
{
    // Uses the first occurrence of the notices and the last closing tag, so everything between
    // them, however many lines, is returned.
    const auto start = tag.find(kNotices);
    const auto end = tag.rfind("</APPLET>\r\n");
    // If either anchor is missing, the marked tag is returned instead, so the comparison fails and
    // shows the whole tag rather than cutting at npos.
    if (start == std::string::npos || end == std::string::npos)
        return "<malformed>" + tag;
    // Length is the distance from the end of the notices to the start of "</APPLET>", so neither
    // anchor is part of the result.
    return tag.substr(start + kNotices.size(), end - start - kNotices.size());
}

// The notices go inside a quoted VALUE on a single line. A quote, CR or LF would break that line,
// and a bar is the list separator in the other PARAM values.
TEST(AnimatorNotices, AreSingleLinesWithoutQuotes)
{
    for (const auto notice : {kAnimatorCopyright, kAnimatorDocumentation}) {
        EXPECT_FALSE(notice.empty());
        EXPECT_EQ(notice.find_first_of("\"\r\n|"), std::string_view::npos) << notice;
    }
}

// Shows the fixed PARAM order for the editor: FRAMES, PAUSES, SOUNDS, TRANSITIONS, URLS, CYCLES,
// BGCOLORS. The columns stay aligned by position: frame 1's empty pause becomes "100" and its
// empty sound, transition and URL become "null".
TEST(AnimationEditorTag, WorkedExample)
{
    const auto r = generateAnimation(editorExample());
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(r.generated().text, "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90>\r\n" + kNotices +
                                      "<PARAM NAME=FRAMES VALUE=\"sun1.gif|sun2.gif\">\r\n"
                                      "<PARAM NAME=PAUSES VALUE=\"100|-1\">\r\n"
                                      "<PARAM NAME=SOUNDS VALUE=\"null|chime.au\">\r\n"
                                      "<PARAM NAME=TRANSITIONS VALUE=\"null|slidein(3)\">\r\n"
                                      "<PARAM NAME=URLS VALUE=\"null|next.html\">\r\n"
                                      "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                      "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
                                      "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice, kAdviceWithSounds);
}

// Each case sets only frames, loop and background, with fixed width 1 and height 2. The opening
// line is checked on its own and the parameter lines are compared whole.
TEST(AnimationEditorTag, ListsAndOptionalLines)
{
    struct Case {
        const char* name;
        std::vector<FrameEntry> frames;
        const char* loop;
        const char* background;
        std::string params;
    };
    // The extra line expected just before TRANSITIONS when a frame's transition is exactly
    // "Random". The "two Random frames" case shows it appears once however many frames use it,
    // while each such frame's entry becomes "random(r)".
    const std::string kList = "<PARAM NAME=TRANSITIONLIST VALUE=\"" + std::string(kTransitionList) + "\">\r\n";
    const Case cases[] = {
        {"one frame, nothing set", {{"a.gif", "", "", "", ""}}, "", "",
         "<PARAM NAME=FRAMES VALUE=\"a.gif\">\r\n<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"null\">\r\n"
         "<PARAM NAME=URLS VALUE=\"null\">\r\n"},
        {"empty middle name", {{"a.gif", "", "", "", ""}, {"", "", "", "", ""}, {"b.gif", "", "", "", ""}}, "", "",
         "<PARAM NAME=FRAMES VALUE=\"a.gif||b.gif\">\r\n<PARAM NAME=PAUSES VALUE=\"100|100|100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null|null|null\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"null|null|null\">\r\n"
         "<PARAM NAME=URLS VALUE=\"null|null|null\">\r\n"},
        {"two Random frames: one list line, aligned entries",
         {{"a.gif", "", "Random", "", ""}, {"b.gif", "", "shutter", "", ""}, {"c.gif", "", "Random", "", ""}}, "", "",
         "<PARAM NAME=FRAMES VALUE=\"a.gif|b.gif|c.gif\">\r\n<PARAM NAME=PAUSES VALUE=\"100|100|100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null|null|null\">\r\n" +
             kList + "<PARAM NAME=TRANSITIONS VALUE=\"random(r)|shutter|random(r)\">\r\n"
                     "<PARAM NAME=URLS VALUE=\"null|null|null\">\r\n"},
        {"the dialog's random code is ordinary", {{"a.gif", "", "random(r)", "", ""}}, "", "",
         "<PARAM NAME=FRAMES VALUE=\"a.gif\">\r\n<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"random(r)\">\r\n"
         "<PARAM NAME=URLS VALUE=\"null\">\r\n"},
        {"lower-case or padded Random is a code", {{"a.gif", "", "random", "", ""}, {"b", "", "Random ", "", ""}}, "",
         "",
         "<PARAM NAME=FRAMES VALUE=\"a.gif|b\">\r\n<PARAM NAME=PAUSES VALUE=\"100|100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null|null\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"random|Random \">\r\n"
         "<PARAM NAME=URLS VALUE=\"null|null\">\r\n"},
        {"texts as typed, loop and colour by their rules", {{"a b.gif", " 5", "x\"y", "<u>", "s.au"}}, "10 times",
         "Grey -          1,2,3 ",
         "<PARAM NAME=FRAMES VALUE=\"a b.gif\">\r\n<PARAM NAME=PAUSES VALUE=\" 5\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"s.au\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"x\"y\">\r\n"
         "<PARAM NAME=URLS VALUE=\"<u>\">\r\n<PARAM NAME=CYCLES VALUE=\"10\">\r\n"
         "<PARAM NAME=BGCOLORS VALUE=\"1,2,3\">\r\n"},
        {"short typed colour, typed loop", {{"a", "", "", "", ""}}, "100", "0,0,0",
         "<PARAM NAME=FRAMES VALUE=\"a\">\r\n<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
         "<PARAM NAME=SOUNDS VALUE=\"null\">\r\n<PARAM NAME=TRANSITIONS VALUE=\"null\">\r\n"
         "<PARAM NAME=URLS VALUE=\"null\">\r\n<PARAM NAME=CYCLES VALUE=\"10\">\r\n"
         "<PARAM NAME=BGCOLORS VALUE=\"0,0,0\">\r\n"},
    };
    // Settings are built fresh per case, so a field one case sets cannot leak into the next.
    for (const auto& c : cases) {
        AnimationSettings s;
        s.frames = c.frames;
        s.width = "1";
        s.height = "2";
        s.loop = c.loop;
        s.backgroundColor = c.background;
        const auto tag = animationEditorTag(s);
        // Keeps the first line plus its two-character CRLF, so the check covers the line ending
        // too.
        EXPECT_EQ(tag.substr(0, tag.find("\r\n") + 2), "<APPLET CODE=VirozirOVAZ25 WIDTH=1 HEIGHT=2>\r\n") << c.name;
        EXPECT_EQ(paramsOf(tag), c.params) << c.name;
    }
}

// The refusal focus is empty for the image check and "Text20" for the size check. The first case
// leaves both sizes empty too, so the image message winning shows the frames are checked before
// the sizes.
TEST(AnimationEditorTag, Refusals)
{
    struct Case {
        bool frames;
        const char* width;
        const char* height;
        std::string_view message;
        const char* focus;
    };
    const Case cases[] = {
        {false, "", "", kAnimationImageRequired, ""},  // the frames are checked first
        {false, "1", "2", kAnimationImageRequired, ""},
        {true, "", "90", kSizeRequiredMessage, "Text20"},
        {true, "120", "", kSizeRequiredMessage, "Text20"},
    };
    for (const auto& c : cases) {
        // Starts from the worked example so that only the frames and sizes differ from a tag known
        // to be accepted.
        AnimationSettings s = editorExample();
        if (!c.frames)
            s.frames.clear();
        s.width = c.width;
        s.height = c.height;
        const auto r = generateAnimation(s);
        ASSERT_TRUE(r.refused()) << c.width << "/" << c.height;
        EXPECT_EQ(r.refusal().message, c.message);
        EXPECT_EQ(r.refusal().focus, c.focus);
    }
    // A width of "0" is not empty, so it passes the size check and is written into the opening
    // line as typed.
    AnimationSettings zero = editorExample();
    zero.width = "0";  // warned about while typing, but accepted
    ASSERT_FALSE(generateAnimation(zero).refused());
    EXPECT_NE(generateAnimation(zero).generated().text.find("WIDTH=0 HEIGHT=90>"), std::string::npos);
}

// The list-style background "Black  -  ... 0,0,0" comes out as "0,0,0" and the loop "2 times" as
// CYCLES "2" in the worked example below.
AnimationWizardSettings wizardExample()
{
    AnimationWizardSettings s;
    s.images = {"a1.gif", "a2.gif"};
    s.url = "next.html";
    s.target = "_Blank";
    s.sound = "chime.au";
    s.width = "120";
    s.height = "90";
    s.backgroundColor = "Black  -               0,0,0";
    s.alignment = "Middle";
    s.loop = "2 times";
    return s;
}

// The wizard writes single values where the editor writes one per frame: one PAUSES, one
// TRANSITIONS ("overwrite"), one URLS and one TARGETS. Only SOUNDS is per image: the sound goes to
// the first image and "null" to each other one. ALIGN is added to the opening line.
TEST(AnimationWizardTag, WorkedExample)
{
    const auto r = generateAnimationWizard(wizardExample());
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(r.generated().text, "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90 ALIGN=Middle>\r\n" + kNotices +
                                      "<PARAM NAME=FRAMES VALUE=\"a1.gif|a2.gif\">\r\n"
                                      "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                                      "<PARAM NAME=SOUNDS VALUE=\"chime.au|null\">\r\n"
                                      "<PARAM NAME=TRANSITIONS VALUE=\"overwrite\">\r\n"
                                      "<PARAM NAME=URLS VALUE=\"next.html\">\r\n"
                                      "<PARAM NAME=TARGETS VALUE=\"_Blank\">\r\n"
                                      "<PARAM NAME=CYCLES VALUE=\"2\">\r\n"
                                      "<PARAM NAME=BGCOLORS VALUE=\"0,0,0\">\r\n"
                                      "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice, kAdviceWithSounds);
}

// With only images and sizes set, SOUNDS, URLS, TARGETS, BGCOLORS and ALIGN are all dropped.
// PAUSES "100", TRANSITIONS "overwrite" and CYCLES "0" remain.
TEST(AnimationWizardTag, StartValuesGiveTheShortestTag)
{
    AnimationWizardSettings s;  // URL "http://", loop "0 - Infinite", the rest empty
    s.images = {"a.gif", "b.gif", "c.gif"};
    s.width = "10";
    s.height = "20";
    EXPECT_EQ(animationWizardTag(s), "<APPLET CODE=VirozirOVAZ25 WIDTH=10 HEIGHT=20>\r\n" + kNotices +
                                         "<PARAM NAME=FRAMES VALUE=\"a.gif|b.gif|c.gif\">\r\n"
                                         "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                                         "<PARAM NAME=TRANSITIONS VALUE=\"overwrite\">\r\n"
                                         "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                         "</APPLET>\r\n");
}

// Each case changes one field of the wizard example through a captureless lambda stored as a plain
// function pointer. `present` is searched in the whole tag, so it can reach the opening line.
// `absent` is searched only in the lines returned by paramsOf.
TEST(AnimationWizardTag, FieldsByTheirRules)
{
    struct Case {
        const char* name;
        void (*set)(AnimationWizardSettings&);
        const char* present;  // a text the tag must hold (nullptr: none)
        const char* absent;   // a text it must not hold (nullptr: none)
    };
    const Case cases[] = {
        {"sound with three images", [](AnimationWizardSettings& s) { s.images.push_back("a3.gif"); },
         "<PARAM NAME=SOUNDS VALUE=\"chime.au|null|null\">\r\n", nullptr},
        {"one image: no bar", [](AnimationWizardSettings& s) { s.images.resize(1); },
         "<PARAM NAME=SOUNDS VALUE=\"chime.au\">\r\n", "|"},
        {"no sound: no line", [](AnimationWizardSettings& s) { s.sound.clear(); }, nullptr, "SOUNDS"},
        {"URL left at http://, target kept", [](AnimationWizardSettings& s) { s.url = "http://"; },
         "<PARAM NAME=TARGETS VALUE=\"_Blank\">\r\n", "URLS"},
        {"empty URL", [](AnimationWizardSettings& s) { s.url.clear(); }, nullptr, "URLS"},
        {"URL only starting http://", [](AnimationWizardSettings& s) { s.url = "http://x.example/"; },
         "<PARAM NAME=URLS VALUE=\"http://x.example/\">\r\n", nullptr},
        {"no target", [](AnimationWizardSettings& s) { s.target.clear(); }, nullptr, "TARGETS"},
        {"typed delay kept as typed", [](AnimationWizardSettings& s) { s.delay = "fast"; },
         "<PARAM NAME=PAUSES VALUE=\"fast\">\r\n", nullptr},
        {"delay 250", [](AnimationWizardSettings& s) { s.delay = "250"; }, "<PARAM NAME=PAUSES VALUE=\"250\">\r\n",
         nullptr},
        {"alignment written whole", [](AnimationWizardSettings& s) { s.alignment = "Bottom(Default)"; },
         " HEIGHT=90 ALIGN=Bottom(Default)>\r\n", nullptr},
        {"no alignment", [](AnimationWizardSettings& s) { s.alignment.clear(); }, " HEIGHT=90>\r\n", "ALIGN"},
        {"no loop", [](AnimationWizardSettings& s) { s.loop.clear(); }, nullptr, "CYCLES"},
        {"no background", [](AnimationWizardSettings& s) { s.backgroundColor.clear(); }, nullptr, "BGCOLORS"},
        {"white from the list", [](AnimationWizardSettings& s) { s.backgroundColor = "White  -               255,255,255"; },
         "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n", nullptr},
    };
    // A fresh example per case, so each edit is judged against the worked example alone.
    for (const auto& c : cases) {
        auto s = wizardExample();
        c.set(s);
        const auto tag = animationWizardTag(s);
        if (c.present) {
            EXPECT_NE(tag.find(c.present), std::string::npos) << c.name << "\n" << tag;
        }
        if (c.absent) {
            EXPECT_EQ(paramsOf(tag).find(c.absent), std::string::npos) << c.name << "\n" << tag;
        }
        // Unlike the editor, the wizard has no per-frame "Random" case, so no case here may
        // produce the list line.
        EXPECT_EQ(tag.find("TRANSITIONLIST"), std::string::npos) << c.name;
    }
}

// Images and width are both cleared first: the image message coming back with an empty focus shows
// images are checked first. The second half leaves the images and clears only the height, which
// gives the size message focused on "Text20".
TEST(AnimationWizardTag, Refusals)
{
    auto s = wizardExample();
    s.images.clear();
    s.width.clear();
    auto r = generateAnimationWizard(s);
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().message, "You must enter an image into the Animation Image List.");
    EXPECT_EQ(r.refusal().focus, "");

    s = wizardExample();
    s.height.clear();
    r = generateAnimationWizard(s);
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().message, kSizeRequiredMessage);
    EXPECT_EQ(r.refusal().focus, "Text20");
}

// Both uses report randomTransition and share every column except transitions. There, "Random"
// becomes "random(r)" for the tag but stays "Random" for the project file. Empty columns fill with
// "100" or "null" in both.
TEST(FrameColumns, TagAndProjectDifferOnlyInTheRandomMarker)
{
    const std::vector<FrameEntry> frames{{"a", "", "Random", "", ""}, {"b", "7", "", "u", "s"}};
    const auto tag = buildFrameColumns(frames, ColumnUse::Tag);
    const auto file = buildFrameColumns(frames, ColumnUse::ProjectFile);
    EXPECT_TRUE(tag.randomTransition);
    EXPECT_TRUE(file.randomTransition);
    EXPECT_EQ(tag.transitions.text(), "random(r)|null");
    EXPECT_EQ(file.transitions.text(), "Random|null");
    for (const auto* c : {&tag, &file}) {
        EXPECT_EQ(c->frames.text(), "a|b");
        EXPECT_EQ(c->pauses.text(), "100|7");
        EXPECT_EQ(c->sounds.text(), "null|s");
        EXPECT_EQ(c->urls.text(), "null|u");
        EXPECT_EQ(c->urls.count(), 2u);
    }
    // With no frames, the columns are empty with a count of 0. Contrast entryCount(""), which
    // counts 1 in the next test.
    const auto none = buildFrameColumns(std::span<const FrameEntry>{}, ColumnUse::ProjectFile);
    EXPECT_EQ(none.frames.text(), "");
    EXPECT_EQ(none.frames.count(), 0u);
}

// Entries come out in order, an empty entry between two bars included. Once the text runs out,
// next keeps returning empty text rather than failing.
TEST(ValueListReader, GivesEntriesThenEmptyTexts)
{
    ValueListReader r("a||b");
    EXPECT_EQ(r.next(), "a");
    EXPECT_EQ(r.next(), "");
    EXPECT_EQ(r.next(), "b");
    EXPECT_EQ(r.next(), "");
    EXPECT_EQ(r.next(), "");
    // entryCount is bars plus one, so "" counts 1 entry and "a|" counts 2, the second one empty.
    EXPECT_EQ(ValueListReader::entryCount(""), 1u);
    EXPECT_EQ(ValueListReader::entryCount("a|"), 2u);
    ValueListReader trailing("a|");
    EXPECT_EQ(trailing.next(), "a");
    EXPECT_EQ(trailing.next(), "");
}

// --- Transitions ---

TEST(TransitionCode, StoredFromTheTwoBoxes)
{
    // The direction box accepts either its full label or the bare leading code, spelled exactly.
    // Its digit or "r" goes in brackets after the name.
    struct Case {
        const char* transition;
        const char* direction;
        const char* code;
    };
    const Case cases[] = {
        {"slidein", "3-Northeast corner", "slidein(3)"},
        {"slidein", "3", "slidein(3)"},
        {"slideout", "1-Northwest corner", "slideout(1)"},
        {"expand", "2-North edge", "expand(2)"},
        {"shrink", "4", "shrink(4)"},
        {"scroll", "5-Southeast corner", "scroll(5)"},
        {"scroll", "6-South edge", "scroll(6)"},
        {"squish", "7-Southwest corner", "squish(7)"},
        {"slidein", "8-West edge", "slidein(8)"},
        {"slidein", "8", "slidein(8)"},
        {"scroll", "r-Random location", "scroll(r)"},
        {"scroll", "r", "scroll(r)"},
        // No direction chosen: "(r)" unless the name takes none.
        {"slidein", "", "slidein(r)"},
        {"squish", "", "squish(r)"},
        {"random", "", "random(r)"},
        {"shutter", "", "shutter"},
        {"overwrite", "", "overwrite"},
        {"", "", ""},
        {"typed", "", "typed(r)"},
        {"Overwrite", "", "Overwrite(r)"},
        // Exact texts only.
        {"expand", "3-northeast corner", "expand(r)"},
        {"expand", " 3", "expand(r)"},
        {"expand", "3-Northeast", "expand(r)"},
        {"expand", "9", "expand(r)"},
        {"expand", "R", "expand(r)"},
        {"shutter", "R", "shutter"},
        // A direction left standing is stored whatever the name.
        {"overwrite", "5-Southeast corner", "overwrite(5)"},
        {"shutter", "2", "shutter(2)"},
        {"", "4-East edge", "(4)"},
    };
    // Each case is a pure call with no state, so the order of cases does not matter.
    for (const auto& c : cases)
        EXPECT_EQ(storedTransitionCode(c.transition, c.direction), c.code) << c.transition << " / " << c.direction;
}

// The table holds exactly these nine names in this order. Each is checked for its label, its box
// change (Fill, Clear or Keep), its allowed directions and whether the box is enabled.
TEST(TransitionTable, NamesLabelsAndDirections)
{
    const std::vector<std::string_view> names{"random", "expand",  "overwrite", "scroll", "shrink",
                                              "shutter", "slidein", "slideout",  "squish"};
    ASSERT_EQ(kTransitionTable.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(kTransitionTable[i].name, names[i]);

    struct Case {
        const char* name;
        const char* label;
        DirectionBoxChange box;
        std::vector<std::string_view> directions;
        bool enabled;
    };
    // Turns the shared nine-direction set into a vector so it compares by value with each case's
    // list.
    const std::vector<std::string_view> nine(kAllDirections.begin(), kAllDirections.end());
    // Scroll allows only the four edges plus random location, and squish only north and south.
    // Shutter, random and overwrite disable the box: the first two clear it, while overwrite keeps
    // whatever it holds.
    const Case cases[] = {
        {"slidein", "Slide In from:", DirectionBoxChange::Fill, nine, true},
        {"slideout", "Slide Out to:", DirectionBoxChange::Fill, nine, true},
        {"scroll", "Scroll In from:", DirectionBoxChange::Fill,
         {"2-North edge", "4-East edge", "6-South edge", "8-West edge", "r-Random location"}, true},
        {"expand", "Expand from:", DirectionBoxChange::Fill, nine, true},
        {"shrink", "Shrink down to:", DirectionBoxChange::Fill, nine, true},
        {"squish", "Squish to:", DirectionBoxChange::Fill, {"2-North edge", "6-South edge"}, true},
        {"shutter", "Direction:", DirectionBoxChange::Clear, {}, false},
        {"random", "Direction:", DirectionBoxChange::Clear, {}, false},
        {"overwrite", "Direction:", DirectionBoxChange::Keep, {}, false},
    };
    for (const auto& c : cases) {
        const auto* t = findTransition(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->directionLabel, c.label) << c.name;
        EXPECT_EQ(t->box, c.box) << c.name;
        EXPECT_EQ(std::vector<std::string_view>(t->directions.begin(), t->directions.end()), c.directions) << c.name;
        EXPECT_EQ(t->directionEnabled, c.enabled) << c.name;
        EXPECT_FALSE(t->description.empty()) << c.name;
    }
    EXPECT_EQ(findTransition("slidein")->description,
              "Causes the new image to slide in slowly from a particular direction and cover the existing image.");
    EXPECT_EQ(findTransition("squish")->description, "Causes the new image to 'squish' out the old image.");
    // Lookup is exact: a capitalised name or an empty name finds nothing.
    EXPECT_EQ(findTransition("Slidein"), nullptr);
    EXPECT_EQ(findTransition(""), nullptr);
}

// The name is the text before "(" and the direction is what lies inside the brackets. A code
// without "(", such as "x)" or ")", stays whole as the name with no direction. "(4)" gives an
// empty name with direction "4".
TEST(TransitionCode, SplitForTheDialog)
{
    struct Case {
        const char* code;
        const char* name;
        const char* direction;
    };
    const Case cases[] = {
        {"slidein(3)", "slidein", "3"}, {"random(r)", "random", "r"}, {"shutter", "shutter", ""},
        {"", "", ""},                   {"(4)", "", "4"},             {"x)", "x)", ""},
        {")", ")", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transitionNameOf(c.code), c.name) << c.code;
        EXPECT_EQ(directionOf(c.code), c.direction) << c.code;
    }
    // What the dialog shows stores the same code again.
    for (const auto* code : {"slidein(3)", "squish(r)", "shutter", "overwrite", "scroll(8)"})
        EXPECT_EQ(storedTransitionCode(transitionNameOf(code), directionOf(code)), code);
}

// --- Billboard ---

BillboardSettings billboardExample()
{
    BillboardSettings s;
    s.images = {"sun.gif", "moon.gif", "star.jpg"};
    s.imageSettings.saveBoxes(0, "http://", "From left to right", "");
    s.imageSettings.saveBoxes(1, "moon.html", "", "_Blank");
    s.imageSettings.saveBoxes(2, "star.html", "From bottom to top", "_Top");
    s.width = "200";
    s.height = "100";
    s.backgroundColor = "255,255,255";
    s.alignment = "Middle";
    s.delay = "2";
    return s;
}

// Billboard order differs from the animator: TARGETS comes first, there is no SOUNDS line, and
// missing entries stay empty instead of becoming "null". The delay "2" is given in seconds and
// appears as PAUSES "2000".
TEST(BillboardTag, WorkedExample)
{
    const auto r = generateBillboard(billboardExample());
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(r.generated().text, "<APPLET CODE=VirozirOVAZ25 WIDTH=200 HEIGHT=100 ALIGN=Middle>\r\n" + kNotices +
                                      "<PARAM NAME=TARGETS VALUE=\"|_Blank|_Top\">\r\n"
                                      "<PARAM NAME=FRAMES VALUE=\"sun.gif|moon.gif|star.jpg\">\r\n"
                                      "<PARAM NAME=PAUSES VALUE=\"2000\">\r\n"
                                      "<PARAM NAME=TRANSITIONS VALUE=\"scroll(8)|scroll(2)|scroll(6)\">\r\n"
                                      "<PARAM NAME=URLS VALUE=\"|moon.html|star.html\">\r\n"
                                      "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                      "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
                                      "</APPLET>\r\n");
    EXPECT_EQ(r.generated().advice,
              "You will need to include the VirozirOVAZ25.class file with your Web page in order for this applet "
              "to run.\r\n\r\n"
              "All images, the HTML file with the animation applet HTML code and the VirozirOVAZ25.class file MUST "
              "reside in the same directory!\r\n\r\n" +
                  std::string(kExplorerLocalWarning));
}

TEST(BillboardTag, OneImageNeverVisitedAndNoBackground)
{
    BillboardSettings s;
    s.images = {"a.gif"};
    s.imageSettings.saveBoxes(0, "http://", "", "");  // the per-image page passed without a touch
    s.width = "1";
    s.height = "2";
    EXPECT_EQ(billboardTag(s), "<APPLET CODE=VirozirOVAZ25 WIDTH=1 HEIGHT=2>\r\n" + kNotices +
                                   "<PARAM NAME=TARGETS VALUE=\"\">\r\n"
                                   "<PARAM NAME=FRAMES VALUE=\"a.gif\">\r\n"
                                   "<PARAM NAME=PAUSES VALUE=\"1000\">\r\n"
                                   "<PARAM NAME=TRANSITIONS VALUE=\"scroll(2)\">\r\n"
                                   "<PARAM NAME=URLS VALUE=\"\">\r\n"
                                   "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                   "</APPLET>\r\n");
}

// Each case saves one set of boxes into row 0, optionally after first giving the row a transition.
// The whole resulting row is then compared.
TEST(BillboardImageSettings, SavingTheBoxes)
{
    struct Case {
        const char* name;
        const char* before;  // the row's transition before saving
        const char* url;
        const char* direction;
        const char* target;
        BillboardRow row;
    };
    const Case cases[] = {
        {"URL left at http://", "", "http://", "", "", {"", "scroll(2)", ""}},
        {"URL typed", "", "moon.html", "From left to right", "_Top", {"moon.html", "scroll(8)", "_Top"}},
        {"URL with more than http://", "", "http://a.example/", "From right to left", "",
         {"http://a.example/", "scroll(4)", ""}},
        {"URL case kept", "", "HTTP://", "From top to bottom", "", {"HTTP://", "scroll(2)", ""}},
        {"direction replaces", "scroll(8)", "", "From bottom to top", "x", {"", "scroll(6)", "x"}},
        {"loaded code kept", "scroll(8)", "", "scroll(8)", "", {"", "scroll(8)", ""}},
        {"typed name leaves it empty", "", "", "Diagonal", "", {"", "", ""}},
        {"typed name leaves it", "scroll(4)", "", "Diagonal", "", {"", "scroll(4)", ""}},
        {"case matters", "", "", "from left to right", "", {"", "", ""}},
        {"empty direction resets", "scroll(6)", "", "", "", {"", "scroll(2)", ""}},
    };
    for (const auto& c : cases) {
        BillboardImageSettings table;
        // `*c.before` is false for "", so rows without a prior transition are saved just once.
        if (*c.before) {
            table.saveBoxes(0, "", "", "");
            // Finds the direction text whose code equals the wanted prior transition and saves it.
            // The ASSERT confirms that setup worked before the case is run.
            for (const auto& d : kBillboardDirections) {
                if (d.code == c.before)
                    table.saveBoxes(0, "", d.text, "");
            }
            ASSERT_EQ(table.row(0).transition, c.before) << c.name;
        }
        table.saveBoxes(0, c.url, c.direction, c.target);
        EXPECT_EQ(table.row(0), c.row) << c.name;
    }
}

// Reading a row never saved gives an empty row rather than failing.
TEST(BillboardImageSettings, LoadingAndGrowing)
{
    BillboardImageSettings table;
    EXPECT_EQ(table.row(5), BillboardRow{});  // never reached: empty
    table.saveBoxes(1, "b.html", "From left to right", "_Self");
    const auto loaded = table.loadBoxes(1);
    EXPECT_EQ(loaded.url, "b.html");
    EXPECT_EQ(loaded.direction, "scroll(8)");  // the code, not the direction's text
    EXPECT_EQ(loaded.target, "_Self");
    EXPECT_EQ(table.loadBoxes(0).url, "http://");
    EXPECT_EQ(table.loadBoxes(0).direction, "");

    // Moving on without touching the loaded boxes keeps the row.
    table.saveBoxes(1, loaded.url, loaded.direction, loaded.target);
    EXPECT_EQ(table.row(1), (BillboardRow{"b.html", "scroll(8)", "_Self"}));

    // No limit of 21 images: the 30th keeps its own settings.
    BillboardSettings s;
    // Thirty images each get a row with "From right to left" ("scroll(4)"). The last one is then
    // saved again with its own URL, direction and target.
    for (int i = 0; i < 30; ++i) {
        s.images.push_back("i" + std::to_string(i) + ".gif");
        s.imageSettings.saveBoxes(static_cast<std::size_t>(i), "u" + std::to_string(i), "From right to left", "");
    }
    s.imageSettings.saveBoxes(29, "last.html", "From bottom to top", "_Top");
    s.width = "1";
    s.height = "1";
    const auto tag = billboardTag(s);
    // The last two URL entries show row 28 kept its own URL and row 29 took its second save.
    EXPECT_NE(tag.find("|u28|last.html\">"), std::string::npos);
    EXPECT_NE(tag.find("scroll(4)|scroll(6)\">"), std::string::npos);
    // Twenty-nine empty targets followed by "_Top" means 29 bars before the last entry: one entry
    // per image, every earlier one empty.
    EXPECT_NE(tag.find("<PARAM NAME=TARGETS VALUE=\"" + std::string(29, '|') + "_Top\">"), std::string::npos);
}

// Without any saved row, each image gets an empty URL and an empty transition, not the "scroll(2)"
// that saving with an empty direction gives.
TEST(BillboardTag, ImagesWithoutSavedRowsGiveEmptyEntries)
{
    BillboardSettings s;
    s.images = {"a", "b", "c"};
    s.width = "1";
    s.height = "1";
    const auto tag = billboardTag(s);
    EXPECT_NE(tag.find("<PARAM NAME=URLS VALUE=\"||\">\r\n"), std::string::npos);
    EXPECT_NE(tag.find("<PARAM NAME=TRANSITIONS VALUE=\"||\">\r\n"), std::string::npos);
    EXPECT_EQ(tag.find("SOUNDS"), std::string::npos);
}

// The delay is read as seconds and written as milliseconds. Leading spaces and trailing text ("3
// s") are tolerated, unreadable text gives "0", and negatives keep their sign. Values too small to
// represent give "0", and 1e12 is written out in full without an exponent. "8.03" must give 8030,
// so the result is not the product cut down to 8029.
TEST(BillboardTag, PauseFromTheDelayInSeconds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "1000"},  {"2", "2000"}, {"1.5", "1500"},  {"0.25", "250"},  {"0.5", "500"},
        {"abc", "0"},  {"3 s", "3000"}, {"-1", "-1000"}, {" 4", "4000"}, {"0.001", "1"},
        {"8.03", "8030"}, {"1e-400", "0"}, {"-1e-400", "0"}, {"1e12", "1000000000000000"},
    };
    for (const auto& [delay, pause] : cases)
        EXPECT_EQ(billboardPause(delay), pause) << delay;
}

// Alignment is written into the opening line whole, brackets included. The refusals follow the
// animator's order: images first with an empty focus, then size focused on "Text20".
TEST(BillboardTag, AlignmentAndRefusals)
{
    auto s = billboardExample();
    s.alignment = "Bottom(Default)";
    EXPECT_NE(billboardTag(s).find(" HEIGHT=100 ALIGN=Bottom(Default)>\r\n"), std::string::npos);

    s.images.clear();
    s.width.clear();
    auto r = generateBillboard(s);
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().message, "You must enter an image into the Billboard Image List.");
    EXPECT_EQ(r.refusal().focus, "");

    s = billboardExample();
    s.width.clear();
    r = generateBillboard(s);
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().message, kSizeRequiredMessage);
    EXPECT_EQ(r.refusal().focus, "Text20");
}

// Lookup matches either a direction's text or its code. "scroll(r)" and "" match nothing, since
// the billboard offers no random direction.
TEST(BillboardDirections, FoundByTextOrCode)
{
    EXPECT_EQ(findBillboardDirection("From left to right")->picture, 3);
    EXPECT_EQ(findBillboardDirection("scroll(8)")->picture, 3);
    EXPECT_EQ(findBillboardDirection("scroll(2)")->text, "From top to bottom");
    EXPECT_EQ(findBillboardDirection("scroll(r)"), nullptr);
    EXPECT_EQ(findBillboardDirection(""), nullptr);
}

}  // namespace
}  // namespace quillon
