#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/Intro.h"
#include "app/MainWindow.h"
#include "ui/AppContext.h"
#include "ui/QtServices.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the HTML for applets and page effects."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption noSplash(QStringLiteral("no-splash"), QStringLiteral("Show the main window at once."));
    parser.addOption(noSplash);
    const QCommandLineOption helpLocation(QStringLiteral("help-location"),
                                          QStringLiteral("Print where the help document was found and exit."));
    parser.addOption(helpLocation);
    parser.process(app);

    if (parser.isSet(helpLocation)) {
        const QString file = quillon::ui::defaultHelpFile();
        const bool found = QFileInfo::exists(file);
        std::fprintf(found ? stdout : stderr, found ? "%s\n" : "The help file %s could not be found.\n",
                     qPrintable(QDir::toNativeSeparators(file)));
        return found ? 0 : 1;
    }

    quillon::ui::QtServices services;
    quillon::ui::AppContext context(services);
    quillon::app::MainWindow mainWindow(context);

    if (parser.isSet(noSplash)) {
        mainWindow.show();
    } else {
        auto* intro = new quillon::app::Intro;
        QObject::connect(intro, &quillon::app::Intro::finished, &mainWindow, &quillon::app::MainWindow::show);
        intro->show();
    }
    return app.exec();
}
