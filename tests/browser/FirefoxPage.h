// One page in headless Firefox ESR, driven over its built-in WebDriver BiDi
// protocol on a WebSocket: the same page, input and readings as
// DevToolsPage gives in Chromium.
//
// Firefox has no virtual time, so a script put before the page's own
// replaces its clock: performance.now(), Date, timers and animation frames
// see only the time the test gives with run(). Images still load in real
// time; the load event waits for them.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "BrowserPage.h"

// The browser started in start() inherits the test's own environment through this, passed as
// posix_spawn's last argument.
extern char** environ;

namespace quillon {

// The page's clock, standing until the test runs it: timers and animation
// frames (one each 1000/60 ms) fire in order of their time, each seeing that
// time. An error in one is reported as the browser would and the rest go on.
inline const char* const kControlledClock = R"((() => {
  const RealDate = Date, epoch = RealDate.now(), frame = 1000 / 60;
  const timers = new Map();
  let now = 0, last = 0;
  const add = (fn, due, args, every, animation) => {
    timers.set(++last, {id: last, fn, due, args, every, animation});
    return last;
  };
  const delay = d => Math.max(0, Number(d) || 0);
  window.setTimeout = (fn, d, ...args) => add(fn, now + delay(d), args, null, false);
  window.setInterval = (fn, d, ...args) => add(fn, now + Math.max(1, delay(d)), args, Math.max(1, delay(d)), false);
  window.requestAnimationFrame = fn => add(fn, (Math.floor(now / frame + 1e-9) + 1) * frame, [], null, true);
  window.clearTimeout = window.clearInterval = window.cancelAnimationFrame = id => { timers.delete(id); };
  Object.defineProperty(performance, "now", {value: () => now, configurable: true});
  function FakeDate(...a) {
    if (!new.target) return new RealDate(epoch + now).toString();
    return a.length ? new RealDate(...a) : new RealDate(epoch + now);
  }
  FakeDate.prototype = RealDate.prototype;
  FakeDate.now = () => epoch + now;
  FakeDate.parse = RealDate.parse;
  FakeDate.UTC = RealDate.UTC;
  window.Date = FakeDate;
  Object.defineProperty(window, "quillonClock", {value: {advance(ms) {
    const end = now + ms;
    for (let fired = 0; ; fired++) {
      if (fired > 1000000) throw new Error("the page's timers never settle");
      let next = null;
      for (const t of timers.values())
        if (t.due <= end && (!next || t.due < next.due)) next = t;
      if (!next) break;
      now = Math.max(now, next.due);
      if (next.every) next.due += next.every; else timers.delete(next.id);
      try {
        if (typeof next.fn === "function") next.fn.apply(window, next.animation ? [now] : next.args);
      } catch (e) { window.reportError(e); }
    }
    now = end;
  }}});
})())";

// The browser does not run until the first load: open() and the screen and media settings only
// gather what start() writes into the profile and preload script. After that, every command goes
// through call(), which waits for its own answer and hands each event met on the way to note().
// Once broken_ is set it stays set, and later commands return empty objects at once.
class FirefoxPage : public BrowserPage {
public:
    FirefoxPage() = default;
    FirefoxPage(const FirefoxPage&) = delete;
    FirefoxPage& operator=(const FirefoxPage&) = delete;
    ~FirefoxPage() override { close(); }

    // The browser starts with the first load, so that screen and media
    // settings made before it go into its profile.
    void open(const QString& firstScript = {}) override
    {
        // Nothing starts here. The script is kept until start(), where it runs after the
        // controlled clock.
        ASSERT_STRNE(QUILLON_FIREFOX, "") << "firefox-esr was not found when the build was configured";
        ASSERT_TRUE(profile_.isValid());
        firstScript_ = firstScript;
    }

    void load(const QString& path) override
    {
        // ASSERT_NO_FATAL_FAILURE ends the test here when the browser cannot start, rather than
        // navigating with no session.
        if (pid_ < 0) {
            ASSERT_NO_FATAL_FAILURE(start());
        }
        // With "wait": "complete" the command is answered only after the load event, so images,
        // which load in real time, are in by then.
        call("browsingContext.navigate",
             {{"context", context_}, {"url", QUrl::fromLocalFile(path).toString()}, {"wait", "complete"}});
        ASSERT_FALSE(broken_) << "the page did not load";
        // The page focused, as a visitor's is: one loaded over BiDi in a
        // headless window has not the focus, and a focused element in it then
        // matches neither :focus nor :focus-visible.
        script("window.focus()");
        // Waits in wall-clock time, 20 ms at a time, up to kCallTimeoutMs. holds() counts an
        // exception as false, so a document still being replaced is simply tried again.
        for (QDeadlineTimer deadline(kCallTimeoutMs); !holds("document.hasFocus()"); QThread::msleep(20))
            ASSERT_FALSE(deadline.hasExpired() || broken_) << "the page never had the focus";
    }

