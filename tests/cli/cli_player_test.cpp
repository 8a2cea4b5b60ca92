// quillon-gen --player and --page: the player script beside a page, and the
// snippet wrapped in a page that loads it.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunCli.h"

namespace quillon::test {
namespace {

// --player writes quillon-player.js into the given folder and prints nothing on either stream. The
// file must match the player source byte for byte.
TEST(CliPlayer, PlayerWritesTheScriptFileUnchanged)
{
    TempDir dir;
    const auto r = runCli({"--player", dir.path("")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const auto written = TempDir::read(dir.path("quillon-player.js"));
    EXPECT_EQ(written, TempDir::read(QUILLON_PLAYER_SOURCE));

    // Replaces an older copy whole.
    dir.write("quillon-player.js", std::string(100000, 'x'));
    // An older 100000-byte copy comes back at the script's size, so writing truncates the file
    // rather than overlaying it.
    EXPECT_EQ(runCli({"--player", dir.path("")}).status, 0);
    EXPECT_EQ(TempDir::read(dir.path("quillon-player.js")), written);
}

TEST(CliPlayer, AScriptThatCannotBeWrittenIsASettingsErrorWithItsReason)
{
    TempDir dir;
    // A folder named like the script makes the second case fail with "it is a folder". The first
    // fails because its parent folders do not exist, and the reason given is the system's error
    // text.
    std::filesystem::create_directory(dir.path("quillon-player.js"));
    const std::pair<std::string, std::string> cases[] = {
        {dir.path("missing/deeper"), "No such file or directory"},
        {dir.path(""), "it is a folder"},
    };
    for (const auto& [folder, reason] : cases) {
        // A slash is added between folder and file name only when the folder lacks one, so "dir/"
        // and "missing/deeper" both give a single separator.
        expectRun(runCli({"--player", folder}), 2, "",
                  "quillon-gen: " + folder + (folder.ends_with("/") ? "" : "/") +
                      "quillon-player.js: cannot write the file: " + reason + "\n",
                  folder);
    }
    // A bare --player with no folder is a settings error that names the option.
    expectSettingsError(runCli({"--player"}), "--player", "--player without a folder");
}

TEST(CliPlayer, PageHoldsTheSnippetUnchangedAndLoadsThePlayer)
{
    const std::string settings = R"({"text":"Welcome!","width":"300","height":"50","font":"Courier"})";
    const auto snippet = runCli({"typewriter"}, settings);
    ASSERT_EQ(snippet.status, 0) << snippet.err;
    const auto page = runCli({"--page", "typewriter"}, settings);
    EXPECT_EQ(page.status, 0) << page.err;
    // --page puts the snippet, unchanged, between a fixed HTML head and a script tag that loads
    // the player from the page's own folder.
    EXPECT_EQ(page.out,
              "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Quillon</title>\r\n"
              "</head>\r\n<body>\r\n" +
                  snippet.out +
                  "<script src=\"quillon-player.js\"></script>\r\n</body>\r\n</html>\r\n");

    // Refusals and settings errors stay what they are.
    EXPECT_EQ(runCli({"--page", "typewriter"}, R"({"text":"x"})").status, 1);
    // Unknown generators stay settings errors under --page.
    EXPECT_EQ(runCli({"--page", "nosuch"}, "{}").status, 2);
}

TEST(CliPlayer, ScriptPagesAreWrittenAsTheyAre)
{
    // Whole-page generators gain nothing from --page: the output, the status and the absence of
    // any player tag are all checked against the plain run.
    for (const char* generator : {"fade", "password", "statusbar"}) {
        const std::string settings = std::string(generator) == "password" ? R"({"password":"x"})" : "{}";
        const auto plain = runCli({generator}, settings);
        const auto page = runCli({"--page", generator}, settings);
        EXPECT_EQ(page.status, plain.status) << generator;
        EXPECT_EQ(page.out, plain.out) << generator;
        EXPECT_EQ(page.out.find("quillon-player.js"), std::string::npos) << generator;
    }
}

}  // namespace
}  // namespace quillon::test
