// The command-line contract every generator shares, shown with the typewriter.
#include <gtest/gtest.h>

#include "QuillonVersion.h"
#include "RunCli.h"

namespace quillon::test {
namespace {

// runCli gives back the exit status and the captured standard output and error, and each --list
// line starts with a generator name followed by a tab.
TEST(CliContract, ListHelpVersion)
{
    const auto list = runCli({"--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("typewriter\t"), std::string::npos);

    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: quillon-gen"), std::string::npos);

    const auto version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The expected line is built by literal concatenation, so QUILLON_VERSION must expand to a
    // string literal.
    EXPECT_EQ(version.out, "quillon-gen (Quillon) " QUILLON_VERSION "\n");
}

TEST(CliContract, SuccessWritesExactBytesAndAdviceOnRequest)
{
    TempDir dir;
    // Both line breaks in text, "\n" and "\r\n", come out as "\r\n" in the TEXT value, and the
    // empty loop adds no CYCLE parameter.
    const auto file = dir.write("s.json", R"({"text":"a\nb\r\nc","width":"3","height":"4","loop":""})");
    const auto r = runCli({"--advice", "typewriter", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(
        "<APPLET CODE=Zurodureze3.class HEIGHT=4 WIDTH=3>\r\n<PARAM NAME=TEXT VALUE=\"a\r\nb\r\nc\">\r\n"))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("\">\r\n</APPLET>\r\n")) << r.out;
    EXPECT_EQ(r.out.find("CYCLE"), std::string::npos);
    // The advice is written to standard error only because --advice was given; the run without it
    // below expects empty standard error.
    EXPECT_EQ(r.err,
              "You will need to include the Zurodureze3.class file with your HTML document in order for "
              "this applet to run.\n");

    // Standard input, with and without "-".
    EXPECT_EQ(runCli({"typewriter", "-"}, TempDir::read(file)).out, r.out);
    // The second argument to runCli is fed to standard input, and naming no file reads it just as
    // "-" does.
    EXPECT_EQ(runCli({"typewriter"}, TempDir::read(file)).out, r.out);
    EXPECT_EQ(runCli({"typewriter"}, TempDir::read(file)).err, "");
}

TEST(CliContract, RefusalIsExitOneWithTheWindowsMessage)
{
    // Without width and height the generator refuses: exit one, nothing on standard output.
    const auto r = runCli({"typewriter"}, R"({"text":"x"})");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Applet width and height properties are required.  Please enter them.\n");
}

TEST(CliContract, SettingsErrorsAreExitTwo)
{
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string mentions;  // the file, key or position the message must name
    };
    const Case cases[] = {
        {{"nosuch"}, "{}", "nosuch"},
        {{"typewriter", dir.path("missing.json")}, "", "missing.json"},
        {{"typewriter"}, "{\"text\": ", "byte"},
        {{"typewriter"}, "[1,2]", "one JSON object"},
        {{"typewriter"}, R"({"colour":"x"})", "'colour'"},
        {{"typewriter"}, R"({"width":300})", "'width'"},
        {{"typewriter"}, R"({"font":"a\nb"})", "'font'"},
        {{"typewriter", "--bogus"}, "{}", "--bogus"},
        {{"typewriter", "--save-project", dir.path("p.qla")}, "{}", "does not save projects"},
    };
    for (const auto& c : cases) {
        // The same text serves as both the words the message must contain and the label for a
        // failing case.
        expectSettingsError(runCli(c.args, c.input), c.mentions, c.mentions);
    }
}

}  // namespace
}  // namespace quillon::test