    // The page's frames have clocks of their own, run alike.
    void run(int ms) override
    {
        if (broken_)
            return;
        // The page's clock fires every timer and animation frame due by the new time in order of
        // due time. From 0, run(20) calls a pending animation frame at 1000/60 ≈ 16.67 with that
        // time, and then the clock stands at 20. evaluate() fails the test if advance throws.
        evaluate(QString("quillonClock.advance(%1)").arg(ms));
        // The frame check means a frame without the preload clock yields false instead of an
        // exception. These results go through script() and are not checked.
        for (const QString& frame : frames())
            script(QString("typeof quillonClock === 'object' && quillonClock.advance(%1)").arg(ms), frame);
    }

    QJsonValue evaluate(const QString& expression) override { return evaluateIn(expression, context_); }

    // The first child context of the tab that frames() lists. It is looked up again on each call,
    // so a frame that was reloaded is still found.
    QJsonValue evaluateInFrame(const QString& expression) override
    {
        const QStringList all = frames();
        if (all.isEmpty()) {
            ADD_FAILURE() << "the page has no frame to evaluate " << expression.toStdString() << " in";
            return {};
        }
        return evaluateIn(expression, all.first());
    }

    void setFiles(const QString& selector, const QStringList& paths) override
    {
        // The node comes back as a shared reference, with "none" ownership so no handle is kept.
        // When nothing matches, null has no sharedId and the assertion below stops the test.
        const QJsonObject found =
            call("script.callFunction", {{"functionDeclaration", "(selector) => document.querySelector(selector)"},
                                         {"arguments", QJsonArray{QJsonObject{{"type", "string"}, {"value", selector}}}},
                                         {"target", QJsonObject{{"context", context_}}},
                                         {"awaitPromise", false},
                                         {"resultOwnership", "none"}});
        const QString node = found["result"].toObject()["sharedId"].toString();
        ASSERT_FALSE(node.isEmpty()) << "no " << selector.toStdString();
        call("input.setFiles", {{"context", context_},
                                {"element", QJsonObject{{"sharedId", node}}},
                                {"files", QJsonArray::fromStringList(paths)}});
    }

    // One pointer action sequence: a move to the point and nothing more.
    void moveMouse(QPoint at) override { pointer({move(at)}); }

    void click(QPoint at) override
    {
        // Moves to the point, then presses and releases button 0, the left button, all in one
        // sequence.
        pointer({move(at), QJsonObject{{"type", "pointerDown"}, {"button", 0}},
                 QJsonObject{{"type", "pointerUp"}, {"button", 0}}});
    }

    void pressKey(char letter) override { key(QString(QChar::fromLatin1(letter))); }

    // WebDriver gives special keys private-use code points: U+E007 is Enter.
    void pressEnter() override { key(QString(QChar(0xE007))); }

    // U+E004 is the WebDriver code point for Tab.
    void pressTab() override { key(QString(QChar(0xE004))); }

    // Only possible before start(), since user.js is read when the browser starts. The scale goes
    // in as a string, so 2 gives "2".
    void setDeviceScale(double scale) override
    {
        ASSERT_LT(pid_, 0) << "set before the first load";
        prefs_ << QString(R"(user_pref("layout.css.devPixelsPerPx", "%1");)").arg(scale);
    }

    void setMediaFeature(const QString& name, const QString& value) override
    {
        ASSERT_LT(pid_, 0) << "set before the first load";
        ASSERT_EQ(name, "prefers-reduced-motion") << "the only media feature set here";
        // Only "reduce" sets the pref to 1. Any other value, such as "no-preference", gives 0.
        prefs_ << QString(R"(user_pref("ui.prefersReducedMotion", %1);)").arg(value == "reduce" ? 1 : 0);
    }

private:
    // Only for a browser that hangs: under load it may take a while to answer.
    static constexpr int kCallTimeoutMs = 120000;

