// quillon-gen runs the number checks of the windows on the keys that change
// their fields: what a check would empty is refused, what it only warns
// about is generated as given, with the warning on standard error.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RunCli.h"
#include "animator/AnimatorTag.h"
#include "snippet/Messages.h"
#include "snippet/NumberChecks.h"
#include "text/Typewriter.h"

namespace quillon::test {
namespace {

// What the engine writes for the same fields: the output a check leaves alone.
std::string engineText(const GeneratorResult& r)
{
    return r.refused() ? std::string() : r.generated().text;
}

std::string typewriterWith(const std::string& key, const std::string& value)
{
    TypewriterSettings s;
    s.text = "x";
    s.width = "5";
    s.height = "2";
    if (key == "width") s.width = value;
    if (key == "height") s.height = value;
    if (key == "speed") s.speed = value;
    if (key == "font_size") s.fontSize = value;
    return engineText(generateTypewriter(s));
}

std::string animationWith(const std::string& key, const std::string& value)
{
    AnimationSettings s;
    s.width = "10";
    s.height = "20";
    s.frames.push_back(FrameEntry{"a.gif", "", "", "", ""});
    if (key == "width") s.width = value;
    if (key == "height") s.height = value;
    if (key == "pause") s.frames[0].pause = value;
    return engineText(generateAnimation(s));
}

// The passing settings with `key` set to `value` (a frame's pause in the frame).
std::string settingsWith(const std::string& generator, const std::string& key, const std::string& value)
{
    std::map<std::string, std::string> fields;
    if (generator == "typewriter")
        fields = {{"text", "x"}, {"width", "5"}, {"height", "2"}};
    else
        fields = {{"width", "10"}, {"height", "20"}};
    std::string frame = R"({"file":"a.gif"})";
    if (key == "pause")
        frame = R"({"file":"a.gif","pause":")" + value + "\"}";
    else
        fields[key] = value;
    std::string json;
    for (const auto& [k, v] : fields)
        json += (json.empty() ? "{\"" : ",\"") + k + "\":\"" + v + "\"";
    if (generator == "animation")
        json += R"(,"frames":[)" + frame + "]";
    return json + "}";
}

TEST(CliNumberChecks, AsTheWindowsCheckTheirFields)
{
    const std::string positive = std::string(kPositiveValueMessage);
    const std::string size = std::string(kSizeRequiredMessage) + "\n";
    const std::string width = "warning: width: " + std::string(kAnimWidthMessage) + "\n";
    const std::string height = "warning: height: " + std::string(kAnimHeightMessage) + "\n";
    const std::string pause = "warning: frames[0].pause: " + std::string(kFramePauseMessage) + "\n";
    struct Case {
        const char* generator;
        const char* key;
        const char* value;
        int status;
        std::string err;
    };
    const Case cases[] = {
        // Typewriter: the check empties its field, so the run is refused.
        {"typewriter", "width", "-5", 1, "width: " + positive + "\n"},
        {"typewriter", "width", "-", 0, ""},  // a lone minus reads as 0
        {"typewriter", "width", "0", 0, ""},
        {"typewriter", "width", "abc", 0, ""},
        {"typewriter", "width", "", 1, size},  // no change; Done asks for the size
        {"typewriter", "width", "300", 0, ""},
        {"typewriter", "height", "-0.5", 1, "height: " + positive + "\n"},
        {"typewriter", "height", "- 7", 1, "height: " + positive + "\n"},
        {"typewriter", "speed", "-5", 1, "speed: " + positive + "\n"},
        {"typewriter", "speed", "0", 0, ""},
        {"typewriter", "speed", "", 0, ""},
        {"typewriter", "font_size", "0", 1, "font_size: " + positive + "\n"},
        {"typewriter", "font_size", "-", 1, "font_size: " + positive + "\n"},
        {"typewriter", "font_size", "abc", 1, "font_size: " + positive + "\n"},
        {"typewriter", "font_size", "-5", 1, "font_size: " + positive + "\n"},
        {"typewriter", "font_size", "", 0, ""},  // the start value: nothing changed
        {"typewriter", "font_size", "14", 0, ""},
        // Animation editor and frame properties: warnings only.
        {"animation", "width", "0", 0, width},
        {"animation", "width", "-5", 0, width},
        {"animation", "width", "-", 0, width},
        {"animation", "width", "abc", 0, width},
        {"animation", "width", "", 1, size},
        {"animation", "width", "120", 0, ""},
        {"animation", "height", "0", 0, height},
        {"animation", "height", "90", 0, ""},
        {"animation", "pause", "-3", 0, pause},
        {"animation", "pause", "-2.5", 0, pause},
        {"animation", "pause", "-2", 0, ""},
        {"animation", "pause", "-", 0, ""},
        {"animation", "pause", "abc", 0, ""},
        {"animation", "pause", "", 0, ""},
        {"animation", "pause", "250", 0, ""},
    };
    for (const auto& c : cases) {
        const std::string out = c.status != 0 ? std::string()
                                : std::string(c.generator) == "typewriter" ? typewriterWith(c.key, c.value)
                                                                            : animationWith(c.key, c.value);
        const auto input = settingsWith(c.generator, c.key, c.value);
        expectRun(runCli({c.generator}, input), c.status, out, c.err, std::string(c.generator) + " " + input);
    }
}

TEST(CliNumberChecks, WhatComesFirst)
{
    TempDir dir;
    const std::string positive = std::string(kPositiveValueMessage);
    const auto project = dir.write("zero.qla", "\"0\",\"-1\",\"0 - Infinite\",\"a.gif\"\r\n");
    struct Case {
        const char* generator;
        std::string input;
        int status;
        std::string err;  // exact for exit 0 and 1, a fragment for 2
    };
    const Case cases[] = {
        // The first refusing key, before Done's own checks.
        {"typewriter", R"({"width":"-5","height":"-1"})", 1, "width: " + positive + "\n"},
        // A settings error is reported rather than a check.
        {"typewriter", R"({"width":"-5","colour":"x"})", 2, "'colour'"},
        {"animation", R"({"width":"0","frames":[{"file":"a.gif","pause":"-9","url":5}]})", 2, "frames[0].url"},
        // Warnings come before Done's refusal, as they come while typing.
        {"animation", R"({"width":"0","frames":[{"file":"a.gif"}]})", 1,
         "warning: width: " + std::string(kAnimWidthMessage) + "\n" + std::string(kSizeRequiredMessage) + "\n"},
        // Opening a project sets the size boxes: their checks run.
        {"animation", R"j({"project":")j" + project + R"j("})j", 0,
         "warning: project: " + std::string(kAnimWidthMessage) + "\nwarning: project: " +
             std::string(kAnimHeightMessage) + "\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli({c.generator}, c.input);
        if (c.status == 0) {
            EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
            EXPECT_NE(r.out.find("WIDTH=0 HEIGHT=-1>"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, c.err) << c.input;
        } else {
            expectRun(r, c.status, "", c.err, c.input);
        }
    }
}

}  // namespace
}  // namespace quillon::test
