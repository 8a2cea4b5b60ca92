// One page in headless Chromium, driven through the DevTools protocol on a
// pipe: input events as the browser gets them from a visitor, the page's
// state read while it runs, and its clock under the test's control.
//
// The page runs on virtual time, paused except while the test lets it run:
// timers, animation and performance.now() see only the time the test gives,
// so what a page shows at a given moment is the same on a busy machine as on
// an idle one. Wall-clock limits here only stop a browser that hangs.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "BrowserPage.h"

extern char** environ;

namespace quillon {

class DevToolsPage : public BrowserPage {
public:
    DevToolsPage() = default;
    DevToolsPage(const DevToolsPage&) = delete;
    DevToolsPage& operator=(const DevToolsPage&) = delete;
    ~DevToolsPage() override { close(); }

    // Starts the browser with one empty tab, its clock paused. `firstScript`
    // runs in every document the tab loads, before the document's own scripts.
    void open(const QString& firstScript = {}) override
    {
        ASSERT_STRNE(QUILLON_CHROMIUM, "") << "chromium was not found when the build was configured";
        ASSERT_TRUE(profile_.isValid());
        ::signal(SIGPIPE, SIG_IGN);  // a browser gone away shows as a failed call instead

        int toBrowser[2];
        int fromBrowser[2];
        ASSERT_EQ(::pipe2(toBrowser, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(fromBrowser, O_CLOEXEC), 0);
        to_ = toBrowser[1];
        from_ = fromBrowser[0];
        // The browser's ends go to its descriptors 3 and 4; moved clear of
        // those numbers first so that neither overwrites the other.
        const int browserIn = ::fcntl(toBrowser[0], F_DUPFD_CLOEXEC, 10);
        const int browserOut = ::fcntl(fromBrowser[1], F_DUPFD_CLOEXEC, 10);
        ::close(toBrowser[0]);
        ::close(fromBrowser[1]);

        std::vector<std::string> args{QUILLON_CHROMIUM,
                                       "--headless",
                                       "--no-sandbox",
                                       "--disable-gpu",
                                       "--no-first-run",
                                       "--disable-background-networking",
                                       "--disable-component-update",
                                       "--disable-sync",
                                       "--user-data-dir=" + profile_.path().toStdString(),
                                       "--allow-file-access-from-files",  // canvases stay readable
                                       // A sandboxed frame in the page's own process: on the page's
                                       // virtual clock, its scripts reached through the page's session.
                                       "--disable-features=IsolateSandboxedIframes",
                                       "--remote-debugging-pipe",
                                       "about:blank"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, browserIn, 3);
        posix_spawn_file_actions_adddup2(&actions, browserOut, 4);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own session and process group, so that a hung browser goes with all its children.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(browserIn);
        ::close(browserOut);
        ASSERT_EQ(spawned, 0) << "the browser did not start";

        const QJsonObject tab = call("Target.createTarget", {{"url", "about:blank"}, {"newWindow", true},
                                                             {"width", 800}, {"height", 600}});
        const QJsonObject attached =
            call("Target.attachToTarget", {{"targetId", tab["targetId"]}, {"flatten", true}});
        session_ = attached["sessionId"].toString();
        mainFrame_ = tab["targetId"].toString();
        ASSERT_FALSE(session_.isEmpty()) << "no tab to drive";
        call("Page.enable");
        call("Runtime.enable");
        // Stays the focused tab when a link opens a window, as the visitor's own tab would.
        call("Emulation.setFocusEmulationEnabled", {{"enabled", true}});
        if (!firstScript.isEmpty())
            call("Page.addScriptToEvaluateOnNewDocument", {{"source", firstScript}});
        call("Emulation.setVirtualTimePolicy", {{"policy", "pause"}});
        ASSERT_FALSE(broken_);
    }

    // Loads the file, its clock running in small steps until its load event;
    // the clock stands again at most one step after it. How far the clock
    // got before the load event is the browser's business: the pages' probes
    // time what they look at from that event.
    void load(const QString& path) override
    {
        call("Page.navigate", {{"url", QUrl::fromLocalFile(path).toString()}});
        // Cleared only now: a late event from the blank tab is not this page's,
        // and this page cannot load while its clock stands.
        loaded_ = false;
        for (int ran = 0; !loaded_ && !broken_ && ran < kLoadLimitMs; ran += kLoadStepMs)
            run(kLoadStepMs);
        ASSERT_TRUE(loaded_) << "the page did not load within " << kLoadLimitMs << " ms of its time";
    }

    // Lets the page's clock run `ms` milliseconds, then pauses it again.
    void run(int ms) override
    {
        if (broken_)
            return;
        expired_ = false;
        call("Emulation.setVirtualTimePolicy", {{"policy", "pauseIfNetworkFetchesPending"}, {"budget", ms}});
        if (!broken_ && !pumpUntil([this] { return expired_; })) {
            broken_ = true;
            ADD_FAILURE() << "the page's clock did not run " << ms << " ms: the browser hangs";
        }
    }

    // The value of a script expression; a promise is waited for (while the
    // clock is paused, so it must not need a timer).
    QJsonValue evaluate(const QString& expression) override
    {
        const QJsonObject r = call("Runtime.evaluate",
                                   {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}});
        EXPECT_FALSE(r.contains("exceptionDetails"))
            << expression.toStdString() << ": " << QJsonDocument(r).toJson().toStdString();
        return r["result"].toObject()["value"];
    }

