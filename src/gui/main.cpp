#include <QApplication>

#include "app/Intro.h"
#include "app/MainWindow.h"
#include "app/QuitWhenShown.h"
#include "app/StartOptions.h"
#include "app/StartUp.h"
#include "io/FileAccess.h"
#include "ui/AppContext.h"
#include "ui/Pictures.h"
#include "ui/QtServices.h"
#include "ui/ResourcePngReader.h"

Q_IMPORT_PLUGIN(ResourcePngPlugin)

int main(int argc, char** argv)
{
    const bool quitWhenShown = quillon::app::takeQuitWhenShown(argc, argv);
    // --help, --version and --help-location need no display.
    if (const auto code = quillon::app::StartOptions::answerBeforeToolkit(argc, argv))
        return *code;

    quillon::app::StartUp startUp;
    startUp.beforeToolkit(quillon::app::StartOptions::usualStart(argc, argv));
    QApplication app(argc, argv);
    quillon::app::setProgramNames();
    // Windows that no window owns, such as a lone message box, show it too.
    QApplication::setWindowIcon(quillon::ui::picture(QStringLiteral("app-icon")));

    quillon::app::StartOptions options;
    if (const auto code = options.process(app))
        return *code;

    // A save cut short by SIGTERM, SIGINT or SIGHUP leaves no temporary file behind.
    quillon::installTemporaryFileCleanup();
    startUp.withToolkit();
    quillon::app::MainWindow::loadFonts();
    startUp.beforeMainWindow();
    quillon::ui::QtServices services;
    quillon::ui::AppContext context(services);
    quillon::app::MainWindow mainWindow(context);

    if (quitWhenShown)
        quillon::app::quitWhenShown(&mainWindow);
    if (options.noSplash()) {
        mainWindow.show();
    } else {
        auto* intro = new quillon::app::Intro;
        QObject::connect(intro, &quillon::app::Intro::finished, &mainWindow, &quillon::app::MainWindow::show);
        intro->show();
    }
    return app.exec();
}
