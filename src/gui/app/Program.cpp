// The program proper, loaded by the launcher (main.cpp) once it has set
// the fonts up on a thread of their own.
#include <QApplication>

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

// fontsReady(fontsContext) waits for the launcher's font set-up; it must return
// before Qt first asks for a font, or fontconfig would set itself up twice.
extern "C" __attribute__((visibility("default"))) int quillon_main(int argc, char** argv,
                                                                  void (*fontsReady)(void*), void* fontsContext)
{
    const bool quitWhenShown = quillon::app::takeQuitWhenShown(argc, argv);
    // --help, --version and --help-location need no display.
    if (const auto code = quillon::app::StartOptions::answerBeforeToolkit(argc, argv))
        return *code;

    QApplication app(argc, argv);
    // The main window builds what needs no text before it waits.
    const auto fontsSetUp = [&] { fontsReady(fontsContext); };
    quillon::app::setProgramNames();
    // Windows that no window owns, such as a lone message box, show it too.
    QApplication::setWindowIcon(quillon::ui::picture(QStringLiteral("app-icon")));

    quillon::app::StartOptions options;
    if (const auto code = options.process(app))
        return *code;

    // A save cut short by SIGTERM, SIGINT or SIGHUP leaves no temporary file behind.
    quillon::installTemporaryFileCleanup();
    quillon::ui::QtServices services;
    quillon::ui::AppContext context(services);
    quillon::app::MainWindow mainWindow(context, fontsSetUp);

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
