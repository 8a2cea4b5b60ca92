// The program's command line.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

class QCoreApplication;

namespace quillon::app {

// The name and version that --version, --help and the windows show.
void setProgramNames();

class StartOptions {
public:
    StartOptions();

    // Before the window toolkit starts, which wants a display: a command
    // line that only asks --help, --version or --help-location is answered
    // here, and the exit code returned. Anything else, the toolkit's own
    // options among it, is left to process().
    static std::optional<int> answerBeforeToolkit(int argc, char** argv);
    // Bare or with --no-splash only: nothing on the command line can fail.
    static bool usualStart(int argc, char** argv);

    // With the application made: reports a bad command line and answers the
    // options that print (each ending the program), as QCommandLineParser
    // does; an exit code when the program is to end.
    std::optional<int> process(const QCoreApplication& app);

    bool noSplash() const { return parser_.isSet(noSplash_); }

private:
    QCommandLineParser parser_;
    QCommandLineOption noSplash_;
    QCommandLineOption helpLocation_;
};

}  // namespace quillon::app
