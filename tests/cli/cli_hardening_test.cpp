// quillon-gen against bad input, special files, huge files and failing
// disks: every failure is one clear line and an exit status, never a crash,
// a hang or a file that should have been left alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunCli.h"

// AddressSanitizer reserves more address space than a memory limit leaves.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_UNDER_ASAN 1
#endif
#endif
#ifndef QUILLON_UNDER_ASAN
#define QUILLON_UNDER_ASAN 0
#endif

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSixtyFourMiB = 64 * 1024 * 1024;
const std::string kAnimation = R"j({"width":"120","height":"90","frames":[{"file":"a.gif"}]})j";
const std::string kRecord =
    "\"120\",\"90\",\"0 - Infinite\",\"a.gif\",\"100\",\"null\",\"null\",\"null\"\r\n";

std::string projectSettings(const std::string& file)
{
    return R"j({"project":")j" + file + R"j("})j";
}

// A sparse file: its size costs no disk.
std::string sparseFile(const TempDir& dir, const std::string& name, std::uintmax_t size)
{
    const auto file = dir.write(name, "");
    fs::resize_file(file, size);
    return file;
}

std::vector<std::string> generatorNames()
{
    std::vector<std::string> names;
    std::istringstream list(runCli({"--list"}).out);
    for (std::string line; std::getline(list, line);)
        names.push_back(line.substr(0, line.find('\t')));
    return names;
}

TEST(CliInput, NumbersTooLargeForJsonAreSettingsErrors)
{
    expectSettingsError(runCli({"statusbar"}, "1e999"), "too large", "1e999 alone");
    const auto names = generatorNames();
    ASSERT_EQ(names.size(), 11u);
    for (const auto& name : names)
        expectSettingsError(runCli({name}, R"({"width":1e999})"), "too large", name);
    // A whole number past 64 bits is no integer: the key's own type check names it.
    expectSettingsError(runCli({"fade"}, R"({"fade_in_speed":18446744073709551616})"), "'fade_in_speed'", "2^64");
}

