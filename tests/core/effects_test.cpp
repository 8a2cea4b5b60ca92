/*
 * Checks the applet markup and advice that generateImageEffect builds for each image effect, and
 * the refusals it gives before building anything. Each test starts from chosen(), fills the typed
 * boxes, and passes the settings through generate(), which turns a refusal into a test failure.
 * The worked examples pin whole outputs, while the table test looks for one fragment per case, so
 * it does not break when an unrelated line changes. The last two tests check the lookup of effects
 * by name and the per-effect panel table that chosen() reads its slider start from.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/ImageEffects.h"

namespace quillon {
namespace {

// The paragraph that ends every effect's advice, appended after the effect's own sentences, with
// two CR LF pairs between them.
const std::string kBrowserNote =
    "\r\n\r\n- Internet Explorer 3.02 will not display this applet when loading it from your local hard "
    "drive.  You must use Netscape or upload it to your Web server to preview it.  See Troubleshooting "
    "in the help file for more.";

// The settings as the window holds them right after choosing `effect`.
ImageEffectsSettings chosen(ImageEffect effect)
{
    ImageEffectsSettings s;
    // The effect is stored as its display name, the same text a picker holds, so
    // generateImageEffect has to find the effect again from that string.
    s.effect = std::string(imageEffectName(effect));
    // This is where the worked examples get the fade speed of 125 and the cube distance of 70.
    s.slider = effectPanel(effect).sliderStart;
    return s;
}

Generated generate(const ImageEffectsSettings& s)
{
    const auto r = generateImageEffect(s);
    // refusal() is read only on a refused result, so the message is streamed only in that case.
    EXPECT_FALSE(r.refused()) << (r.refused() ? r.refusal().message : "");
    // On a refusal an empty Generated comes back, so the caller's comparisons still run and fail
    // alongside this check instead of reading a result that is not there.
    return r.refused() ? Generated{} : r.generated();
}

TEST(ImageEffects, FadeWorkedExample)
{
    auto s = chosen(ImageEffect::Fade);
    s.width = "320";
    s.height = "240";
    s.image = "first.gif";
    s.second = "second.gif";
    // The number box holds the pause in seconds, and the pause line carries it times 1000, so 2
    // becomes 2000.
    s.number = "2";
    const auto g = generate(s);
    // The first image also serves as the IMG fallback inside the APPLET element, and res is
    // written as 1 although no setting supplies it.
    EXPECT_EQ(g.text,
              "<APPLET CODE=AnFade.class WIDTH=\"320\" HEIGHT=\"240\">\r\n"
              "<param name=image1 value=\"first.gif\">\r\n"
              "<param name=image2 value=\"second.gif\">\r\n"
              "<param name=res value=\"1\">\r\n"
              "<param name=pause value=\"2000\">\r\n"
              "<param name=speed value=\"125\">\r\n"
              "<IMG SRC=\"first.gif\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(g.advice,
              "You will need to include the AnFade.class file with your HTML document in order for this "
              "applet to run." +
                  kBrowserNote);
}

TEST(ImageEffects, CubeWorkedExample)
{
    auto s = chosen(ImageEffect::Cube);
    s.width = "300";
    s.height = "300";
    s.image = "cube.gif";
    const auto g = generate(s);
    // backr, backg and backb stay at 192 because the second box is empty, and rotx to rotz show
    // the rotation defaults of 10.
    EXPECT_EQ(g.text,
              "<APPLET CODE=TmapCube.class WIDTH=\"300\" HEIGHT=\"300\">\r\n"
              "<param name=image value=\"cube.gif\">\r\n"
              "<param name=res value=\"1\">\r\n"
              "<param name=backr value=\"192\">\r\n"
              "<param name=backg value=\"192\">\r\n"
              "<param name=backb value=\"192\">\r\n"
              "<param name=distance value=\"70\">\r\n"
              "<param name=rotx value=\"10\">\r\n"
              "<param name=roty value=\"10\">\r\n"
              "<param name=rotz value=\"10\">\r\n"
              "<param name=clearback value=\"YES\"> \r\n"
              "<IMG SRC=\"cube.gif\">\r\n"
              "</APPLET>\r\n");
    // The cube's advice names two class files and adds the size rule before the shared browser
    // paragraph.
    EXPECT_EQ(g.advice,
              "You will need to include the TmapCube.class and TmapCubeb.class files with your HTML "
              "document in order for this applet to run.\r\n\r\n"
              "Also, your image MUST be 256 x 256 pixels in size." +
                  kBrowserNote);
}

TEST(ImageEffects, RippleWorkedExample)
{
    auto s = chosen(ImageEffect::Ripple);
    s.width = "150";
    s.height = "100";
    s.image = "water.gif";
    const auto g = generate(s);
    // The frames line shows 15 because the number box is left empty.
    EXPECT_EQ(g.text,
              "<APPLET CODE=ripple.class WIDTH=\"150\" HEIGHT=\"100\">\r\n"
              "<param name=image value=\"water.gif\">\r\n"
              "<param name=period value=\"20\">\r\n"
              "<param name=frames value=\"15\">\r\n"
              "<IMG SRC=\"water.gif\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(g.advice,
              "You will need to include the ripple.class file with your HTML document in order for this "
              "applet to run." +
                  kBrowserNote);
}

TEST(ImageEffects, LakeWorkedExample)
{
    auto s = chosen(ImageEffect::Lake);
    s.width = "200";
    s.height = "100";
    s.image = "pond.gif";
    s.second = "index.html";
    s.target = "_Top";
    const auto g = generate(s);
    // HEIGHT is not copied: the lake writes twice the typed height less 6, so 100 gives 194, while
    // WIDTH stays as typed. href comes from the second box and target from the target box.
    EXPECT_EQ(g.text,
              "<APPLET CODE=Lake.class WIDTH=\"200\" HEIGHT=\"194\">\r\n"
              "<param name=image value=\"pond.gif\">\r\n"
              "<param name=href value=\"index.html\">\r\n"
              "<param name=target value=\"_Top\">\r\n"
              "<IMG SRC=\"pond.gif\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(g.advice,
              "You will need to include the Lake.class file with your HTML document in order for this "
              "applet to run." +
                  kBrowserNote);
}

TEST(ImageEffects, LakeWithoutUrlAndTargetWritesFourLines)
{
    auto s = chosen(ImageEffect::Lake);
    s.width = "abc";  // copied as typed
    s.height = "x";   // no leading number: 2 * 0 - 6
    s.image = "p.gif";
    // With the second box and the target empty, neither the href line nor the target line is
    // written, leaving only the tag, the image line, the IMG fallback and the closing tag.
    EXPECT_EQ(generate(s).text,
              "<APPLET CODE=Lake.class WIDTH=\"abc\" HEIGHT=\"-6\">\r\n"
              "<param name=image value=\"p.gif\">\r\n"
              "<IMG SRC=\"p.gif\">\r\n"
              "</APPLET>\r\n");
}

TEST(ImageEffects, ComputedAndDefaultedLines)
{
    // The lake cases trace twice the leading number less 6. For example, 50.5 gives 95, and a
    // value too small to store or with no number at all counts as 0 and gives -6. 1e15 gives
    // 1999999999999994, written in full.
    struct Case {
        const char* name;
        ImageEffect effect;
        void (*set)(ImageEffectsSettings&);
        const char* expected;  // a fragment of the text, line end included
    };
    // The fade pause cases pin the step from seconds to milliseconds. A leading number is read and
    // the rest ignored, so 3 sec gives 3000, and text with no leading number gives 0. An empty box
    // gives 1500. The result is written as an exact whole number, never in exponent form, so 0.1
    // gives 100 and 1e13 gives seventeen digits.
    const Case cases[] = {
        {"fade pause empty", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number.clear(); },
         "<param name=pause value=\"1500\">\r\n"},
        {"fade pause 2", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "2"; },
         "<param name=pause value=\"2000\">\r\n"},
        {"fade pause 1.5", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "1.5"; },
         "<param name=pause value=\"1500\">\r\n"},
        {"fade pause 0.1 has no rounding noise", ImageEffect::Fade,
         [](ImageEffectsSettings& s) { s.number = "0.1"; }, "<param name=pause value=\"100\">\r\n"},
        {"fade pause a word", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "soon"; },
         "<param name=pause value=\"0\">\r\n"},
        {"fade pause with unit", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "3 sec"; },
         "<param name=pause value=\"3000\">\r\n"},
        {"fade pause 8.11 as written", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "8.11"; },
         "<param name=pause value=\"8110\">\r\n"},
        {"fade pause too small to store", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.number = "1e-400"; },
         "<param name=pause value=\"0\">\r\n"},
        {"fade pause never in exponent form", ImageEffect::Fade,
         [](ImageEffectsSettings& s) { s.number = "1e13"; }, "<param name=pause value=\"10000000000000000\">\r\n"},
        {"fade speed slider moved", ImageEffect::Fade, [](ImageEffectsSettings& s) { s.slider = 255; },
         "<param name=speed value=\"255\">\r\n"},
        {"ripple frames empty", ImageEffect::Ripple, [](ImageEffectsSettings& s) { s.number.clear(); },
         "<param name=frames value=\"15\">\r\n"},
        {"ripple frames 25", ImageEffect::Ripple, [](ImageEffectsSettings& s) { s.number = "25"; },
         "<param name=frames value=\"25\">\r\n"},
        {"ripple frames as typed", ImageEffect::Ripple, [](ImageEffectsSettings& s) { s.number = " 7x"; },
         "<param name=frames value=\" 7x\">\r\n"},
        {"cube background empty ignores remembered colour", ImageEffect::Cube,
         [](ImageEffectsSettings& s) { s.background = {255, 255, 255}; },
         "<param name=backr value=\"192\">\r\n<param name=backg value=\"192\">\r\n"
         "<param name=backb value=\"192\">\r\n"},
        {"cube background white picked", ImageEffect::Cube,
         [](ImageEffectsSettings& s) {
             // The cube writes its background lines from the stored colour only when the second
             // box holds text. That text itself is not parsed, as the case typed without a pick
             // shows by yielding 0, 0, 0.
             s.second = "255,255,255";
             s.background = {255, 255, 255};
         },
         "<param name=backr value=\"255\">\r\n<param name=backg value=\"255\">\r\n"
         "<param name=backb value=\"255\">\r\n"},
        {"cube background parts in order", ImageEffect::Cube,
         [](ImageEffectsSettings& s) {
             s.second = "10,128,0";
             s.background = {10, 128, 0};
         },
         "<param name=backr value=\"10\">\r\n<param name=backg value=\"128\">\r\n"
         "<param name=backb value=\"0\">\r\n"},
        {"cube background typed without a pick", ImageEffect::Cube,
         [](ImageEffectsSettings& s) { s.second = "255,0,0"; },
         "<param name=backr value=\"0\">\r\n<param name=backg value=\"0\">\r\n"
         "<param name=backb value=\"0\">\r\n"},
        {"cube sliders moved", ImageEffect::Cube,
         [](ImageEffectsSettings& s) {
             // For the cube the slider sets the distance, and the three rotation values fill rotx,
             // roty and rotz in that order.
             s.slider = 250;
             s.rotation = {1, 42, 75};
         },
         "<param name=distance value=\"250\">\r\n<param name=rotx value=\"1\">\r\n"
         "<param name=roty value=\"42\">\r\n<param name=rotz value=\"75\">\r\n"},
        {"lake height 100", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.height = "100"; },
         " HEIGHT=\"194\">\r\n"},
        {"lake height not a number", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.height = "tall"; },
         " HEIGHT=\"-6\">\r\n"},
        {"lake height with a fraction", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.height = "50.5"; },
         " HEIGHT=\"95\">\r\n"},
        {"lake height too small to store", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.height = "1e-400"; },
         " HEIGHT=\"-6\">\r\n"},
        {"lake height 0.000...1", ImageEffect::Lake,
         [](ImageEffectsSettings& s) { s.height = "0." + std::string(400, '0') + "1"; }, " HEIGHT=\"-6\">\r\n"},
        {"lake height written whole and exact", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.height = "1e15"; },
         " HEIGHT=\"1999999999999994\">\r\n"},
        {"lake target without URL", ImageEffect::Lake, [](ImageEffectsSettings& s) { s.target = "main"; },
         "<param name=image value=\"i.gif\">\r\n<param name=target value=\"main\">\r\n"},
        {"values written as typed", ImageEffect::Ripple,
         [](ImageEffectsSettings& s) {
             // Quotes and blanks reach the attributes as typed, with nothing escaped. The HEIGHT
             // of 10 shows that the ripple copies its height unchanged.
             s.width = " 1\"2";
             s.image = "a b\".gif";
         },
         "WIDTH=\" 1\"2\" HEIGHT=\"10\">\r\n<param name=image value=\"a b\".gif\">\r\n"},
    };
    for (const auto& c : cases) {
        auto s = chosen(c.effect);
        // All cases share these base boxes so that each image check passes. The fade also needs
        // its second image, or it would be refused before any text is made.
        s.width = "10";
        s.height = "10";
        s.image = "i.gif";
        if (c.effect == ImageEffect::Fade)
            s.second = "j.gif";
        c.set(s);
        const auto text = generate(s).text;
        // The whole text is printed on a miss, since a missing fragment alone does not show which
        // line differed.
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.name << "\n" << text;
    }
}

TEST(ImageEffects, Refusals)
{
    struct Case {
        const char* effect;
        const char* width;
        const char* height;
        const char* image;
        const char* second;
        std::string_view message;
        const char* focus;
    };
    // The cases follow the order of the checks. Both sizes must be present first, even with no
    // effect chosen. Then the effect text must match a name exactly, so case and a trailing blank
    // matter. Last comes the effect's own image check. The focus names the control the window
    // selects, and an empty focus leaves the selection where it is.
    const Case cases[] = {
        // The size check comes first, also before any effect is chosen.
        {"", "", "", "", "", kImageEffectsSizeRequired, "Text5"},
        {"Image Fade", "320", "", "a.gif", "b.gif", kImageEffectsSizeRequired, "Text5"},
        {"Lake Reflection", "", "100", "a.gif", "", kImageEffectsSizeRequired, "Text5"},
        {"Mirror", "", "1", "", "", kImageEffectsSizeRequired, "Text5"},
        // A typed text that names no effect.
        {"", "1", "1", "a.gif", "", kNoSuchEffect, "Combo1"},
        {"Mirror", "1", "1", "a.gif", "", kNoSuchEffect, "Combo1"},
        {"image fade", "1", "1", "a.gif", "b.gif", kNoSuchEffect, "Combo1"},
        {"Image Fade ", "1", "1", "a.gif", "b.gif", kNoSuchEffect, "Combo1"},
        // The image check of each effect; the focus stays.
        {"Image Fade", "1", "1", "a.gif", "", kFadeImagesRequired, ""},
        {"Image Fade", "1", "1", "", "b.gif", kFadeImagesRequired, ""},
        {"Image Cube", "1", "1", "", "0,0,0", kImageNameRequired, ""},
        {"Image Ripple", "1", "1", "", "", kImageNameRequired, ""},
        {"Lake Reflection", "1", "1", "", "x.html", kImageNameRequired, ""},
    };
    for (const auto& c : cases) {
        // Fresh settings are used here instead of chosen(), because several cases carry effect
        // texts that name no effect and so have no panel to read.
        ImageEffectsSettings s;
        s.effect = c.effect;
        s.width = c.width;
        s.height = c.height;
        s.image = c.image;
        s.second = c.second;
        const auto r = generateImageEffect(s);
        ASSERT_TRUE(r.refused()) << c.effect << "/" << c.width << "/" << c.height << "/" << c.image;
        EXPECT_EQ(r.refusal().message, c.message) << c.effect;
        EXPECT_EQ(r.refusal().focus, c.focus) << c.effect;
    }
}

TEST(ImageEffects, PickerNamesMatchExactly)
{
    // Each name has to lead back to its own effect, so no two effects can share a name.
    for (const auto effect : kImageEffects)
        EXPECT_EQ(imageEffectNamed(imageEffectName(effect)), effect);
    // The match is case-sensitive: one lowercase letter is enough to find nothing.
    EXPECT_FALSE(imageEffectNamed("Lake reflection"));
    EXPECT_FALSE(imageEffectNamed(""));
}

TEST(ImageEffects, PanelTableHoldsTogether)
{
    // The range and tick checks apply only where the slider is shown. The start value must lie
    // within the range, and the tick must be at least 1.
    for (const auto effect : kImageEffects) {
        const auto& p = effectPanel(effect);
        const auto name = imageEffectName(effect);
        EXPECT_FALSE(p.description.empty()) << name;
        if (p.sliderShown) {
            EXPECT_LE(p.sliderMin, p.sliderStart) << name;
            EXPECT_LE(p.sliderStart, p.sliderMax) << name;
            EXPECT_GT(p.sliderTick, 0) << name;
        }
        // A button after Text2 only makes sense where Text2 is shown.
        if (!p.secondBoxShown) {
            EXPECT_EQ(p.secondButton, SecondBoxButton::None) << name;
        }
        // Text4 and Combo2 share one place: never both.
        EXPECT_FALSE(p.numberBoxShown && p.targetShown) << name;
        // Only the cube shows the rotation controls.
        EXPECT_EQ(p.rotationShown, effect == ImageEffect::Cube) << name;
    }
    // The ripple hides the second row; the cube swaps Browse for the colour label.
    EXPECT_FALSE(effectPanel(ImageEffect::Ripple).secondBoxShown);
    EXPECT_EQ(effectPanel(ImageEffect::Cube).secondButton, SecondBoxButton::PickColor);
    EXPECT_EQ(effectPanel(ImageEffect::Fade).secondButton, SecondBoxButton::Browse);
}

}  // namespace
}  // namespace quillon