    bool holds(const QString& condition) override
    {
        // The condition is wrapped so that a throw counts as false and any value becomes a
        // boolean. answer() then reads it back from the JSON string.
        const QJsonObject r = script(QString("(() => { try { return !!(%1); } catch (e) { return false; } })()").arg(condition));
        return answer(r).toBool();
    }

    bool broken() const override { return broken_; }

    // The fixed prefs go first and the test's own prefs after them. All of them are written to
    // user.js before the process is spawned, so the browser reads them as it starts.
    void start()
    {
        ::signal(SIGPIPE, SIG_IGN);
        // Nothing the browser does by itself: no updates, reports, first-run
        // pages or network; file pages may read each other's pixels.
        QStringList prefs{R"(user_pref("app.update.disabledForTesting", true);)",
                          R"(user_pref("app.update.auto", false);)",
                          R"(user_pref("browser.shell.checkDefaultBrowser", false);)",
                          R"(user_pref("browser.startup.homepage_override.mstone", "ignore");)",
                          R"(user_pref("browser.startup.page", 0);)",
                          R"(user_pref("startup.homepage_welcome_url", "about:blank");)",
                          R"(user_pref("startup.homepage_welcome_url.additional", "");)",
                          R"(user_pref("browser.aboutwelcome.enabled", false);)",
                          R"(user_pref("datareporting.policy.dataSubmissionEnabled", false);)",
                          R"(user_pref("datareporting.healthreport.uploadEnabled", false);)",
                          R"(user_pref("toolkit.telemetry.enabled", false);)",
                          R"(user_pref("toolkit.telemetry.unified", false);)",
                          R"(user_pref("extensions.update.enabled", false);)",
                          R"(user_pref("browser.safebrowsing.malware.enabled", false);)",
                          R"(user_pref("browser.safebrowsing.phishing.enabled", false);)",
                          R"(user_pref("network.captive-portal-service.enabled", false);)",
                          R"(user_pref("network.connectivity-service.enabled", false);)",
                          R"(user_pref("network.dns.disablePrefetch", true);)",
                          R"(user_pref("network.proxy.type", 1);)",
                          R"(user_pref("network.proxy.http", "127.0.0.1");)",
                          R"(user_pref("network.proxy.http_port", 9);)",
                          R"(user_pref("network.proxy.ssl", "127.0.0.1");)",
                          R"(user_pref("network.proxy.ssl_port", 9);)",
                          R"(user_pref("security.fileuri.strict_origin_policy", false);)",
                          R"(user_pref("media.autoplay.default", 0);)",
                          // A page may take the focus for its window (see load()).
                          R"(user_pref("dom.disable_window_flip", false);)"};
        // Appended last, so a setting from setDeviceScale or setMediaFeature follows the defaults.
        prefs << prefs_;
        QFile userJs(profile_.filePath("user.js"));
        ASSERT_TRUE(userJs.open(QIODevice::WriteOnly));
        userJs.write(prefs.join('\n').toUtf8() + '\n');
        userJs.close();

        // The browser's stderr goes to a file inside the profile. The loop below reads it back to
        // find the port.
        const std::string log = profile_.filePath("stderr.txt").toStdString();
        // Port 0 on the command line: the port actually used is read from the log below, not fixed
        // here.
        std::vector<std::string> args{QUILLON_FIREFOX, "--headless", "--no-remote", "--remote-debugging-port=0",
                                       "--profile", profile_.path().toStdString(), "about:blank"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // No input for the browser and no stdout kept; only stderr is wanted, for the port line.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own session and process group, so that a hung browser goes with all its children.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ASSERT_EQ(spawned, 0) << "the browser did not start";

        // It names its port on stderr once it listens.
        const QRegularExpression listening("WebDriver BiDi listening on ws://[^:\\s]+:(\\d+)");
        int port = 0;
        // Rereads the whole log every 50 ms until the pattern matches or kCallTimeoutMs passes.
        // Capture group 1 holds the port's digits.
        for (QDeadlineTimer deadline(kCallTimeoutMs); port == 0 && !deadline.hasExpired(); QThread::msleep(50)) {
            QFile f(QString::fromStdString(log));
            if (f.open(QIODevice::ReadOnly)) {
                const auto m = listening.match(QString::fromUtf8(f.readAll()));
                if (m.hasMatch())
                    port = m.captured(1).toInt();
            }
        }
        ASSERT_GT(port, 0) << "the browser did not open its WebDriver BiDi port";
        ASSERT_NO_FATAL_FAILURE(connectTo(port));

        // The subscription is what lets note() see console entries and dialogs; without it, errors
        // and dialogs would stay empty.
        call("session.new", {{"capabilities", QJsonObject{}}});
        call("session.subscribe", {{"events", QJsonArray{"log.entryAdded", "browsingContext.userPromptOpened"}}});
        // maxDepth 0 lists the top-level contexts only. The first of them is taken as the tab
        // started on about:blank.
        const QJsonObject tree = call("browsingContext.getTree", {{"maxDepth", 0}});
        context_ = tree["contexts"].toArray().first()["context"].toString();
        ASSERT_FALSE(context_.isEmpty()) << "no tab to drive";
        // Same 800×600 viewport as the Chromium tab.
        call("browsingContext.setViewport",
             {{"context", context_}, {"viewport", QJsonObject{{"width", 800}, {"height", 600}}}});
        // The clock's code comes first, so firstScript_ already sees the replaced timers and Date.
        // The newline before the closing brace ends a trailing line comment in the test's script.
        QString first = QString("() => { %1; %2\n}").arg(QString::fromUtf8(kControlledClock), firstScript_);
        call("script.addPreloadScript", {{"functionDeclaration", first}});
        ASSERT_FALSE(broken_);
    }

    // A thrown expression fails the test with its details. The returned value is then whatever
    // answer() finds, usually undefined.
    QJsonValue evaluateIn(const QString& expression, const QString& context)
    {
        const QJsonObject r = script(expression, context);
        EXPECT_NE(r["type"].toString(), "exception")
            << expression.toStdString() << ": "
            << QJsonDocument(r["exceptionDetails"].toObject()).toJson().toStdString();
        return answer(r);
    }

    // The browsing contexts of the tab's frames.
    QStringList frames()
    {
        // maxDepth 1 from the tab reaches only its direct child frames; frames nested deeper are
        // not listed.
        const QJsonObject tree = call("browsingContext.getTree", {{"root", context_}, {"maxDepth", 1}});
        QStringList out;
        for (const QJsonValue child : tree["contexts"].toArray().first()["children"].toArray())
            out << child["context"].toString();
        return out;
    }

    // An evaluation in the tab, or in one of its frames; the answer's JSON
    // travels as a string.
    QJsonObject script(const QString& expression, QString context = {})
    {
        // The expression is awaited inside an async function and stringified as {v: ...}, so a
        // promise is resolved and the value comes back as one string. For "1+1" the string is
        // {"v":2}, which answer() turns into 2. The newline keeps a trailing line comment in the
        // expression from swallowing the parenthesis.
        const QString wrapped = QString("(async () => JSON.stringify({v: await (%1\n)}))()").arg(expression);
        return call("script.evaluate", {{"expression", wrapped},
                                        {"target", QJsonObject{{"context", context.isEmpty() ? context_ : context}}},
                                        {"awaitPromise", true},
                                        {"resultOwnership", "none"}});
    }

    // An undefined value makes JSON.stringify drop v, so the result is an undefined QJsonValue.
    // The same happens when the result is not a string at all, for example after an exception.
    static QJsonValue answer(const QJsonObject& r)
    {
        const QString json = r["result"].toObject()["value"].toString();
        return QJsonDocument::fromJson(json.toUtf8()).object()["v"];
    }

    static QJsonObject move(QPoint at) { return {{"type", "pointerMove"}, {"x", at.x()}, {"y", at.y()}}; }

    // A single input source named "mouse" with pointer type mouse. Its actions run in the order
    // given.
    void pointer(const QJsonArray& actions)
    {
        call("input.performActions",
             {{"context", context_},
              {"actions", QJsonArray{QJsonObject{{"type", "pointer"}, {"id", "mouse"},
                                                  {"parameters", QJsonObject{{"pointerType", "mouse"}}},
                                                  {"actions", actions}}}}});
    }

    // A keyDown and then a keyUp of the same value, on one keyboard source.
    void key(const QString& value)
    {
        const QJsonArray actions{QJsonObject{{"type", "keyDown"}, {"value", value}},
                                 QJsonObject{{"type", "keyUp"}, {"value", value}}};
        call("input.performActions",
             {{"context", context_},
              {"actions", QJsonArray{QJsonObject{{"type", "key"}, {"id", "keyboard"}, {"actions", actions}}}}});
    }

    // ---- The WebSocket: a client's handshake, masked text frames out ----

    void connectTo(int port)
    {
        // The BiDi port listens on the loopback address. TCP_NODELAY sends each small frame at
        // once instead of holding it back to join the next.
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const int one = 1;
        ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // A fixed key is enough here. Only the status line of the answer is checked below, not the
        // accept header.
        const QByteArray request = QString("GET /session HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nUpgrade: websocket\r\n"
                                           "Connection: Upgrade\r\nSec-WebSocket-Key: cXVpbGxvbi1maXJlZm94IQ==\r\n"
                                           "Sec-WebSocket-Version: 13\r\n\r\n")
                                       .arg(port)
                                       .toLatin1();
        ASSERT_TRUE(writeAll(request));
        QDeadlineTimer deadline(kCallTimeoutMs);
        qsizetype end = -1;
        // Reads until the blank line that ends the headers. Any bytes after it stay in buffer_ as
        // the start of the first frames.
        while ((end = buffer_.indexOf("\r\n\r\n")) < 0)
            ASSERT_TRUE(readSome(deadline)) << "no answer to the WebSocket handshake";
        const QByteArray head = buffer_.left(end);
        buffer_.remove(0, end + 4);
        ASSERT_TRUE(head.startsWith("HTTP/1.1 101")) << head.toStdString();
    }

    // Sends in a loop until every byte is out. Because start() ignores SIGPIPE, a closed socket
    // gives a failed send here rather than ending the test process.
    bool writeAll(const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(socket_, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), 0);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    // Waits at most the deadline's remaining time, which is 0 once it has expired. A timeout, an
    // error or a closed connection all give false.
    bool readSome(const QDeadlineTimer& deadline)
    {
        pollfd p{socket_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer_.append(chunk, n);
        return true;
    }

    // The first byte is the FIN bit plus the opcode. The second carries the mask bit and the
    // length. Lengths under 126 fit in 7 bits, lengths under 65536 take 126 plus two big-endian
    // bytes, and larger ones take 127 plus eight. A 300-byte payload gives 0xFE, 0x01, 0x2C.
    bool sendFrame(int opcode, const QByteArray& payload)
    {
        QByteArray frame;
        frame.append(static_cast<char>(0x80 | opcode));
        const quint64 n = static_cast<quint64>(payload.size());
        if (n < 126) {
            frame.append(static_cast<char>(0x80 | n));
        } else if (n < 65536) {
            frame.append(static_cast<char>(0x80 | 126));
            frame.append(static_cast<char>(n >> 8)).append(static_cast<char>(n & 0xff));
        } else {
            frame.append(static_cast<char>(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                frame.append(static_cast<char>((n >> shift) & 0xff));
        }
        const char mask[4] = {0x51, 0x75, 0x69, 0x6c};  // a client must mask; any key will do
        frame.append(mask, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            frame.append(static_cast<char>(payload[i] ^ mask[i % 4]));
        return writeAll(frame);
    }

    // One whole message from the buffer, if it holds one; control frames
    // are answered or noted on the way.
    bool takeMessage(QByteArray& message)
    {
        for (;;) {
            const auto* b = reinterpret_cast<const unsigned char*>(buffer_.constData());
            const qsizetype have = buffer_.size();
            if (have < 2)
                return false;
            const int opcode = b[0] & 0x0f;
            const bool fin = b[0] & 0x80;
            quint64 length = b[1] & 0x7f;
            qsizetype at = 2;
            if (length == 126) {
                if (have < 4)
                    return false;
                length = (quint64(b[2]) << 8) | b[3];
                at = 4;
            } else if (length == 127) {
                if (have < 10)
                    return false;
                length = 0;
                for (int i = 0; i < 8; ++i)
                    length = (length << 8) | b[2 + i];
                at = 10;
            }
            if (quint64(have - at) < length)
                return false;
            const QByteArray payload = buffer_.mid(at, static_cast<qsizetype>(length));
            buffer_.remove(0, at + static_cast<qsizetype>(length));
            // A close frame from the browser ends the connection for good: broken_ stops every
            // later call.
            if (opcode == 0x8) {  // closed
                broken_ = true;
                return false;
            }
            // A ping is answered at once with a pong carrying the same payload, and the loop goes
            // on to the next frame.
            if (opcode == 0x9) {
                sendFrame(0xA, payload);
                continue;
            }
            if (opcode == 0xA)
                continue;
            // A fragmented message builds up in partial_ across frames. Only the frame with FIN
            // set hands the whole message out.
            partial_ += payload;
            if (fin) {
                message = partial_;
                partial_.clear();
                return true;
            }
        }
    }

    // ---- Commands and events ----

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        // Once the connection is broken, a call reports no new failure and returns an empty
        // object.
        if (broken_)
            return {};
        const int id = ++lastId_;
        const QJsonObject command{{"id", id}, {"method", method}, {"params", params}};
        if (!sendFrame(0x1, QJsonDocument(command).toJson(QJsonDocument::Compact))) {
            broken_ = true;
            ADD_FAILURE() << method.toStdString() << ": the browser is gone";
            return {};
        }
        QDeadlineTimer deadline(kCallTimeoutMs);
        // While waiting, events go to note(), and replies with other ids are passed over. Those
        // include the answers to dialog dismissals that note() sends without waiting.
        for (;;) {
            QByteArray message;
            while (!takeMessage(message)) {
                // A timeout or a closed socket marks the connection broken, so the calls after
                // this one return at once.
                if (broken_ || !readSome(deadline)) {
                    broken_ = true;
                    ADD_FAILURE() << method.toStdString() << ": no answer from the browser";
                    return {};
                }
            }
            const QJsonObject m = QJsonDocument::fromJson(message).object();
            if (m["type"].toString() == "event") {
                note(m);
                continue;
            }
            if (m["id"].toInt() != id)
                continue;
            if (m["type"].toString() == "error") {
                ADD_FAILURE() << method.toStdString() << ": " << m["error"].toString().toStdString() << ": "
                              << m["message"].toString().toStdString();
                return {};
            }
            return m["result"].toObject();
        }
    }

    // Dialogs are recorded and dismissed without accepting them. The command takes its id from
    // lastId_, so no later call mistakes its answer for its own.
    void note(const QJsonObject& m)
    {
        const QJsonObject params = m["params"].toObject();
        if (m["method"].toString() == "browsingContext.userPromptOpened") {
            dialogs << params["type"].toString() + ": " + params["message"].toString();
            // Its answer is not waited for: call() passes over it.
            sendFrame(0x1, QJsonDocument(QJsonObject{{"id", ++lastId_},
                                                     {"method", "browsingContext.handleUserPrompt"},
                                                     {"params", QJsonObject{{"context", params["context"]},
                                                                            {"accept", false}}}})
                               .toJson(QJsonDocument::Compact));
            return;
        }
        if (m["method"].toString() != "log.entryAdded")
            return;
        const QString level = params["level"].toString();
        const QString context = params["source"].toObject()["context"].toString();
        // Entries with no source context, or from the tab itself, go to errors; those from any
        // other context go to frameErrors.
        QStringList& list = context.isEmpty() || context == context_ ? errors : frameErrors;
        // Uncaught exceptions get the prefix "exception: ". Console warnings and errors get
        // "warning: " or "error: ", and other levels are dropped.
        if (params["type"].toString() == "javascript")
            list << "exception: " + params["text"].toString();
        else if (level == "warn" || level == "error")
            list << (level == "warn" ? "warning: " : "error: ") + params["text"].toString();
    }

    void close()
    {
        // Works whether or not the browser ever started. reapBrowser sets pid_ to -1, so a second
        // close() only closes the socket.
        if (pid_ > 0) {
            // Asked to close, not waited for: it may go before it answers.
            if (!broken_)
                sendFrame(0x1, R"({"id":999999,"method":"browser.close","params":{}})");
            reapBrowser(pid_);
        }
        if (socket_ >= 0)
            ::close(socket_);
        socket_ = -1;
    }

    // Holds user.js and the stderr log; it is removed with the object.
    QTemporaryDir profile_;
    QString firstScript_;
    // Pref lines from setDeviceScale and setMediaFeature, written into user.js by start().
    QStringList prefs_;
    // Stays -1 until the first load starts the browser; setDeviceScale and setMediaFeature need it
    // still at -1.
    pid_t pid_ = -1;
    int socket_ = -1;
    // Raw bytes from the socket: first the handshake's answer, then WebSocket frames not yet
    // taken.
    QByteArray buffer_;
    // Payloads of a fragmented message whose final frame has not come yet.
    QByteArray partial_;
    int lastId_ = 0;
    // The tab's browsing context id, the default target of every command.
    QString context_;
    // Set on any send, read or timeout failure, and never cleared.
    bool broken_ = false;
};

}  // namespace quillon
