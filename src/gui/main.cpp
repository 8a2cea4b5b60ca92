#include <QApplication>
#ifdef QUILLON_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include "app/Intro.h"
#include "app/MainWindow.h"
#include "app/QuitWhenShown.h"
#include "app/StartOptions.h"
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

#ifdef QUILLON_FONTCONFIG
    // Reading fontconfig's configuration and font caches is most of what the
    // first line of text costs a Qt program. It runs beside the toolkit's own
    // start-up, which meanwhile waits on the X server and the session bus.
    std::jthread fontSetUp([] { FcInit(); });
#endif
    QApplication app(argc, argv);
    // Waited for before Qt first asks for a font, or fontconfig would set
    // itself up twice; the main window builds what needs no text meanwhile.
    const auto fontsReady = [&] {
#ifdef QUILLON_FONTCONFIG
        if (fontSetUp.joinable())
            fontSetUp.join();
#endif
    };
    quillon::app::setProgramNames();
    // Windows that no window owns, such as a lone message box, show it too.
    QApplication::setWindowIcon(quillon::ui::picture(QStringLiteral("app-icon")));

    // A bad command line ends the program inside process(): not while
    // another thread is still reading the font set-up.
    if (!quillon::app::StartOptions::usualStart(argc, argv))
        fontsReady();
    quillon::app::StartOptions options;
    if (const auto code = options.process(app))
        return *code;

    // A save cut short by SIGTERM, SIGINT or SIGHUP leaves no temporary file behind.
    quillon::installTemporaryFileCleanup();
    quillon::ui::QtServices services;
    quillon::ui::AppContext context(services);
    quillon::app::MainWindow mainWindow(context, fontsReady);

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
