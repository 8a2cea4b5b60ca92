#include "app/StartUp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <sys/stat.h>
#ifdef QUILLON_SESSION_BUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif
#ifdef QUILLON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quillon::app {

bool sessionBusToBeStarted(const QByteArray& address, const QByteArray& runtimeFolder)
{
    if (!address.isEmpty())
        return false;
    struct stat socket {};
    return runtimeFolder.isEmpty() || stat((runtimeFolder + "/bus").constData(), &socket) != 0 ||
           !S_ISSOCK(socket.st_mode);
}

void StartUp::beforeToolkit(bool usualStart)
{
#ifdef QUILLON_FONTCONFIG
    // Reading fontconfig's configuration and font caches is most of what the
    // first line of text costs a Qt program. A usual start reads it on a
    // thread of its own while the toolkit starts, at a lower priority: the
    // toolkit's start-up asks the X server many questions, and neither the
    // toolkit nor the server should wait for a core meanwhile. Nothing waits
    // for the thread: if it has not ended when Qt first asks for a font (on a
    // busy machine), Qt's own call sets fontconfig up, and fontconfig keeps
    // whichever set-up ends first.
    //
    // Where libdbus has to start a session bus first, start-up waits for it
    // while the main window's fonts load, and that wait hides fontconfig's
    // set-up: there the toolkit starts sooner with no thread beside it.
    if (!usualStart)
        return;
#ifdef QUILLON_SESSION_BUS
    if (sessionBusToBeStarted(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR")))
        return;
#endif
    fontSetUp_ = std::jthread([] {
#ifdef __linux__
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // this thread's nice value
#endif
        FcInit();
    });
#else
    Q_UNUSED(usualStart);
#endif
}

void StartUp::withToolkit()
{
#ifdef QUILLON_SESSION_BUS
    // On a desktop's display, the menu bar asks the session bus for a global
    // menu, and accessibility asks it for its own bus; each waits for the
    // connection, and where no session bus runs, libdbus first starts one.
    // Connecting on a thread of its own lets the fonts be loaded meanwhile.
    // Elsewhere (offscreen) nothing connects, and neither does this.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1StringView("xcb") && !platform.startsWith(QLatin1StringView("wayland")))
        return;
    sessionBus_ = std::jthread([this] {
        // The question the toolkit asks for the first menu bar, asked here
        // so the main thread need not wait for its answer.
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        ask << QStringLiteral("com.canonical.AppMenu.Registrar");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
        globalMenu_ = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    });
#endif
}

void StartUp::beforeMainWindow()
{
    if (!sessionBus_.joinable())
        return;
    sessionBus_.join();
    // With no global menu to show them, menu bars stay in their windows, as
    // the toolkit's own answer would have them; the toolkit asks once a run.
    if (!globalMenu_)
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

}  // namespace quillon::app
