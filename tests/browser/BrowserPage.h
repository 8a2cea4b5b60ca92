// One page in a headless browser, as the player tests drive it: loaded,
// its clock run by the test, its state read by script, and input given as
// a visitor gives it. DevToolsPage drives Chromium, FirefoxPage Firefox.
#pragma once

#include <QDeadlineTimer>
#include <QJsonValue>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

namespace quillon {

class BrowserPage {
public:
    virtual ~BrowserPage() = default;

    // Starts the browser with one empty tab, its clock paused. `firstScript`
    // runs in every document the tab loads, before the document's own scripts.
    virtual void open(const QString& firstScript = {}) = 0;
    // Loads the file; its clock stands once it has loaded.
    virtual void load(const QString& path) = 0;
    // Lets the page's clock run `ms` milliseconds, then pauses it again.
    virtual void run(int ms) = 0;
    // The value of a script expression; a promise is waited for (while the
    // clock is paused, so it must not need a timer).
    virtual QJsonValue evaluate(const QString& expression) = 0;
    // The same in the page's first frame, whatever its origin.
    virtual QJsonValue evaluateInFrame(const QString& expression) = 0;
    // The files a visitor picks in the file input `selector`; the input
    // tells the page as it does for a visitor.
    virtual void setFiles(const QString& selector, const QStringList& paths) = 0;

    virtual void moveMouse(QPoint at) = 0;
    virtual void click(QPoint at) = 0;
    // A key with a letter on it, pressed and let go.
    virtual void pressKey(char letter) = 0;
    // Enter, pressed and let go on whatever has the focus.
    virtual void pressEnter() = 0;
    // Tab, pressed and let go: the focus moves on.
    virtual void pressTab() = 0;
    // A screen of `scale` device pixels per CSS pixel, for the pages loaded after.
    virtual void setDeviceScale(double scale) = 0;
    // A media feature as the visitor's system would set it, for the pages loaded after.
    virtual void setMediaFeature(const QString& name, const QString& value) = 0;

    // Runs the page's clock in steps until `condition`, a script expression,
    // holds; false when it still does not after `limitMs` milliseconds.
    bool runUntil(const QString& condition, int limitMs, int stepMs = 50)
    {
        for (int ran = 0;; ran += stepMs) {
            if (holds(condition))
                return true;
            if (ran >= limitMs || broken())
                return false;
            run(stepMs);
        }
    }

    // Uncaught script errors, console errors and console warnings, as they
    // came, each starting "warning: " or "error: " for the console's (the
    // player reports a failing applet as a warning).
    QStringList errors;
    // The same from the page's frames.
    QStringList frameErrors;
    // Each dialog a script opened (alert, confirm, prompt), as "type: message";
    // each is dismissed at once, so that the page goes on.
    QStringList dialogs;

protected:
    // Whether a script expression is true now. A document being replaced
    // has no answer, which counts as not yet.
    virtual bool holds(const QString& condition) = 0;
    virtual bool broken() const = 0;
};

// Ends a browser that was asked to close: waits up to 10 s for it, then
// kills its process group (it was started in a session of its own), so no
// helper process outlives the test.
inline void reapBrowser(pid_t& pid)
{
    int status = 0;
    QDeadlineTimer deadline(10000);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
    ::kill(-pid, SIGKILL);  // any helper left behind
    pid = -1;
}

}  // namespace quillon
