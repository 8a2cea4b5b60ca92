#include <QApplication>
#ifdef QUILLON_SESSION_BUS
#include <QDBusConnection>
#endif
#ifdef QUILLON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#include <thread>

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
    // first line of text costs a Qt program. A usual start reads it on a
    // thread of its own while the toolkit starts, at a lower priority: the
    // toolkit's start-up asks the X server many questions, and neither the
    // toolkit nor the server should wait for a core meanwhile. Nothing waits
    // for the thread: if it has not ended when Qt first asks for a font (on a
    // busy machine), Qt's own call sets fontconfig up, and fontconfig keeps
    // whichever set-up ends first.
    std::jthread fontSetUp;
    if (quillon::app::StartOptions::usualStart(argc, argv)) {
        fontSetUp = std::jthread([] {
#ifdef __linux__
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // this thread's nice value
#endif
            FcInit();
        });
    }
#endif
    QApplication app(argc, argv);
    quillon::app::setProgramNames();
    // Windows that no window owns, such as a lone message box, show it too.
    QApplication::setWindowIcon(quillon::ui::picture(QStringLiteral("app-icon")));

    quillon::app::StartOptions options;
    if (const auto code = options.process(app))
        return *code;

    // A save cut short by SIGTERM, SIGINT or SIGHUP leaves no temporary file behind.
    quillon::installTemporaryFileCleanup();
#ifdef QUILLON_SESSION_BUS
    // On a desktop's display, the menu bar asks the session bus for a global
    // menu, and accessibility asks it for its own bus; each waits for the
    // connection, and where no session bus runs, libdbus first starts one.
    // Connecting on a thread of its own lets the fonts be loaded meanwhile.
    // Elsewhere (offscreen) nothing connects, and neither does this.
    std::jthread sessionBus;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1StringView("xcb") || platform.startsWith(QLatin1StringView("wayland")))
        sessionBus = std::jthread([] { QDBusConnection::sessionBus(); });
#endif
    quillon::app::MainWindow::loadFonts();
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
