// quillon-gen: the generators without the windows.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "Generators.h"
#include "QuillonVersion.h"
#include "io/FileAccess.h"
#include "player/PlayerPage.h"

using quillon::settings::GeneratorEntry;
using quillon::settings::Options;
using quillon::settings::Settings;
using quillon::settings::SettingsError;
using quillon::GeneratorResult;
using quillon::Refusal;

namespace {

// These are the exit statuses named in the usage text; success returns 0 directly.
constexpr int kRefused = 1;
constexpr int kSettingsError = 2;
constexpr int kInternalError = 3;

// Usage goes to standard output for --help, and to standard error when no generator is named.
void printUsage(std::ostream& out)
{
    out << "Usage: quillon-gen [--advice] [--save-project FILE] [--page] GENERATOR [FILE]\n"
           "       quillon-gen --player DIR\n"
           "       quillon-gen --list | --help | --version\n"
           "\n"
           "Reads one JSON object of settings from FILE (standard input when FILE\n"
           "is '-' or absent) and writes the generated HTML to standard output.\n"
           "Each key names one control of the generator's window; an absent key\n"
           "keeps the control's start value.\n"
           "\n"
           "  --advice             also print the advice message to standard error\n"
           "  --save-project FILE  also save the animation as a project file (animation)\n"
           "  --page               write a complete page that plays the code with\n"
           "                       quillon-player.js (the script pages stay as they are)\n"
           "  --player DIR         write quillon-player.js into DIR\n"
           "  --list               list the generators\n"
           "\n"
           "A key that changes a number field runs the field's check, as the window\n"
           "does while it is typed: a check that would empty the field refuses the\n"
           "run, one that only warns prints 'warning: KEY: message' on standard error.\n"
           "\n"
           "Exit status: 0 generated, 1 refused by the window's checks (message on\n"
           "standard error), 2 settings error (also a file that cannot be read or\n"
           "written, standard output included), 3 internal error (its text on\n"
           "standard error).\n";
}

void printWarnings(const Settings& reader)
{
    // This is called on both refusal paths and after a successful run, so warnings always come
    // before the refusal message or the output.
    for (const auto& warning : reader.warnings())
        std::cerr << "warning: " << warning << "\n";
}

// quillon-player.js into the folder, as the program's "Save as page..." does.
bool writePlayer(const std::string& dir)
{
    // A slash is added only when the folder lacks one. An empty DIR leaves the bare file name, so
    // the script is written in the current folder.
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    const std::string path = folder + std::string(quillon::kPlayerFileName);
    // The failure is printed here; the caller turns it into exit status 2.
    if (const auto outcome = quillon::replaceFile(path, quillon::playerScript()); !outcome.ok()) {
        std::cerr << "quillon-gen: " << path << ": cannot write the file: " << quillon::problemText(outcome) << "\n";
        return false;
    }
    return true;
}

// The settings text, read with the limit that keeps /dev/zero from filling
// memory. Any kind of file will do: a pipe of the shell's is usual.
std::string readSettings(const std::string& file, const std::string& source)
{
    std::string text;
    quillon::FileOutcome outcome;
    try {
        // This is the same test as fromStdin in run: an empty name and "-" both mean standard
        // input.
        if (file.empty() || file == "-") {
            outcome = quillon::readDescriptor(STDIN_FILENO, quillon::kMaxInputBytes, text);
        } else {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                throw SettingsError(source + ": cannot open: " + quillon::systemMessage(errno));
            // The descriptor is closed whatever the read returned; any failure is handled by the
            // switch below.
            outcome = quillon::readDescriptor(fd, quillon::kMaxInputBytes, text);
            ::close(fd);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory while reading becomes a settings error (status 2) instead of an
        // internal error.
        outcome = {quillon::FileProblem::NoMemory};
    }
    switch (outcome.problem) {
    case quillon::FileProblem::None:
        return text;
    case quillon::FileProblem::TooLarge:
        throw SettingsError(source + " is larger than 64 MiB.");
    case quillon::FileProblem::NoMemory:
        throw SettingsError(source + ": not enough memory to read the settings");
    default:
        // Any other problem is reported with the system message for the error the outcome holds.
        throw SettingsError(source + ": cannot read: " + quillon::systemMessage(outcome.error));
    }
}

[[noreturn]] void outputFailed()
{
    // Callers clear errno before the call that failed. When that call set no error, EIO is
    // reported so that the message never reads as success.
    throw SettingsError("cannot write the output: " + quillon::systemMessage(errno != 0 ? errno : EIO));
}

// Every write is checked, not only the last flush: a full disk shows on
// the first one that fails.
void writeOutput(std::string_view text)
{
    errno = 0;
    // fwrite reports a short count; errno, cleared just above, then holds this write's error.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        outputFailed();
}

void flushOutput()
{
    errno = 0;
    // A failure can still appear at flush time, because writes that passed may only have filled
    // the buffer.
    if (std::fflush(stdout) != 0)
        outputFailed();
}

// Declared here so that main can come before run's definition.
int run(int argc, char** argv);

}  // namespace

// No exception leaves: a failure nobody foresaw is reported with its text.
int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "quillon-gen: internal error: not enough memory\n";
    } catch (const std::exception& e) {
        std::cerr << "quillon-gen: internal error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "quillon-gen: internal error: unknown exception\n";
    }
    return kInternalError;
}