TEST(CliInput, NestingDeeperThanEightLevelsIsRefusedWhereItStarts)
{
    // {"text": and eight brackets: the eighth bracket is the ninth level, at byte 16.
    const std::string nine = R"({"text":)" + std::string(8, '[') + std::string(8, ']') + "}";
    expectSettingsError(runCli({"statusbar"}, nine), "<stdin>: nested too deeply at byte 16", "nine levels");
    const std::string eight = R"({"text":)" + std::string(7, '[') + std::string(7, ']') + "}";
    expectSettingsError(runCli({"statusbar"}, eight), "key 'text': must be a string", "eight levels");
    // Brackets inside strings are text.
    expectSettingsError(runCli({"statusbar"}, R"({"text":"[[[[[[[[[[[[","x":1})"), "key 'x'", "in a string");
    // A bracket bomb stops at its ninth bracket.
    expectSettingsError(runCli({"statusbar"}, std::string(5'000'000, '[')), "nested too deeply at byte 9", "bomb");
}

TEST(CliInput, NulCharacters)
{
    TempDir dir;
    const auto project = dir.write("a.qla", kRecord);
    expectSettingsError(runCli({"animation"}, R"j({"project":")j" + project + R"j(\u0000x"})j"), "key 'project'",
                        "NUL in a file name");
    expectSettingsError(runCli({"statusbar"}, R"j({"text":"a\u0000b"})j"), "key 'text'", "NUL in a single line");
    // Multi-line boxes hold no NUL either, on any line.
    for (const char* generator : {"typewriter", "swirly"}) {
        expectRun(runCli({generator}, R"j({"text":"a\nb\u0000c"})j"), 2, "",
                  "quillon-gen: <stdin>: key 'text': cannot hold a NUL character\n", generator);
    }
    expectSettingsError(runCli({"animation"}, R"j({"frames":[{"file":"a\u0000.gif"}]})j"), "key 'frames[0].file'",
                        "NUL in a frame");
    expectSettingsError(runCli({"animation-wizard"}, R"j({"images":["a\u0000.gif"]})j"), "key 'images[0]'",
                        "NUL in an image name");
    // A raw NUL is never JSON, also after the object.
    expectSettingsError(runCli({"statusbar"}, std::string(R"({"text":"x"})") + '\0' + R"({"bogus":1})"),
                        "NUL character at byte 13", "raw NUL after the object");
    expectSettingsError(runCli({"statusbar"}, std::string(R"({"text":"x"} )") + '\0'), "NUL character at byte 14",
                        "trailing NUL");
}

// A key the settings misspell is shown whole, control characters escaped.
TEST(CliInput, KeysInMessagesAreShownWhole)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"j({"te\u0000xt":"x"})j", "key 'te\\u0000xt'"},
        {R"j({"a\nb\u001F\u007F":1})j", "key 'a\\u000Ab\\u001F\\u007F'"},
        {R"j({"frames":[{"fi\u0000le":"a"}]})j", "key 'frames[0].fi\\u0000le'"},
    };
    for (const auto& [settings, key] : cases) {
        const auto generator = settings.find("frames") == std::string::npos ? "statusbar" : "animation";
        const auto r = runCli({generator}, settings);
        EXPECT_EQ(r.status, 2) << settings;
        EXPECT_EQ(r.err, "quillon-gen: <stdin>: " + key + ": no such setting\n") << settings;
    }
}

TEST(CliInput, Utf16SettingsAreNamed)
{
    const auto utf16 = [](std::string_view text, bool bigEndian, bool mark) {
        std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : text) {
            out.push_back(bigEndian ? '\0' : c);
            out.push_back(bigEndian ? c : '\0');
        }
        return out;
    };
    const std::string settings = R"({"text":"x"})";
    const std::pair<std::string, std::string> cases[] = {
        {utf16(settings, false, true), "UTF-16 text (a NUL byte at byte 4)"},
        {utf16(settings, false, false), "UTF-16 text (a NUL byte at byte 2)"},
        {utf16(settings, true, false), "UTF-16 text (a NUL byte at byte 1)"},
        {"\xFF\xFE", "UTF-16 text (a byte order mark)"},
    };
    for (const auto& [bytes, what] : cases) {
        expectRun(runCli({"statusbar"}, bytes), 2, "",
                  "quillon-gen: <stdin>: " + what + ": save the settings as UTF-8\n", what);
    }
}

// Entries are counted as the text is parsed: every list together holds
// at most a million, and the list that passes the limit is named.
TEST(CliInput, ListsHoldAMillionEntriesInAll)
{
    const auto list = [](std::size_t count, const std::string& entry) {
        std::string out = "[";
        for (std::size_t i = 0; i < count; ++i)
            out += (i ? "," : "") + entry;
        return out + "]";
    };
    struct Case {
        std::string settings;
        std::string err;
    };
    const Case cases[] = {
        {R"({"x":)" + list(1'000'000, "0") + "}", "key 'x': no such setting"},
        {R"({"x":)" + list(1'000'001, "0") + "}", "key 'x': the lists hold more than 1 000 000 entries"},
        {R"({"x":[)" + list(600'000, "0") + "," + list(400'000, "0") + "]}",
         "key 'x[1]': the lists hold more than 1 000 000 entries"},
        {list(1'000'001, "0"), "the lists hold more than 1 000 000 entries"},
        {R"({"frames":)" + list(1'000'001, "{}") + "}", "key 'frames': has more than 1 000 000 frames"},
        {R"({"frames":)" + list(1'000'001, "[]") + "}", "key 'frames': has more than 1 000 000 frames"},
    };
    for (const auto& c : cases)
        expectRun(runCli({"statusbar"}, c.settings), 2, "", "quillon-gen: <stdin>: " + c.err + "\n",
                  c.settings.substr(0, 20));
}

// 64 MiB of tiny entries is refused at the limit, long before the parsed
// values could take many times the text's size.
TEST(CliInput, TinyEntriesAreRefusedWithinFourTimesTheTextsSize)
{
#if QUILLON_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
#else
    TempDir dir;
    for (const std::string entry : {"{}", "[]", "0"}) {
        const auto count = (kSixtyFourMiB - 20) / (entry.size() + 1);
        std::string settings = R"({"frames":[)";
        settings.reserve(kSixtyFourMiB);
        for (std::size_t i = 0; i < count; ++i)
            settings.append(i ? "," : "").append(entry);
        settings += "]}";
        const auto file = dir.write("big.json", settings);
        const auto r = runCli({"animation", file}, {}, CliSetup{.memoryLimitKiB = long(4 * settings.size() / 1024)});
        expectRun(r, 2, "", "quillon-gen: " + file + ": key 'frames': has more than 1 000 000 frames\n", entry);
    }
#endif
}

TEST(CliInput, InvalidUtf8IsNamed)
{
    expectSettingsError(runCli({"statusbar"}, "{\"text\":\"caf\xE9\"}"), "<stdin>: invalid UTF-8 at byte 14", "E9");
    expectSettingsError(runCli({"statusbar"}, R"({"text":"x",})"), "<stdin>: invalid JSON at byte 13", "comma");
}

TEST(CliInput, SettingsLargerThan64MiBAreRefused)
{
    TempDir dir;
    const auto big = sparseFile(dir, "big.json", 64 * 1024 * 1024 + 1);
    expectSettingsError(runCli({"statusbar", big}), big + " is larger than 64 MiB.", "sparse file");
    expectSettingsError(runCli({"statusbar", "/dev/zero"}), "/dev/zero is larger than 64 MiB.", "/dev/zero");
    expectSettingsError(runCli({"statusbar"}, {}, CliSetup{.stdinFile = "/dev/zero"}), "<stdin> is larger than 64 MiB.",
                        "stdin");
    // Settings from a file that is no regular file are read as usual.
    const auto r = runCli({"statusbar", "/dev/stdin"}, {}, CliSetup{.stdinFile = dir.write("s", R"({"text":"x"})")});
    EXPECT_EQ(r.status, 0) << r.err;
}

// The limit itself is allowed: settings of exactly 64 MiB (spaces after
// the object) are read, from a file and from standard input alike.
TEST(CliInput, SettingsOfExactly64MiBAreRead)
{
    TempDir dir;
    const std::string settings = R"({"text":"x"})";
    const auto expected = runCli({"statusbar"}, settings);
    ASSERT_EQ(expected.status, 0) << expected.err;
    std::string padded = settings + std::string(kSixtyFourMiB - settings.size(), ' ');
    const auto exact = dir.write("exact.json", padded);
    padded += ' ';
    const auto over = dir.write("over.json", padded);
    padded = std::string();

    expectRun(runCli({"statusbar", exact}), 0, expected.out, "", "file");
    expectRun(runCli({"statusbar"}, {}, CliSetup{.stdinFile = exact}), 0, expected.out, "", "stdin");
    expectSettingsError(runCli({"statusbar", over}), over + " is larger than 64 MiB.", "file, one byte more");
    expectSettingsError(runCli({"statusbar"}, {}, CliSetup{.stdinFile = over}), "<stdin> is larger than 64 MiB.",
                        "stdin, one byte more");
}

TEST(CliInput, AllocationFailureIsAnErrorNotAnAbort)
{
#if QUILLON_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
#else
    TempDir dir;
    const auto settings = dir.write("big.json", "{\"text\":\"" + std::string(40'000'000, 'x') + "\"}");
    const auto r = runCli({"statusbar", settings}, {}, CliSetup{.memoryLimitKiB = 64 * 1024});
    expectSettingsError(r, "not enough memory", "40 MB under 64 MiB");

    // A million small frames: what was parsed is let go without asking for more.
    std::string frames = R"({"frames":[)";
    for (int i = 0; i < 1'000'000; ++i)
        frames += i ? R"(,{"file":"a.gif"})" : R"({"file":"a.gif"})";
    const auto many = dir.write("many.json", frames + "]}");
    expectRun(runCli({"animation", many}, {}, CliSetup{.memoryLimitKiB = 64 * 1024}), 2, "",
              "quillon-gen: " + many + ": not enough memory to read the settings\n", "a million frames under 64 MiB");
#endif
}

TEST(CliOutput, AFailedWriteIsAnErrorWithItsReason)
{
    TempDir dir;
    for (const std::size_t size : {std::size_t(10), std::size_t(200'000)}) {
        const auto settings = dir.write("s.json", R"({"text":")" + std::string(size, 'x') + "\"}");
        const auto r = runCli({"statusbar", settings}, {}, CliSetup{.stdoutFile = "/dev/full"});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_EQ(r.err, "quillon-gen: cannot write the output: No space left on device\n") << size;
    }
    // A project's tag goes out as it is made: the same holds for its writes.
    const auto project = dir.write("p.qla", "\"1\",\"2\",\"3\",\"" + std::string(100'000, '|') + "\"\r\n");
    const auto r = runCli({"animation"}, projectSettings(project), CliSetup{.stdoutFile = "/dev/full"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "quillon-gen: cannot write the output: No space left on device\n");
}

TEST(CliSaveProject, AnEmptyNameIsASettingsError)
{
    expectSettingsError(runCli({"--save-project", "", "animation"}, kAnimation), "--save-project", "empty name");
}

// A FIFO and a socket in the test's folder stand for devices: nothing but a
// regular file (after following links) may be replaced.
TEST(CliSaveProject, SpecialFilesAreNotReplaced)
{
    TempDir dir;
    const auto fifo = dir.path("fifo.qla");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto socketFile = dir.path("socket.qla");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto link = dir.path("link.qla");
    fs::create_symlink(fifo, link);

    for (const auto& target : {fifo, socketFile, link}) {
        expectSettingsError(runCli({"--save-project", target, "animation"}, kAnimation),
                            "\"" + target + "\" is not a regular file.", target);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_socket(socketFile));
    EXPECT_TRUE(fs::is_symlink(link));
    ::close(s);
}

TEST(CliSaveProject, LinksPermissionsAndLongNames)
{
    TempDir dir;
    // A dangling link: the file is made where it points, and the link stays.
    fs::create_directory(dir.path("sub"));
    const auto link = dir.path("link.qla");
    fs::create_symlink("sub/new.qla", link);
    auto r = runCli({"--save-project", link, "animation"}, kAnimation);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TempDir::read(dir.path("sub/new.qla")), kRecord);

    // A file its user may not write is refused and kept.
    const auto locked = dir.write("locked.qla", "old");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectSettingsError(runCli({"--save-project", locked, "animation"}, kAnimation),
                        "\"" + locked + "\" is read-only.", "0444");
    EXPECT_EQ(TempDir::read(locked), "old");

    // A name as long as a name may be leaves room for no suffix: the temporary name is its own.
    const auto longName = dir.path(std::string(250, 'n') + ".qla");
    r = runCli({"--save-project", longName, "animation"}, kAnimation);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(TempDir::read(longName), kRecord);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Whether the folder's file system makes files without a name (O_TMPFILE).
bool offersUnnamedFiles(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> spyEnvironment(const std::string& log)
{
    return {"LD_PRELOAD=" QUILLON_SYNC_SPY, "QUILLON_SPY_LOG=" + log,
            "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
}

// The new text is synced before it gets a name, the rename follows, and the
// folder is synced after it: without a name of its own (O_TMPFILE) and, where
// the system offers none, under a hidden one.
TEST(CliSaveProject, TheFileIsSyncedBeforeTheRenameAndTheFolderAfter)
{
    for (const bool unnamed : {true, false}) {
        TempDir dir;
        const auto folder = fs::canonical(dir.path("")).string();
        if (unnamed && !offersUnnamedFiles(folder)) {
            std::cout << "[ NOTE     ] " << folder << " makes no unnamed files: that way is not tested\n";
            continue;
        }
        const auto target = folder + "/anim.qla";
        dir.write("anim.qla", "old");
        const auto log = dir.path("spy.log");
        auto env = spyEnvironment(log);
        if (!unnamed)
            env.push_back("QUILLON_SPY_NO_TMPFILE=1");
        auto r = runCli({"--save-project", target, "animation"}, kAnimation, CliSetup{.env = env});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(TempDir::read(target), kRecord);
        const auto calls = lines(TempDir::read(log));
        std::string temporary;
        if (unnamed) {
            ASSERT_EQ(calls.size(), 4u) << TempDir::read(log);
            EXPECT_TRUE(calls[0].starts_with("fsync " + folder + "/#")) << calls[0];
            EXPECT_TRUE(calls[0].ends_with(" (deleted)")) << calls[0];
            EXPECT_TRUE(calls[1].starts_with("linkat /proc/self/fd/")) << calls[1];
            temporary = calls[1].substr(calls[1].rfind(' ') + 1);
        } else {
            ASSERT_EQ(calls.size(), 3u) << TempDir::read(log);
            temporary = calls[0].substr(std::string("fsync ").size());
        }
        EXPECT_TRUE(temporary.starts_with(folder + "/.quillon-")) << temporary;
        EXPECT_EQ(calls[calls.size() - 2], "rename " + temporary + " " + target);
        EXPECT_EQ(calls.back(), "fsync " + folder);

        // A sync that fails leaves the old file and no temporary.
        env.push_back("QUILLON_SPY_FAIL_FSYNC=1");
        r = runCli({"--save-project", target, "animation"},
                   "{\"width\":\"7\"" + kAnimation.substr(kAnimation.find(',')), CliSetup{.env = env});
        expectSettingsError(r, "Input/output error", "failing fsync");
        EXPECT_EQ(TempDir::read(target), kRecord);
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"anim.qla", "spy.log"}));
    }
}

// quillon-gen killed in the middle of a save, while the spy holds it in the
// new text's fsync: the old file stays, and nothing else is left.
TEST(CliSaveProject, ASaveCutShortBySignalLeavesNothingBehind)
{
    struct Case {
        int signal;
        bool unnamed;  // else the system seems to offer no O_TMPFILE
    };
    const Case cases[] = {
        {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGTERM, true}, {SIGKILL, true},
    };
    TempDir input;
    const auto settings = input.write("settings.json", kAnimation);
    for (const auto& c : cases) {
        const std::string name = strsignal(c.signal) + std::string(c.unnamed ? ", unnamed" : ", named");
        TempDir dir;
        const auto folder = fs::canonical(dir.path("")).string();
        if (c.unnamed && !offersUnnamedFiles(folder)) {
            std::cout << "[ NOTE     ] " << folder << " makes no unnamed files: " << name << " is not tested\n";
            continue;
        }
        const auto target = dir.write("anim.qla", "old");

        // The spy reports on the pipe once it holds the save; only the child keeps its writing end.
        int report[2];
        ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
        ASSERT_EQ(::fcntl(report[1], F_SETFD, 0), 0);
        auto env = spyEnvironment(input.path("spy.log"));
        env.push_back("QUILLON_SPY_PAUSE_FD=" + std::to_string(report[1]));
        if (!c.unnamed)
            env.push_back("QUILLON_SPY_NO_TMPFILE=1");
        const pid_t pid = startCli({"--save-project", target, "animation"}, settings, env);
        ::close(report[1]);
        ASSERT_GT(pid, 0) << name;
        std::string said;
        char buffer[512];
        for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(report[0]);

        // Held part way: a named temporary is there to be cleaned up; an unnamed one shows nowhere.
        EXPECT_TRUE(said.starts_with("paused in fsync of " + folder + (c.unnamed ? "/#" : "/.quillon-"))) << said;
        EXPECT_EQ(namesIn(folder).size(), c.unnamed ? 1u : 2u) << name;
        ASSERT_EQ(::kill(pid, c.signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << name << ": status " << status;
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"anim.qla"}) << name;
        EXPECT_EQ(TempDir::read(target), "old") << name;
    }
}

TEST(CliProject, BinaryAndUtf16ProjectsAreRefused)
{
    TempDir dir;
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\"120\",\"90\",\"2\",\"a\0.gif\"\r\n", 22), "holds a NUL byte at byte 18, which no project file has"},
        {std::string("\xFF\xD8\xFF\xDB\0\x43\0\x08", 8), "holds a NUL byte at byte 5, which no project file has"},
        {std::string("\xFF\xFE\"\0" "1\0\"\0", 8),
         "is UTF-16 text (a NUL byte at byte 4): save it as UTF-8 or Windows-1252 text"},
    };
    for (const auto& [bytes, what] : cases) {
        const auto project = dir.write("p.qla", bytes);
        expectRun(runCli({"animation"}, projectSettings(project)), 2, "",
                  "quillon-gen: <stdin>: key 'project': \"" + project + "\" " + what + ".\n", what);
    }
}

// What saving would write but opening refuse is not saved: the error is
// the one opening would give, and the old file stays.
TEST(CliSaveProject, WhatCouldNotOpenAgainIsNotSaved)
{
    TempDir dir;
    const auto target = dir.write("out.qla", "old");
    // Placeholders for the empty lists push a project that opened past the limit.
    const std::string tail = "\",\"1\",\"2\",\"a|b\"\r\n";
    const auto nearlyFull = dir.write("in.qla", "\"" + std::string(kSixtyFourMiB - 1 - tail.size(), 'w') + tail);
    struct Case {
        std::string settings;
        std::string what;
    };
    const Case cases[] = {
        {projectSettings(nearlyFull), "is larger than 64 MiB."},
        {R"({"width":"1","height":"2","frames":[{"file":")" + std::string(1'000'000, '|') + R"("}]})",
         "has more than 1 000 000 frames."},
    };
    for (const auto& c : cases) {
        expectRun(runCli({"--save-project", target, "animation"}, c.settings), 2, "",
                  "quillon-gen: --save-project: \"" + target + "\" " + c.what + "\n", c.what);
        EXPECT_EQ(TempDir::read(target), "old");
    }
}

TEST(CliProject, OnlyRegularFilesOfBoundedSizeAreOpened)
{
    TempDir dir;
    const auto fifo = dir.path("fifo.qla");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = sparseFile(dir, "big.qla", 64 * 1024 * 1024 + 1);
    const auto many = dir.write("many.qla", "\"1\",\"2\",\"3\",\"" + std::string(1'000'000, '|') + "\"\r\n");
    const auto enough = dir.write("enough.qla", "\"1\",\"2\",\"3\",\"" + std::string(999'999, '|') + "\"\r\n");
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "\"" + fifo + "\" is not a regular file."},
        {"/dev/zero", "\"/dev/zero\" is not a regular file."},
        {big, "\"" + big + "\" is larger than 64 MiB."},
        {many, "\"" + many + "\" has more than 1 000 000 frames."},
    };
    for (const auto& [file, message] : cases)
        expectSettingsError(runCli({"animation"}, projectSettings(file)), "key 'project': " + message, file);

    const auto r = runCli({"animation"}, projectSettings(enough));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("<PARAM NAME=FRAMES VALUE=\"" + std::string(999'999, '|') + "\">\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon::test
