// The way the command-line tests run programs: a run that writes without
// end is stopped at the output cap and fails its test, before it can fill
// the disk.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "RunCli.h"

namespace quillon::test {
namespace {

constexpr std::uintmax_t kCap = 1024 * 1024;

TEST(CliHarness, RunawayOutputIsStoppedAtTheCapAndFailsTheTest)
{
    TempDir dir;
    const auto given = dir.path("given");
    struct Case {
        const char* name;
        std::vector<std::string> command;
        std::string stdoutFile;
        const char* stream;  // named in the failure
    };
    const Case cases[] = {
        {"stdout", {"/bin/sh", "-c", "exec yes"}, "", "stdout"},
        {"stderr", {"/bin/sh", "-c", "exec yes >&2"}, "", "stderr"},
        {"stdout into a given file", {"/bin/sh", "-c", "exec yes"}, given, "stdout"},
        {"a file of its own", {"/bin/sh", "-c", "exec yes >\"$0\"", dir.path("own")}, "", "a file it wrote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliRun run;
        EXPECT_NONFATAL_FAILURE(run = runCommand(c.command, {}, CliSetup{.stdoutFile = c.stdoutFile, .outputCap = kCap}),
                                std::string("runaway output: ") + c.stream + " reached the cap of 1048576 bytes");
        EXPECT_TRUE(run.runaway);
        EXPECT_EQ(run.status, -1);
        // Not read back: a failure message that long would be a runaway of its own.
        EXPECT_TRUE(run.out.empty()) << run.out.size() << " bytes";
        EXPECT_TRUE(run.err.empty()) << run.err.size() << " bytes";
    }
    EXPECT_EQ(std::filesystem::file_size(given), kCap);
    EXPECT_EQ(std::filesystem::file_size(dir.path("own")), kCap);
}

// Up to one byte below the cap a run is an ordinary run, read back whole.
TEST(CliHarness, OutputJustBelowTheCapIsKept)
{
    const auto below = std::to_string(kCap - 1);
    const auto run = runCommand({"/bin/sh", "-c", "head -c " + below + " /dev/zero; head -c " + below + " /dev/zero >&2"},
                                {}, CliSetup{.outputCap = kCap});
    EXPECT_FALSE(run.runaway);
    EXPECT_EQ(run.status, 0);
    for (const auto* stream : {&run.out, &run.err}) {
        EXPECT_EQ(stream->size(), kCap - 1);
        EXPECT_EQ(stream->find_first_not_of('\0'), std::string::npos);
    }
}

}  // namespace
}  // namespace quillon::test
