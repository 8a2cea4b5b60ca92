/*
 * Runs the image-effects generator through runCli, with its JSON settings from a file or standard
 * input, and checks the status, standard output and standard error it returns. Successful runs are
 * compared byte for byte as APPLET tags with CRLF line ends. Refusals must exit one with an exact
 * message and no output. Settings errors go through expectSettingsError and must also name the
 * offending key with its effect or allowed range.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunCli.h"

namespace quillon::test {
namespace {

TEST(CliImageEffects, FadeWorkedExampleFromFile)
{
    TempDir dir;
    // The pause given as "2" comes out as 2000, and res 1 and speed 125 appear although the
    // settings never give them.
    const auto file = dir.write("fade.json", R"({"effect":"Image Fade","width":"320","height":"240",)"
                                             R"("image":"first.gif","second_image":"second.gif","pause":"2"})");
    const auto r = runCli({"--advice", "image-effects", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "<APPLET CODE=AnFade.class WIDTH=\"320\" HEIGHT=\"240\">\r\n"
              "<param name=image1 value=\"first.gif\">\r\n"
              "<param name=image2 value=\"second.gif\">\r\n"
              "<param name=res value=\"1\">\r\n"
              "<param name=pause value=\"2000\">\r\n"
              "<param name=speed value=\"125\">\r\n"
              "<IMG SRC=\"first.gif\">\r\n"
              "</APPLET>\r\n");
    // An rfind starting at position 0 only matches at the start, so only the advice's opening
    // words are pinned.
    EXPECT_EQ(r.err.rfind("You will need to include the AnFade.class file", 0), 0u) << r.err;
}

TEST(CliImageEffects, CubeWithPickedColourAndSliders)
{
    const auto r = runCli({"image-effects"},
                          R"({"effect":"Image Cube","width":"256","height":"256","image":"c.gif",)"
                          R"("background_color":"255,128,0","slider":100,"rotation_x":1,"rotation_z":75})");
    ASSERT_EQ(r.status, 0) << r.err;
    // The exact comparison includes the space before CRLF on the clearback line.
    EXPECT_EQ(r.out,
              "<APPLET CODE=TmapCube.class WIDTH=\"256\" HEIGHT=\"256\">\r\n"
              "<param name=image value=\"c.gif\">\r\n"
              "<param name=res value=\"1\">\r\n"
              "<param name=backr value=\"255\">\r\n"
              "<param name=backg value=\"128\">\r\n"
              "<param name=backb value=\"0\">\r\n"
              "<param name=distance value=\"100\">\r\n"
              "<param name=rotx value=\"1\">\r\n"
              "<param name=roty value=\"10\">\r\n"
              "<param name=rotz value=\"75\">\r\n"
              "<param name=clearback value=\"YES\"> \r\n"
              "<IMG SRC=\"c.gif\">\r\n"
              "</APPLET>\r\n");
}

TEST(CliImageEffects, RippleAndLakeDefaults)
{
    auto r = runCli({"image-effects"},
                    R"({"effect":"Image Ripple","width":"150","height":"100","image":"water.gif"})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "<APPLET CODE=ripple.class WIDTH=\"150\" HEIGHT=\"100\">\r\n"
              "<param name=image value=\"water.gif\">\r\n"
              "<param name=period value=\"20\">\r\n"
              "<param name=frames value=\"15\">\r\n"
              "<IMG SRC=\"water.gif\">\r\n"
              "</APPLET>\r\n");

    // The requested height of 100 comes out as HEIGHT="194", and url is written as href.
    r = runCli({"image-effects"}, R"({"effect":"Lake Reflection","width":"200","height":"100",)"
                                  R"("image":"pond.gif","url":"index.html","target":"_Top"})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "<APPLET CODE=Lake.class WIDTH=\"200\" HEIGHT=\"194\">\r\n"
              "<param name=image value=\"pond.gif\">\r\n"
              "<param name=href value=\"index.html\">\r\n"
              "<param name=target value=\"_Top\">\r\n"
              "<IMG SRC=\"pond.gif\">\r\n"
              "</APPLET>\r\n");
}

TEST(CliImageEffects, Refusals)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // These cases show the order of checks: width and height come first, even before the effect,
    // so an empty object or a cube with only a width gets that message. The effect name is checked
    // next, then the images: a fade needs both, and a lake with only a url still needs its image.
    const Case cases[] = {
        {R"({})", "Please input values for applet width and height.\n"},
        {R"({"effect":"Image Cube","width":"1"})", "Please input values for applet width and height.\n"},
        {R"({"effect":"Mirror","width":"1","height":"1"})",
         "Please pick an effect from the list: Image Fade, Image Cube, Image Ripple or Lake Reflection.\n"},
        {R"({"effect":"Image Fade","width":"1","height":"1","image":"a.gif"})",
         "Please input values for image #1 and image #2.\n"},
        {R"({"effect":"Lake Reflection","width":"1","height":"1","url":"x.html"})",
         "Please input image name.\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli({"image-effects"}, c.json);
        EXPECT_EQ(r.status, 1) << c.json << "\n" << r.err;
        EXPECT_EQ(r.err, c.message) << c.json;
        // A refusal writes nothing to standard output.
        EXPECT_EQ(r.out, "") << c.json;
    }
}

TEST(CliImageEffects, SettingsErrors)
{
    struct Case {
        const char* json;
        const char* mustMention;  // besides the key
        const char* key;
    };
    // A key that the chosen effect does not use is a settings error naming that effect, and an
    // unknown effect that is given an image is such an error too, unlike the refusal above. The
    // slider range depends on the effect (cube 70 to 250, ripple 1 to 50, fade 1 to 255), and
    // rotation_x allows 1 to 75. A colour must be three numbers separated by commas, each at most
    // 255, with no leading space.
    const Case cases[] = {
        {R"({"effect":"Image Ripple","width":"1","height":"1","image":"a","second_image":"b"})",
         "Image Ripple", "second_image"},
        {R"({"effect":"Image Fade","width":"1","height":"1","image":"a","frames":"5"})", "Image Fade", "frames"},
        {R"({"effect":"Image Fade","width":"1","height":"1","image":"a","background_color":"1,2,3"})",
         "Image Fade", "background_color"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","url":"x"})", "Image Cube", "url"},
        {R"({"effect":"Image Ripple","width":"1","height":"1","image":"a","target":"_Top"})", "Image Ripple",
         "target"},
        {R"({"effect":"Lake Reflection","width":"1","height":"1","image":"a","slider":3})", "Lake Reflection",
         "slider"},
        {R"({"effect":"Image Fade","width":"1","height":"1","image":"a","rotation_y":3})", "Image Fade",
         "rotation_y"},
        {R"({"effect":"Mirror","width":"1","height":"1","image":"a"})", "Mirror", "image"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","slider":69})", "70 to 250", "slider"},
        {R"({"effect":"Image Ripple","width":"1","height":"1","image":"a","slider":51})", "1 to 50", "slider"},
        {R"({"effect":"Image Fade","width":"1","height":"1","image":"a","slider":0})", "1 to 255", "slider"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","rotation_x":76})", "1 to 75",
         "rotation_x"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","background_color":"White"})",
         "red,green,blue", "background_color"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","background_color":"1,2,256"})",
         "red,green,blue", "background_color"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","background_color":" 1,2,3"})",
         "red,green,blue", "background_color"},
        {R"({"effect":"Image Cube","width":"1","height":"1","image":"a","colour":"1,2,3"})", "no such setting",
         "colour"},
    };
    for (const auto& c : cases) {
        const auto r = runCli({"image-effects"}, c.json);
        // The message must name the key in quotes and also hold the case's own text, such as the
        // effect or the range.
        expectSettingsError(r, std::string("key '") + c.key + "'", c.json);
        EXPECT_NE(r.err.find(c.mustMention), std::string::npos) << r.err;
    }
}

TEST(CliImageEffects, CubeBackgroundEmptyFallsBackToGrey)
{
    // An empty background colour is not an error: each of the three channels falls back to 192.
    const auto r = runCli({"image-effects"}, R"({"effect":"Image Cube","width":"1","height":"1","image":"a",)"
                                             R"("background_color":""})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("<param name=backr value=\"192\">\r\n<param name=backg value=\"192\">\r\n"
                         "<param name=backb value=\"192\">\r\n"),
              std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace quillon::test