    QJsonValue evaluateInFrame(const QString& expression) override
    {
        const QJsonArray children = call("Page.getFrameTree")["frameTree"].toObject()["childFrames"].toArray();
        const QString frame = children.isEmpty() ? QString() : children[0]["frame"].toObject()["id"].toString();
        const int context = frameContexts_.value(frame, 0);
        if (context == 0) {
            ADD_FAILURE() << "the page has no frame to evaluate " << expression.toStdString() << " in";
            return {};
        }
        const QJsonObject r = call("Runtime.evaluate", {{"expression", expression}, {"contextId", context},
                                                        {"awaitPromise", true}, {"returnByValue", true}});
        EXPECT_FALSE(r.contains("exceptionDetails"))
            << expression.toStdString() << ": " << QJsonDocument(r).toJson().toStdString();
        return r["result"].toObject()["value"];
    }

    void setFiles(const QString& selector, const QStringList& paths) override
    {
        const int root = call("DOM.getDocument")["root"].toObject()["nodeId"].toInt();
        const int input = call("DOM.querySelector", {{"nodeId", root}, {"selector", selector}})["nodeId"].toInt();
        ASSERT_NE(input, 0) << "no " << selector.toStdString();
        call("DOM.setFileInputFiles", {{"files", QJsonArray::fromStringList(paths)}, {"nodeId", input}});
    }

    // What the tab shows, as the browser paints it.
    QImage screenshot()
    {
        const QJsonObject r = call("Page.captureScreenshot", {{"format", "png"}});
        return QImage::fromData(QByteArray::fromBase64(r["data"].toString().toLatin1()), "PNG");
    }

    void moveMouse(QPoint at) override { mouse("mouseMoved", at); }

    void click(QPoint at) override
    {
        mouse("mouseMoved", at);
        mouse("mousePressed", at);
        mouse("mouseReleased", at);
    }

    // A key with a letter on it, pressed and let go.
    void pressKey(char letter) override
    {
        const QString key(QChar::fromLatin1(letter));
        const int code = QChar::fromLatin1(letter).toUpper().unicode();
        QJsonObject k{{"key", key}, {"code", "Key" + key.toUpper()}, {"windowsVirtualKeyCode", code}};
        k["type"] = "keyDown";
        k["text"] = key;
        call("Input.dispatchKeyEvent", k);
        k["type"] = "keyUp";
        k.remove("text");
        call("Input.dispatchKeyEvent", k);
    }

    // Enter, pressed and let go on whatever has the focus.
    void pressEnter() override
    {
        QJsonObject k{{"key", "Enter"}, {"code", "Enter"}, {"windowsVirtualKeyCode", 13}};
        k["type"] = "keyDown";
        k["text"] = "\r";
        call("Input.dispatchKeyEvent", k);
        k["type"] = "keyUp";
        k.remove("text");
        call("Input.dispatchKeyEvent", k);
    }

    // Tab, pressed and let go: the focus moves on.
    void pressTab() override
    {
        QJsonObject k{{"key", "Tab"}, {"code", "Tab"}, {"windowsVirtualKeyCode", 9}};
        k["type"] = "keyDown";
        call("Input.dispatchKeyEvent", k);
        k["type"] = "keyUp";
        call("Input.dispatchKeyEvent", k);
    }

    // Any other DevTools command to the tab, and its result.
    QJsonObject command(const QString& method, const QJsonObject& params = {}) { return call(method, params); }

    // A screen of `scale` device pixels per CSS pixel, for the pages loaded after.
    void setDeviceScale(double scale) override
    {
        call("Emulation.setDeviceMetricsOverride",
             {{"width", 800}, {"height", 600}, {"deviceScaleFactor", scale}, {"mobile", false}});
    }

    // A media feature as the visitor's system would set it, e.g. prefers-reduced-motion.
    void setMediaFeature(const QString& name, const QString& value) override
    {
        call("Emulation.setEmulatedMedia",
             {{"features", QJsonArray{QJsonObject{{"name", name}, {"value", value}}}}});
    }

private:
    // Only for a browser that hangs: under load it may take a while to answer.
    static constexpr int kCallTimeoutMs = 120000;
    static constexpr int kLoadStepMs = 10;
    static constexpr int kLoadLimitMs = 30000;

    void mouse(const char* type, QPoint at)
    {
        QJsonObject e{{"type", type}, {"x", at.x()}, {"y", at.y()}};
        if (QByteArray(type) != "mouseMoved") {
            e["button"] = "left";
            e["clickCount"] = 1;
        }
        call("Input.dispatchMouseEvent", e);
    }