namespace {

int run(int argc, char** argv)
{
    // Unties the C++ streams from C stdio. The generated text goes out only through fwrite, and
    // messages go through std::cerr.
    std::ios::sync_with_stdio(false);
    // A save cut short by a signal leaves no temporary file.
    quillon::installTemporaryFileCleanup();
    const auto generators = quillon::settings::allGenerators();

    bool advice = false;
    bool page = false;
    std::string playerDir;
    bool playerGiven = false;
    Options options;
    std::string generatorName;
    std::string file;
    int positional = 0;
    // --help, --version and --list take effect as soon as they are seen. Arguments before them
    // have been checked; later ones never are.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "quillon-gen (Quillon) " QUILLON_VERSION "\n";
            return 0;
        }
        if (arg == "--list") {
            for (const auto& g : generators)
                std::cout << g.name << "\t" << g.summary << "\n";
            return 0;
        }
        if (arg == "--advice") {
            advice = true;
        } else if (arg == "--save-project") {
            if (i + 1 >= argc) {
                std::cerr << "quillon-gen: --save-project needs a file name\n";
                return kSettingsError;
            }
            // The name is taken from the next argument, so a name starting with "-" is accepted.
            // An empty name is refused.
            options.saveProject = argv[++i];
            if (options.saveProject.empty()) {
                std::cerr << "quillon-gen: --save-project needs a file name\n";
                return kSettingsError;
            }
        } else if (arg == "--page") {
            page = true;
        } else if (arg == "--player") {
            if (i + 1 >= argc) {
                std::cerr << "quillon-gen: --player needs a folder\n";
                return kSettingsError;
            }
            // Unlike --save-project, an empty folder is accepted here; writePlayer treats it as
            // the current folder.
            playerDir = argv[++i];
            playerGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "quillon-gen: unknown option '" << arg << "' (see --help)\n";
            return kSettingsError;
        } else if (positional == 0) {
            generatorName = arg;
            ++positional;
        } else if (positional == 1) {
            file = arg;
            ++positional;
        } else {
            std::cerr << "quillon-gen: too many arguments (see --help)\n";
            return kSettingsError;
        }
    }
    // The player script is written before the generator is checked, so a later failure does not
    // undo it.
    if (playerGiven && !writePlayer(playerDir))
        return kSettingsError;
    // --player alone ends here. Adding --page without a generator still reaches the usage error
    // below.
    if (playerGiven && generatorName.empty() && !page)
        return 0;
    if (generatorName.empty()) {
        printUsage(std::cerr);
        return kSettingsError;
    }

    const GeneratorEntry* entry = nullptr;
    for (const auto& g : generators) {
        // The loop does not stop at a match, so if two generators share a name, the last one is
        // used.
        if (g.name == generatorName)
            entry = &g;
    }
    if (!entry) {
        std::cerr << "quillon-gen: unknown generator '" << generatorName << "' (see --list)\n";
        return kSettingsError;
    }
    // This is refused before any settings are read.
    if (!options.saveProject.empty() && !entry->savesProjects) {
        std::cerr << "quillon-gen: generator '" << generatorName << "' does not save projects\n";
        return kSettingsError;
    }

    const bool fromStdin = file.empty() || file == "-";
    const std::string source = fromStdin ? "<stdin>" : file;
    nlohmann::json settings;
    // However the run ends, also out of memory, the settings go without asking for more.
    struct Release {
        nlohmann::json& settings;
        // The destructor runs on every exit from here on, including the kRefused returns and any
        // exception.
        ~Release() { quillon::settings::releaseSettings(settings); }
    } release{settings};
    try {
        try {
            // The inner handler turns lack of memory while reading or parsing into status 2.
            settings = quillon::settings::parseSettings(readSettings(file, source), source);
        } catch (const std::bad_alloc&) {
            throw SettingsError(source + ": not enough memory to read the settings");
        }
        Settings reader(settings, source);
        // A large animation goes out as it is made, never held whole; a
        // page that plays it needs the whole tag to put into the page.
        const bool asPage = page && !entry->writesWholePage;
        if (!asPage)
            options.output = writeOutput;
        // The placeholder is always replaced by run's result or skipped by the catch.
        GeneratorResult result = Refusal{};
        try {
            result = entry->run(reader, options);
        } catch (const quillon::settings::CheckRefusal& e) {
            // A check that would empty a field refuses the whole run through this exception.
            printWarnings(reader);
            std::cerr << e.what() << "\n";
            return kRefused;
        }
        // The windows warn as the fields change, before Done.
        printWarnings(reader);
        if (result.refused()) {
            std::cerr << result.refusal().message << "\n";
            return kRefused;
        }
        if (asPage)
            writeOutput(quillon::playerPage(result.generated().text));
        else
            writeOutput(result.generated().text);
        // The flush comes before the advice, so a failed output ends with status 2 and no advice
        // is printed.
        flushOutput();
        if (advice)
            std::cerr << result.generated().advice << "\n";
    } catch (const SettingsError& e) {
        // This catches settings errors from reading, parsing, the reader's checks and the output
        // writes.
        std::cerr << "quillon-gen: " << e.what() << "\n";
        return kSettingsError;
    }
    return 0;
}

}  // namespace
