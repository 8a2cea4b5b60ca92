/*
 * End-to-end tests of the animation, animation-wizard and billboard commands: each feeds JSON
 * settings on stdin through runCli and checks the exit status, the exact CRLF-terminated applet
 * tag on stdout, and stderr. Status 1 is a refusal with a fixed message, and status 2 a settings
 * error that names the offending key path. Project files are written by --save-project as one
 * quoted, comma-separated CRLF record and read back through the "project" setting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunCli.h"
#include "animator/AnimatorTag.h"
#include "snippet/Messages.h"

namespace quillon::test {
namespace {

// These are the notice lines every expected tag carries straight after the APPLET line. They are
// built from the library's constants, so the expectations follow those constants.
const std::string kNotices = "<PARAM NAME=COPYRIGHT VALUE=\"" + std::string(kAnimatorCopyright) +
                             "\">\r\n<PARAM NAME=DOCUMENTATION VALUE=\"" + std::string(kAnimatorDocumentation) +
                             "\">\r\n<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n";

// The first frame names only its file, so its pause, sound, transition and url take the defaults
// that kEditorTag shows as 100 and null; the second frame sets each of them.
const std::string kEditorExample =
    R"j({"width":"120","height":"90","background_color":"255,255,255","frames":[)j"
    R"j({"file":"sun1.gif"},)j"
    R"j({"file":"sun2.gif","pause":"-1","transition":"slidein(3)","url":"next.html","sound":"chime.au"}]})j";

// Each per-frame PARAM joins one value per frame with '|' in frame order; with no loop setting,
// CYCLES is 0.
const std::string kEditorTag = "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90>\r\n" + kNotices +
                               "<PARAM NAME=FRAMES VALUE=\"sun1.gif|sun2.gif\">\r\n"
                               "<PARAM NAME=PAUSES VALUE=\"100|-1\">\r\n"
                               "<PARAM NAME=SOUNDS VALUE=\"null|chime.au\">\r\n"
                               "<PARAM NAME=TRANSITIONS VALUE=\"null|slidein(3)\">\r\n"
                               "<PARAM NAME=URLS VALUE=\"null|next.html\">\r\n"
                               "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                               "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
                               "</APPLET>\r\n";

// The record holds width, height and loop, then the frames, pauses, sounds, transitions and urls
// columns; the background colour is not among them, and CYCLES 0 is stored as "0 - Infinite".
const std::string kExampleRecord =
    "\"120\",\"90\",\"0 - Infinite\",\"sun1.gif|sun2.gif\",\"100|-1\",\"null|chime.au\","
    "\"null|slidein(3)\",\"null|next.html\"\r\n";

TEST(CliAnimation, EditorExampleSavedAndReopened)
{
    TempDir dir;
    const auto project = dir.path("sun.qla");
    const auto saved = runCli({"--save-project", project, "animation"}, kEditorExample);
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, kEditorTag);
    EXPECT_EQ(TempDir::read(project), kExampleRecord);

    // The background is not in the project: it comes from the settings.
    const auto reopened =
        runCli({"animation"}, R"j({"project":")j" + project + R"j(","background_color":"255,255,255"})j");
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(reopened.out, kEditorTag);
}

TEST(CliAnimation, ProjectOfFortyFramesInWindows1252)
{
    TempDir dir;
    std::string files, pauses;
    for (int i = 0; i < 40; ++i) {
        // For i = 0 the name is f0\xE9.gif, and each later frame adds a '|', ending in
        // |f39\xE9.gif; the pauses run 0|1|...|39.
        files += (i ? "|f" : "f") + std::to_string(i) + "\xE9.gif";
        pauses += (i ? "|" : "") + std::to_string(i);
    }
    // Only the first five fields are written, so the sounds, transitions and urls columns are
    // absent.
    const auto project = dir.write("old.qla", "\"10\",\"20\",\"1 time\",\"" + files + "\",\"" + pauses + "\"\r\n");
    const auto r = runCli({"animation"}, R"j({"project":")j" + project + R"j("})j");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("WIDTH=10 HEIGHT=20>\r\n"), std::string::npos);
    // The single byte \xE9 in the project is expected back as the two bytes \xC3\xA9, so file
    // names are converted and not copied.
    EXPECT_NE(r.out.find("|f39\xC3\xA9.gif\">\r\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("|38|39\">\r\n"), std::string::npos);
    // A loop of "1 time" becomes CYCLES 1.
    EXPECT_NE(r.out.find("<PARAM NAME=CYCLES VALUE=\"1\">\r\n"), std::string::npos);
}

TEST(CliAnimation, ProjectWithAnUnclosedLastFieldKeepsEveryTagOnOneLine)
{
    TempDir dir;
    // The last field opens a quote that never closes, so the CRLF falls inside it. The expected
    // tag still keeps FRAMES as a.gif on one line, defaults the other columns, and has no BGCOLORS
    // line since no colour is set.
    const auto project = dir.write("cut.qla", "\"120\",\"90\",\"0 - Infinite\",\"a.gif\r\n");
    const auto r = runCli({"animation"}, R"j({"project":")j" + project + R"j("})j");
    expectRun(r, 0,
              "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90>\r\n" + kNotices +
                  "<PARAM NAME=FRAMES VALUE=\"a.gif\">\r\n"
                  "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                  "<PARAM NAME=SOUNDS VALUE=\"null\">\r\n"
                  "<PARAM NAME=TRANSITIONS VALUE=\"null\">\r\n"
                  "<PARAM NAME=URLS VALUE=\"null\">\r\n"
                  "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                  "</APPLET>\r\n",
              "", project);
}

TEST(CliAnimation, ProjectErrors)
{
    TempDir dir;
    const auto project = dir.write("a.qla", kExampleRecord);
    struct Case {
        std::vector<std::string> args;
        std::string settings;
        std::string errorPart;
    };
    // A project cannot be combined with width or frames. A missing file brings the system's error
    // text. The folder's own path or a non-string value is refused on 'project', and an unwritable
    // save path is named in the message.
    const Case cases[] = {
        {{"animation"}, R"j({"project":")j" + project + R"j(","width":"5"})j", "key 'project'"},
        {{"animation"}, R"j({"project":")j" + project + R"j(","frames":[]})j", "'frames'"},
        {{"animation"}, R"j({"project":")j" + dir.path("missing.qla") + R"j("})j", "No such file or directory"},
        {{"animation"}, R"j({"project":")j" + dir.path("") + R"j("})j", "key 'project'"},
        {{"animation"}, R"j({"project":5})j", "key 'project'"},
        {{"--save-project", dir.path("no-folder/x.qla"), "animation"}, kEditorExample, "no-folder/x.qla"},
    };
    for (const auto& c : cases) {
        expectSettingsError(runCli(c.args, c.settings), c.errorPart, c.settings);
    }
}

TEST(CliAnimation, RefusalsSaveNothing)
{
    TempDir dir;
    const auto project = dir.path("x.qla");
    // Without frames the run is refused, and the project file must not be created.
    auto r = runCli({"--save-project", project, "animation"}, R"j({"width":"1","height":"2"})j");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must enter an image into the Animation Image List.\n");
    EXPECT_FALSE(std::filesystem::exists(project));

    // A width without a height is refused with the shared size message.
    r = runCli({"animation"}, R"j({"width":"1","frames":[{"file":"a.gif"}]})j");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kSizeRequiredMessage) + "\n");
}

TEST(CliAnimation, SettingsErrorsNameTheKey)
{
    // Key paths use an index and dots: the second frame is frames[1], an unknown field of the
    // first is frames[0].delay, and a newline in a file name is refused on frames[0].file.
    const std::pair<const char*, const char*> cases[] = {
        {R"j({"frames":{"file":"a"}})j", "key 'frames': must be an array"},
        {R"j({"frames":[{"file":"a"},"b.gif"]})j", "key 'frames[1]'"},
        {R"j({"frames":[{"file":"a","delay":"5"}]})j", "key 'frames[0].delay'"},
        {R"j({"frames":[{"file":"a\nb"}]})j", "key 'frames[0].file'"},
        {R"j({"colour":"1,2,3"})j", "key 'colour'"},
    };
    for (const auto& [settings, part] : cases) {
        const auto r = runCli({"animation"}, settings);
        EXPECT_EQ(r.status, 2) << settings;
        EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
    }
}

TEST(CliAnimationWizard, WorkedExample)
{
    const auto r = runCli({"animation-wizard"},
                          R"j({"images":["a1.gif","a2.gif"],"url":"next.html","target":"_Blank","sound":"chime.au",)j"
                          R"j("width":"120","height":"90","background_color":"Black  -               0,0,0",)j"
                          R"j("alignment":"Middle","loop":"2 times"})j");
    ASSERT_EQ(r.status, 0) << r.err;
    // The colour's label and padding are dropped, leaving 0,0,0, and "2 times" becomes CYCLES 2.
    // The wizard gives one pause and one transition for all frames, and the sound to the first
    // frame only.
    EXPECT_EQ(r.out, "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90 ALIGN=Middle>\r\n" + kNotices +
                         "<PARAM NAME=FRAMES VALUE=\"a1.gif|a2.gif\">\r\n"
                         "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                         "<PARAM NAME=SOUNDS VALUE=\"chime.au|null\">\r\n"
                         "<PARAM NAME=TRANSITIONS VALUE=\"overwrite\">\r\n"
                         "<PARAM NAME=URLS VALUE=\"next.html\">\r\n"
                         "<PARAM NAME=TARGETS VALUE=\"_Blank\">\r\n"
                         "<PARAM NAME=CYCLES VALUE=\"2\">\r\n"
                         "<PARAM NAME=BGCOLORS VALUE=\"0,0,0\">\r\n"
                         "</APPLET>\r\n");
}

TEST(CliAnimationWizard, RefusalsAndSettingsErrors)
{
    auto r = runCli({"animation-wizard"}, R"j({"width":"1","height":"2"})j");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must enter an image into the Animation Image List.\n");

    r = runCli({"animation-wizard"}, R"j({"images":["a.gif",3]})j");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("key 'images[1]'"), std::string::npos) << r.err;

    // --save-project is a settings error for the wizard, even with empty settings.
    r = runCli({"--save-project", "x.qla", "animation-wizard"}, R"j({})j");
    EXPECT_EQ(r.status, 2);
}

TEST(CliBillboard, WorkedExample)
{
    const auto r = runCli({"billboard"},
                          R"j({"images":[{"file":"sun.gif","direction":"From left to right"},)j"
                          R"j({"file":"moon.gif","url":"moon.html","target":"_Blank"},)j"
                          R"j({"file":"star.jpg","url":"star.html","direction":"From bottom to top","target":"_Top"}],)j"
                          R"j("width":"200","height":"100","background_color":"255,255,255","alignment":"Middle",)j"
                          R"j("delay":"2"})j");
    ASSERT_EQ(r.status, 0) << r.err;
    // A delay of 2 becomes a pause of 2000, and each direction becomes a scroll(n) transition,
    // with scroll(2) where none is given. An image without url or target leaves an empty slot, not
    // null.
    EXPECT_EQ(r.out, "<APPLET CODE=VirozirOVAZ25 WIDTH=200 HEIGHT=100 ALIGN=Middle>\r\n" + kNotices +
                         "<PARAM NAME=TARGETS VALUE=\"|_Blank|_Top\">\r\n"
                         "<PARAM NAME=FRAMES VALUE=\"sun.gif|moon.gif|star.jpg\">\r\n"
                         "<PARAM NAME=PAUSES VALUE=\"2000\">\r\n"
                         "<PARAM NAME=TRANSITIONS VALUE=\"scroll(8)|scroll(2)|scroll(6)\">\r\n"
                         "<PARAM NAME=URLS VALUE=\"|moon.html|star.html\">\r\n"
                         "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                         "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
                         "</APPLET>\r\n");
}

TEST(CliBillboard, RefusalsAndSettingsErrors)
{
    auto r = runCli({"billboard"}, R"j({"images":[],"width":"1","height":"2"})j");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "You must enter an image into the Billboard Image List.\n");

    r = runCli({"billboard"}, R"j({"images":[{"file":"a.gif"}],"height":"2"})j");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kSizeRequiredMessage) + "\n");

    // Billboard images take a direction, so a transition key is a settings error on that image.
    r = runCli({"billboard"}, R"j({"images":[{"file":"a.gif","transition":"scroll(8)"}]})j");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("key 'images[0].transition'"), std::string::npos) << r.err;

    // Each image must be an object; a bare file name is refused on its index.
    r = runCli({"billboard"}, R"j({"images":["a.gif"]})j");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("key 'images[0]'"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quillon::test