    bool holds(const QString& condition) override
    {
        const QString expression = QString("(function () { try { return !!(%1); } catch (e) { return false; } })()")
                                       .arg(condition);
        const QJsonObject reply = request("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
        return reply["result"].toObject()["result"].toObject()["value"].toBool();
    }

    // A command to the tab (or to the browser before there is one) and its
    // result; the test fails on an error or no answer.
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        const bool wasBroken = broken_;
        const QJsonObject reply = request(method, params);
        if (reply.isEmpty()) {
            if (!wasBroken)  // reported once, by the call that found it
                ADD_FAILURE() << method.toStdString() << ": no answer from the browser";
            return {};
        }
        if (reply.contains("error")) {
            ADD_FAILURE() << method.toStdString() << ": "
                          << QJsonDocument(reply["error"].toObject()).toJson().toStdString();
            return {};
        }
        return reply["result"].toObject();
    }

    // A command and the browser's whole reply; empty when none came.
    QJsonObject request(const QString& method, const QJsonObject& params)
    {
        const int id = send(method, params);
        if (id == 0)
            return {};
        QJsonObject reply;
        if (!pumpUntil([&] { return reply.contains("id"); }, &reply, id)) {
            broken_ = true;
            return {};
        }
        return reply;
    }

    // Writes a command; its id, or 0 when the browser is not there.
    int send(const QString& method, const QJsonObject& params)
    {
        if (broken_)
            return 0;
        const int id = ++lastId_;
        QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
        if (!session_.isEmpty())
            message["sessionId"] = session_;
        const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::write(to_, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent));
            if (n <= 0) {
                broken_ = true;
                return 0;
            }
            sent += n;
        }
        return id;
    }

    // Reads messages until `done` holds; the answer to `id` goes to `reply`,
    // events are noted.
    bool pumpUntil(const std::function<bool()>& done, QJsonObject* reply = nullptr, int id = 0)
    {
        QDeadlineTimer deadline(kCallTimeoutMs);
        while (!done()) {
            const qsizetype end = buffer_.indexOf('\0');
            if (end >= 0) {
                const QJsonObject m = QJsonDocument::fromJson(buffer_.left(end)).object();
                buffer_.remove(0, end + 1);
                if (reply && m["id"].toInt() == id)
                    *reply = m;
                else
                    note(m);
                continue;
            }
            if (broken_ || deadline.hasExpired())
                return false;
            pollfd p{from_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                continue;
            char chunk[65536];
            const ssize_t n = ::read(from_, chunk, sizeof chunk);
            if (n <= 0) {
                broken_ = true;
                return false;
            }
            buffer_.append(chunk, n);
        }
        return true;
    }

    void note(const QJsonObject& m)
    {
        const QString method = m["method"].toString();
        const QJsonObject params = m["params"].toObject();
        const QString type = params["type"].toString();
        if (method == "Page.loadEventFired") {
            loaded_ = true;
        } else if (method == "Emulation.virtualTimeBudgetExpired") {
            expired_ = true;
        } else if (method == "Runtime.exceptionThrown") {
            const QJsonObject details = params["exceptionDetails"].toObject();
            errorsOf(details["executionContextId"].toInt()) << QJsonDocument(details).toJson(QJsonDocument::Compact);
        } else if (method == "Runtime.consoleAPICalled" && (type == "error" || type == "warning")) {
            errorsOf(params["executionContextId"].toInt())
                << type + ": " + QJsonDocument(params["args"].toArray()).toJson(QJsonDocument::Compact);
        } else if (method == "Runtime.executionContextCreated") {
            const QJsonObject context = params["context"].toObject();
            const QJsonObject aux = context["auxData"].toObject();
            contextFrames_[context["id"].toInt()] = aux["frameId"].toString();
            if (aux["isDefault"].toBool())
                frameContexts_[aux["frameId"].toString()] = context["id"].toInt();
        } else if (method == "Runtime.executionContextDestroyed") {
            const int id = params["executionContextId"].toInt();
            const QString frame = contextFrames_.take(id);
            if (frameContexts_.value(frame) == id)
                frameContexts_.remove(frame);
        } else if (method == "Runtime.executionContextsCleared") {
            contextFrames_.clear();
            frameContexts_.clear();
        } else if (method == "Page.javascriptDialogOpening") {
            dialogs << type + ": " + params["message"].toString();
            send("Page.handleJavaScriptDialog", {{"accept", false}});
        }
    }

    QStringList& errorsOf(int context)
    {
        const QString frame = contextFrames_.value(context);
        return frame.isEmpty() || frame == mainFrame_ ? errors : frameErrors;
    }

    bool broken() const override { return broken_; }

    void close()
    {
        if (pid_ > 0) {
            // Asked to close, not waited for: it may go before it answers.
            session_.clear();
            send("Browser.close", {});
            reapBrowser(pid_);
        }
        for (int* fd : {&to_, &from_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    QTemporaryDir profile_;
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
    QByteArray buffer_;
    int lastId_ = 0;
    QString session_;
    QString mainFrame_;
    QHash<int, QString> contextFrames_;   // execution context -> its frame
    QHash<QString, int> frameContexts_;   // frame -> its page's own context
    bool loaded_ = false;
    bool expired_ = false;
    bool broken_ = false;
};

}  // namespace quillon
