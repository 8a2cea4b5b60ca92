#include "app/StartOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "QuillonVersion.h"
#include "ui/QtServices.h"

namespace quillon::app {

void setProgramNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION));
}

namespace {

int printHelpLocation()
{
    const QString file = ui::defaultHelpFile();
    const bool found = QFileInfo::exists(file);
    std::fprintf(found ? stdout : stderr, found ? "%s\n" : "The help file %s could not be found.\n",
                 qPrintable(QDir::toNativeSeparators(file)));
    return found ? 0 : 1;
}

}  // namespace

StartOptions::StartOptions()
    : noSplash_(QStringLiteral("no-splash"), QStringLiteral("Show the main window at once.")),
      helpLocation_(QStringLiteral("help-location"), QStringLiteral("Print where the help document was found and exit."))
{
    parser_.setApplicationDescription(QStringLiteral("Writes the HTML for applets and page effects."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(noSplash_);
    parser_.addOption(helpLocation_);
}

bool StartOptions::usualStart(int argc, char** argv)
{
    return std::all_of(argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "--no-splash") == 0; });
}

std::optional<int> StartOptions::answerBeforeToolkit(int argc, char** argv)
{
    // The usual start, bare or with --no-splash, asks nothing of this: it
    // makes no application just to read the command line, and starts sooner.
    if (usualStart(argc, argv))
        return std::nullopt;

    // A copy of the arguments: an application takes the options it knows
    // out of the list, and the real one must still find them.
    int count = argc;
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    const QCoreApplication core(count, arguments.data());
    setProgramNames();

    StartOptions options;
    QCommandLineParser& parser = options.parser_;
    // An option this parser does not know may be the toolkit's (-platform).
    if (!parser.parse(QCoreApplication::arguments()))
        return std::nullopt;
    if (parser.isSet(QStringLiteral("help-all"))) {
        // The toolkit lists its own options; it needs no display for that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(options.helpLocation_))
        return printHelpLocation();
    return std::nullopt;
}

std::optional<int> StartOptions::process(const QCoreApplication& app)
{
    parser_.process(app);
    if (parser_.isSet(helpLocation_))
        return printHelpLocation();
    return std::nullopt;
}

}  // namespace quillon::app
