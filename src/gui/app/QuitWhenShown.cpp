/*
 * Strips the benchmark flag from the command line and, when it was there, ends the event loop
 * after the window's first paint. The filter is a child of the window, removes itself on that
 * paint and queues the quit.
 */
#include "app/QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstring>

namespace quillon::app {

namespace {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's children paint and the picture reaches
            // the screen first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

bool takeQuitWhenShown(int& argc, char** argv)
{
    bool found = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--quit-when-shown") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    // The list stays null-terminated: "prog --quit-when-shown x" leaves argc 2 and argv[2] null.
    argv[kept] = nullptr;
    argc = kept;
    return found;
}

void quitWhenShown(QWidget* window)
{
    window->installEventFilter(new QuitOnFirstPaint(window));
}

}  // namespace quillon::app
