// quillon-gen's generators and their descriptions are the same list, and
// the JSON bridge the web page uses answers as quillon-gen does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Bridge.h"
#include "Generators.h"
#include "RunCli.h"
#include "forms/GeneratorForms.h"

namespace quillon::test {
namespace {

TEST(SettingsForms, EveryGeneratorIsDescribedAndNothingElse)
{
    // Each runnable generator must have a form whose wholePage flag matches, and the set
    // comparison then catches forms for generators that do not exist.
    std::set<std::string> run;
    for (const auto& g : settings::allGenerators()) {
        run.emplace(g.name);
        const auto* form = findGeneratorForm(g.name);
        ASSERT_NE(form, nullptr) << g.name;
        EXPECT_EQ(form->wholePage, g.writesWholePage) << g.name;
    }
    std::set<std::string> described;
    for (const auto& f : generatorForms())
        described.insert(f.name);
    EXPECT_EQ(described, run);
}

TEST(SettingsForms, DescriptionsAsJson)
{
    const auto all = nlohmann::json::parse(settings::formsJson());
    // formsJson lists generators in generatorForms order, so they are matched index by index and
    // each control's key, label, kind and start value are compared.
    ASSERT_EQ(all["generators"].size(), generatorForms().size());
    for (std::size_t i = 0; i < generatorForms().size(); ++i) {
        const auto& form = generatorForms()[i];
        const auto& json = all["generators"][i];
        EXPECT_EQ(json["name"], form.name);
        ASSERT_EQ(json["controls"].size(), form.controls.size()) << form.name;
        for (std::size_t k = 0; k < form.controls.size(); ++k) {
            const auto& c = json["controls"][k];
            EXPECT_EQ(c["key"], form.controls[k].key);
            EXPECT_EQ(c["label"], form.controls[k].label);
            EXPECT_EQ(c["kind"], std::string(controlKindName(form.controls[k].kind)));
            EXPECT_EQ(c["start"], form.controls[k].start);
        }
    }
    const auto& typer = all["generators"][7];
    // The name is asserted first so that a change in order stops the test instead of comparing the
    // wrong control's check message.
    ASSERT_EQ(typer["name"], "typewriter");
    EXPECT_EQ(typer["controls"][7]["check"]["message"], std::string(kTyperWidthCheck.message));
    const auto& effects = all["generators"][5]["controls"];
    EXPECT_EQ(effects[10]["key"], "slider");
    // Generator 5's control 10 is the slider. Its second shownFor entry gives the label and the 70
    // to 250 range used when "Image Cube" is chosen.
    EXPECT_EQ(effects[10]["shownFor"][1],
              (nlohmann::json{{"value", "Image Cube"}, {"label", "Distance of cube:"}, {"min", 70}, {"max", 250},
                              {"start", 70}}));
    EXPECT_EQ(all["transitions"].size(), 9u);
    EXPECT_EQ(all["transitions"][1]["directionLabel"], "Expand from:");
}

// The same settings through quillon-gen and through the bridge.
TEST(SettingsForms, TheBridgeAnswersAsQuillonGen)
{
    struct Case {
        const char* generator;
        const char* settings;
        bool page;
    };
    // The cases cover a multi-line text, a page, a refusal caused by a check, a refusal at Done,
    // warnings only, a whole-page generator under --page, clock and billboard.
    const Case cases[]{
        {"typewriter", R"({"text":"Hi\nthere","width":"300","height":"50","loop":"2 times"})", false},
        {"typewriter", R"({"text":"Hi","width":"300","height":"50"})", true},
        {"typewriter", R"({"width":"-3"})", false},                     // the check empties the field
        {"typewriter", R"({"text":"Hi"})", false},                      // refused at Done
        {"animation", R"({"width":"-4","height":"9","frames":[{"file":"a.gif","pause":"-9"}]})", false},
        {"fade", R"({"fade_in_from":"0,0,0","fade_in_speed":200})", true},  // a page stays as it is
        {"clock", R"({"clock_type":"24","show_seconds":true})", false},
        {"billboard", R"({"images":[{"file":"a.gif","direction":"From left to right"}],"width":"9","height":"9"})",
         false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args;
        if (c.page)
            args.push_back("--page");
        args.push_back(c.generator);
        const auto cli = runCli(args, c.settings);
        const auto answer = nlohmann::json::parse(settings::generateJson(c.generator, c.settings, c.page));
        std::string warnings;
        // The bridge's warnings are rebuilt in the CLI's stderr form, one "warning: " line each.
        for (const auto& w : answer["warnings"])
            warnings += "warning: " + w.get<std::string>() + "\n";
        if (cli.status == 0) {
            // value() with "?" turns a missing key into a plain mismatch instead of an exception.
            EXPECT_EQ(answer.value("html", "?"), cli.out) << c.settings;
            EXPECT_EQ(warnings, cli.err) << c.settings;
        } else {
            ASSERT_EQ(cli.status, 1) << cli.err;
            // On refusal the CLI prints the warnings before the refusal line, so the expected text
            // is built in that order.
            EXPECT_EQ(warnings + answer.value("refusal", "?") + "\n", cli.err) << c.settings;
        }
    }
}

TEST(SettingsForms, TheBridgeNamesWhatItCannotTake)
{
    const struct {
        const char* generator;
        const char* settings;
        const char* error;
    } cases[]{
        {"typewriter", R"({"colour":"red"})", "settings: key 'colour': no such setting"},
        {"clock", R"({"clock_type":"6"})", R"(settings: key 'clock_type': must be one of "", "24", "12")"},
        {"typewriter", "[1,", "settings: invalid JSON at byte 4"},
        {"fading-message", "{}", "unknown generator 'fading-message'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nlohmann::json::parse(settings::generateJson(c.generator, c.settings))["error"], c.error);
}

// A project saved through the bridge is the file quillon-gen saves, and
// one opened through it gives the editor what quillon-gen reads from it.
TEST(SettingsForms, TheBridgeSavesAndOpensProjectsAsQuillonGen)
{
    TempDir dir;
    // The second frame has a non-ASCII file name, a negative pause and every optional field, so
    // the save has to carry all of them.
    const std::string settings =
        R"j({"width":"120","height":"90","loop":"3 times","frames":[{"file":"sun1.gif"},)j"
        R"j({"file":"sün2.gif","pause":"-1","transition":"slidein(3)","url":"next.html","sound":"chime.au"}]})j";
    const auto saved = runCli({"--save-project", dir.path("cli.qla"), "animation"}, settings);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const auto answer = nlohmann::json::parse(settings::saveProjectJson(settings));
    ASSERT_TRUE(answer.contains("project")) << answer.dump();
    // saveProjectJson returns the whole file as a string, which must equal the bytes the CLI wrote
    // with --save-project.
    EXPECT_EQ(answer["project"].get<std::string>(), TempDir::read(dir.path("cli.qla")));

    const auto opened = nlohmann::json::parse(settings::openProjectJson(dir.path("cli.qla"), "cli.qla"));
    ASSERT_TRUE(opened.contains("settings")) << opened.dump();
    // The rows as the editor shows them after opening: the file's placeholders included.
    auto rows = nlohmann::json::parse(settings);
    // The first frame gave only its file, yet it comes back with pause "100" and the string "null"
    // for transition, url and sound. The second frame comes back as given.
    rows["frames"][0] = {{"file", "sun1.gif"}, {"pause", "100"}, {"transition", "null"}, {"url", "null"},
                         {"sound", "null"}};
    EXPECT_EQ(opened["settings"], rows);
    const auto fromProject = runCli({"animation"}, R"({"project":")" + dir.path("cli.qla") + R"("})");
    // Generating from the opened settings must give the same page as the CLI reading the project
    // file directly.
    EXPECT_EQ(nlohmann::json::parse(settings::generateJson("animation", opened["settings"].dump()))["html"],
              fromProject.out);

    // rfind at position 0 is a prefix test, so only the start of the error is fixed and it uses
    // the display name passed as the second argument.
    EXPECT_EQ(nlohmann::json::parse(settings::openProjectJson(dir.path("none.qla"), "none.qla"))["error"]
                  .get<std::string>()
                  .rfind("The animation none.qla could not be opened: ", 0),
              0u);
    // saveProjectJson takes only animation settings, so a "project" key is reported as an unknown
    // setting.
    EXPECT_EQ(nlohmann::json::parse(settings::saveProjectJson(R"({"project":"a.qla"})"))["error"],
              "settings: key 'project': no such setting");
}

}  // namespace
}  // namespace quillon::test
