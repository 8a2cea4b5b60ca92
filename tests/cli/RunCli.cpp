/*
 * Runs a program as a child process with standard input from a file and its output captured in a
 * temporary folder, then reads that output back into a CliRun. runCli puts QUILLON_GEN_PATH first
 * and hands over to runCommand. runCommand forks, redirects the streams, caps file size with
 * RLIMIT_FSIZE, can wrap the command in a shell that sets ulimit -v, waits, and fails the test on
 * runaway output. startCli spawns the program without waiting and discards its output. The expect
 * helpers check a finished CliRun with gtest EXPECT macros, so a mismatch is recorded without
 * ending the test.
 */
#include "RunCli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace quillon::test {

TempDir::TempDir()
{
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's own writable buffer;
    // when it fails the constructor throws and no object exists.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind without notice.
    std::filesystem::remove_all(dir_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& content) const
{
    const auto file = path(name);
    // Binary mode keeps the bytes unchanged, and the temporary stream is closed at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CliRun runCli(const std::vector<std::string>& args, const std::string& stdinText)
{
    return runCli(args, stdinText, CliSetup{});
}

namespace {

// The test's environment, with `extra` (NAME=value) replacing variables of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    // The extra entries come first; each inherited entry follows unless one of them sets the same
    // name.
    std::vector<std::string> envText = extra;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The name keeps its '=', so HOME=/x gives HOME=, which an extra HOME=/tmp matches and
        // HOMEDIR=/y does not.
        const auto name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& mine : extra)
            replaced = replaced || mine.starts_with(name);
        if (!replaced)
            envText.push_back(entry);
    }
    return envText;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    // The pointers reach into texts, which must outlive them unchanged; the trailing null ends the
    // array as execve and posix_spawn require.
    std::vector<char*> out;
    for (auto& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

pid_t startCli(const std::vector<std::string>& args, const std::string& stdinFile,
               const std::vector<std::string>& env)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // argv[0] is also the path handed to posix_spawn, which does no PATH search.
    std::vector<std::string> all{QUILLON_GEN_PATH};
    all.insert(all.end(), args.begin(), args.end());
    auto argv = pointers(all);
    auto envText = environmentWith(env);
    auto envp = pointers(envText);
    // The signals a test sends do what they do by default, even where the
    // test itself runs with them ignored or blocked (in the background).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

CliRun runCli(const std::vector<std::string>& args, const std::string& stdinText, const CliSetup& setup)
{
    std::vector<std::string> command{QUILLON_GEN_PATH};
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(std::move(command), stdinText, setup);
}

namespace {

std::uintmax_t sizeOf(const std::string& file)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

// The command for a failure message, long arguments cut short.
std::string shown(const std::vector<std::string>& command)
{
    std::string text;
    for (const auto& word : command)
        text += (text.empty() ? "" : " ") + (word.size() > 80 ? word.substr(0, 80) + "..." : word);
    return text;
}

}  // namespace

CliRun runCommand(std::vector<std::string> command, const std::string& stdinText, const CliSetup& setup)
{
    // io lives until return, so the captured files stay readable after the child ends and are
    // removed afterwards.
    TempDir io;
    const auto inFile = setup.stdinFile.empty() ? io.write("stdin", stdinText) : setup.stdinFile;
    // A caller's own stdout file is left in place and is not read back below.
    const auto outFile = setup.stdoutFile.empty() ? io.path("stdout") : setup.stdoutFile;
    const auto errFile = io.path("stderr");

    std::vector<std::string> all;
    if (setup.memoryLimitKiB > 0)
        all = {"/bin/sh", "-c", "ulimit -v " + std::to_string(setup.memoryLimitKiB) + " && exec \"$0\" \"$@\""};
    all.insert(all.end(), command.begin(), command.end());
    // argv and envp are built before fork, so the child only uses memory that is already prepared.
    auto argv = pointers(all);
    // The setup's variables replace the test's own of the same name.
    auto envText = environmentWith(setup.env);
    auto envp = pointers(envText);

    rlimit cap{};
    getrlimit(RLIMIT_FSIZE, &cap);
    // Taking the minimum never raises the current limit, and a soft limit equal to the hard one
    // leaves the child no room to raise it.
    cap.rlim_max = std::min<rlim_t>(cap.rlim_max, setup.outputCap);
    cap.rlim_cur = cap.rlim_max;

    // posix_spawn cannot lower a limit: fork, and in the child only calls
    // that are safe between fork and exec.
    CliRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inFile.c_str(), O_RDONLY);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        for (const int fd : {in, out, err}) {
            if (fd > 2)
                close(fd);
        }
        // Past the cap the kernel stops the writer with SIGXFSZ, even one
        // started with the signal ignored.
        if (setrlimit(RLIMIT_FSIZE, &cap) != 0 || signal(SIGXFSZ, SIG_DFL) == SIG_ERR)
            _exit(127);
        // execve takes argv[0] as a path and returns only on failure.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << shown(command);
        return run;
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;

    const bool stopped = WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGXFSZ;
    // Reaching the cap exactly counts: with a cap of 1000, a stdout of 1000 bytes marks a runaway
    // even after a normal exit.
    const bool outFull = sizeOf(outFile) >= setup.outputCap;
    const bool errFull = sizeOf(errFile) >= setup.outputCap;
    if (stopped || outFull || errFull) {
        // Nothing of it is read back: a failure message of that size would be a runaway too.
        run.runaway = true;
        // stdout is named first, then stderr; a SIGXFSZ stop with neither at the cap points to
        // another file the command wrote.
        ADD_FAILURE() << "runaway output: " << (outFull ? "stdout" : errFull ? "stderr" : "a file it wrote")
                      << " reached the cap of " << setup.outputCap << " bytes and the run was stopped: "
                      << shown(command);
        return run;
    }
    // When the caller supplied the stdout file, run.out stays empty and the file is left for them
    // to read.
    if (setup.stdoutFile.empty())
        run.out = TempDir::read(outFile);
    run.err = TempDir::read(errFile);
    return run;
}

void expectSettingsError(const CliRun& run, const std::string& mentions, const std::string& context)
{
    EXPECT_EQ(run.status, 2) << context << "\n" << run.err;
    EXPECT_EQ(run.out, "") << context;
    EXPECT_NE(run.err.find(mentions), std::string::npos) << context << "\n" << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

void expectRun(const CliRun& run, int status, const std::string& out, const std::string& err,
               const std::string& context)
{
    if (status == 2) {
        // For status 2, err is a fragment to be found in stderr rather than its whole text.
        expectSettingsError(run, err, context);
        return;
    }
    EXPECT_EQ(run.status, status) << context << "\n" << run.err;
    EXPECT_EQ(run.out, out) << context;
    EXPECT_EQ(run.err, err) << context;
}

}  // namespace quillon::test
