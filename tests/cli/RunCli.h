// Runs the real quillon-gen executable with a settings text on a file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
    bool runaway = false;  // a file reached the output cap: out and err are left unread
};

// A fresh folder for one test's files; removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string write(const std::string& name, const std::string& content) const;
    static std::string read(const std::string& file);

private:
    std::string dir_;
};

// args do not include the program; stdinText is fed to its standard input.
CliRun runCli(const std::vector<std::string>& args, const std::string& stdinText = {});

// The most a run may write into any one file, its captured output
// included: four times the largest project, and far from a full disk.
inline constexpr std::uintmax_t kOutputCapBytes = 256 * 1024 * 1024;

// Where a run's standard streams go and what else it gets.
struct CliSetup {
    std::string stdinFile{};            // instead of the text
    std::string stdoutFile{};           // instead of a file that the run reads back
    std::vector<std::string> env{};     // NAME=value, added to the test's own
    long memoryLimitKiB = 0;            // ulimit -v for the run, 0 for none
    std::uintmax_t outputCap = kOutputCapBytes;
};
CliRun runCli(const std::vector<std::string>& args, const std::string& stdinText, const CliSetup& setup);

// The same for any program: command[0] is its path. A run that fills a file
// up to setup.outputCap is stopped there by the system (RLIMIT_FSIZE) and
// fails the calling test as a runaway.
CliRun runCommand(std::vector<std::string> command, const std::string& stdinText, const CliSetup& setup);

// Starts quillon-gen and returns its process id (-1 if it could not start)
// without waiting for it; its output goes to /dev/null. It inherits the
// test's descriptors that are not close-on-exec.
pid_t startCli(const std::vector<std::string>& args, const std::string& stdinFile,
               const std::vector<std::string>& env);

// A settings error: exit 2, nothing on stdout, one line on stderr that
// contains `mentions`. `context` names the case in failure messages.
void expectSettingsError(const CliRun& run, const std::string& mentions, const std::string& context);

// Exit status and stdout exactly; stderr exactly for exit 0 and 1 (a
// refusal's message), and for exit 2 a settings error mentioning `err`.
void expectRun(const CliRun& run, int status, const std::string& out, const std::string& err,
               const std::string& context);

}  // namespace quillon::test
