// The live view's costs, on this machine: the first opening of a live window
// (the engine's start included) beside a blank QWebEngineView's first
// opening (the floor), the time from a keystroke in a field to the changed
// page painted in the live window, and the memory of the program and of the
// engine's helper processes before, while and after a live window is open.
// The engine starts once per process, so each opening is measured in a fresh
// process: by default the bench runs itself once per round with --live and
// once with --floor, and prints medians.
//
// Run under a display (xvfb-run, or QT_QPA_PLATFORM=offscreen); as root the
// engine needs QTWEBENGINE_DISABLE_SANDBOX=1 and
// QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox".
//
// Options: --rounds N (5), --keys N keystrokes per live window (20),
// --live or --floor to measure one opening in this process.
//
// Built a second time with QUILLON_BENCH_BLANK_VIEW, this file is the floor's
// module: a plain QWebEngineView on the default profile. The floor loads it
// as the program loads its live view module, so neither process links the
// engine and both pay for loading it inside the measured time.

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// What the floor's module gives the bench: of its own, so that it does not
// follow the program's interface to the live view as that changes.
class BlankPlayer {
public:
    virtual ~BlankPlayer() = default;
    // The view, a window of its own; deleting it deletes the player.
    virtual QWidget* widget() = 0;
    virtual void play(const QString& html) = 0;
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
};

#ifdef QUILLON_BENCH_BLANK_VIEW

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineView>

// QtGui's own setter of the context all others share, exported but declared
// only in its private headers.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

class BlankView : public QWebEngineView, public BlankPlayer {
public:
    explicit BlankView(std::function<void(bool)> loaded) : loaded_(std::move(loaded))
    {
        connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (loaded_)
                loaded_(ok);
        });
    }

    QWidget* widget() override { return this; }
    void play(const QString& html) override { setHtml(html); }
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        page()->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
            if (done)
                done(result);
        });
    }

private:
    std::function<void(bool)> loaded_;
};

}  // namespace

extern "C" Q_DECL_EXPORT BlankPlayer* quillonBlankView(const std::function<void(bool)>* loaded)
{
    // The same late shared context as the live view module makes.
    if (!QOpenGLContext::globalShareContext()) {
        auto* share = new QOpenGLContext(QCoreApplication::instance());
        share->create();
        qt_gl_set_global_share_context(share);
    }
    return new BlankView(*loaded);
}

#else

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "text/TyperWindow.h"
#include "ui/AppContext.h"
#include "ui/LivePreview.h"
#include "ui/QtServices.h"

using namespace quillon;

namespace {

// The goal for a keystroke, from the key to the changed page on screen.
constexpr double kGoalMedianMs = 100;
constexpr double kGoalP95Ms = 150;

// The page's answer to a script, waited for.
template <typename Player>
QString ask(Player& player, const QString& script)
{
    QString answer;
    bool done = false;
    player.runScript(script, [&](const QVariant& v) {
        answer = v.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 60000))
        std::fprintf(stderr, "the page did not answer\n");
    return answer;
}

// The typed text on the canvas once a frame after it was painted: the page
// counts its frames, so "painted" is a frame drawn after the text arrived.
const char* const kPainted = R"js(
(function () {
  var p = document.querySelector('applet param[name="TEXT"]');
  var c = document.querySelector("canvas");
  if (!p || !c || !p.parentNode.quillonPlayer) return "";
  if (window.__frames === undefined) {
    window.__frames = 0;
    (function tick() { ++window.__frames; requestAnimationFrame(tick); })();
  }
  // Two frames of the display after the player started this applet, whether
  // the page was loaded anew or the applet handed to it.
  var applet = p.parentNode;
  if (applet.__from === undefined) applet.__from = window.__frames;
  return window.__frames > applet.__from + 1 ? p.value : "";
})()
)js";

// The floor's page: empty, so it is told from the view's first page
// (about:blank) by its address. Painted as above: two frames drawn after it.
const char* const kBlankPainted = R"js(
(function () {
  if (location.href === "about:blank" || document.readyState !== "complete") return "";
  if (window.__frames === undefined) {
    window.__frames = 0;
    (function tick() { ++window.__frames; requestAnimationFrame(tick); })();
  }
  return window.__frames > 1 ? "painted" : "";
})()
)js";

qint64 kilobytes(const QString& file, const char* field)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 ownRss()
{
    return kilobytes(QStringLiteral("/proc/self/status"), "VmRSS:");
}

struct Helper {
    QString pid;
    QString type;  // the engine's --type= argument
    QString parent;
    qint64 pssKb = 0;
};

// This process's engine helpers.
std::vector<Helper> helpers()
{
    std::vector<Helper> found;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmd.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmd.readAll();
        if (!line.contains("QtWebEngineProcess"))
            continue;
        // Only the helpers started by this process.
        const QString direct = QString::number(kilobytes(QStringLiteral("/proc/%1/status").arg(pid), "PPid:"));
        QString parent = direct;
        bool ours = parent == self;
        for (int depth = 1; depth < 4 && !ours; ++depth) {
            parent = QString::number(kilobytes(QStringLiteral("/proc/%1/status").arg(parent), "PPid:"));
            ours = parent == self;
        }
        if (!ours)
            continue;
        Helper helper{pid, QStringLiteral("?"), direct,
                      kilobytes(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:")};
        for (const QByteArray& arg : line.split('\0')) {
            if (arg.startsWith("--type="))
                helper.type = QString::fromLatin1(arg.mid(7));
        }
        found.push_back(helper);
    }
    return found;
}

QStringList pids(const std::vector<Helper>& list)
{
    QStringList out;
    for (const Helper& h : list)
        out << h.pid;
    return out;
}

// Lets the event loop run until the set of helper processes has stayed the
// same over `still` looks 100 ms apart, at most `limit` looks; what is left.
std::vector<Helper> settle(int still, int limit)
{
    QStringList last = pids(helpers());
    for (int same = 0, looks = 0; same < still && looks < limit; ++looks) {
        QTest::qWait(100);
        const QStringList now = pids(helpers());
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return helpers();
}

// One line a figure, read by the parent process.
void result(const char* name, double value)
{
    std::printf("result %s %.3f\n", name, value);
}

// The memory at a moment, and each helper process then.
void memory(const char* moment, const std::vector<Helper>& list)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    qint64 pss = 0;
    for (const Helper& h : list) {
        pss += h.pssKb;
        // A process forked by a zygote keeps the zygote's command line, so
        // its parent tells it apart.
        std::printf("process %s %s %s %s %lld\n", moment, qPrintable(h.pid), qPrintable(h.type),
                    h.parent == self ? "-" : qPrintable(h.parent), h.pssKb);
    }
    std::printf("result %s_rss %lld\nresult %s_pss %lld\nresult %s_helpers %zu\n", moment, ownRss(), moment, pss,
                moment, list.size());
}

// The first opening's two figures: to loadFinished (loadedMs, set by the
// page's signal) and to the first frame painted after it.
void reportOpening(const QElapsedTimer& opening, const double& loadedMs, const std::function<bool()>& painted)
{
    while (!painted())
        QTest::qWait(1);
    const double paintedMs = double(opening.nsecsElapsed()) / 1e6;
    if (!QTest::qWaitFor([&] { return loadedMs >= 0; }, 60000))
        std::fprintf(stderr, "no loadFinished after the first painted frame\n");
    result("loaded", loadedMs);
    result("painted", paintedMs);
}

std::unique_ptr<gui::TyperWindow> generatorWindow(ui::AppContext& context)
{
    auto window = std::make_unique<gui::TyperWindow>(context, nullptr);
    window->findChild<QPlainTextEdit*>(QStringLiteral("Text16"))->setPlainText(QStringLiteral("Welcome!"));
    window->findChild<QLineEdit*>(QStringLiteral("Text13"))->setText(QStringLiteral("300"));
    window->findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(QStringLiteral("50"));
    window->show();
    QTest::qWait(200);
    return window;
}

// One live window's first opening, keystrokes, and the memory around it.
int measureLive(int keys)
{
    ui::setLiveViewFolders({QStringLiteral(QUILLON_LIVEVIEW_DIR)});
    ui::QtServices services;
    ui::AppContext context(services);
    auto window = generatorWindow(context);
    auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("Text16"));

    memory("before", helpers());
    QElapsedTimer opening;
    opening.start();
    window->openLivePreview();
    QPointer<ui::LiveWindow> live = window->liveWindow();
    if (!live) {
        std::fprintf(stderr, "the live view module did not load from %s\n", QUILLON_LIVEVIEW_DIR);
        return 1;
    }
    double loadedMs = -1;
    QObject::connect(live, &ui::LiveWindow::pageLoaded, live, [&] {
        if (loadedMs < 0)
            loadedMs = double(opening.nsecsElapsed()) / 1e6;
    });
    reportOpening(opening, loadedMs,
                  [&] { return ask(live->player(), QString::fromLatin1(kPainted)) == QStringLiteral("Welcome!"); });
    const QSize view = live->player().widget()->size();
    std::printf("result view_width %d\nresult view_height %d\n", view.width(), view.height());

    text->moveCursor(QTextCursor::End);
    QString expected = text->toPlainText();
    for (int i = 0; i < keys; ++i) {
        // Past the pause, so each keystroke stands alone as a user's does.
        QTest::qWait(ui::LiveWindow::kPauseMs + 100);
        const QChar key = QChar(u'a' + i % 26);
        expected += key;
        QElapsedTimer keystroke;
        keystroke.start();
        QTest::keyClick(text, key.toLatin1());
        while (ask(live->player(), QString::fromLatin1(kPainted)) != expected)
            QTest::qWait(1);
        result("key", double(keystroke.nsecsElapsed()) / 1e6);
    }
    memory("open", settle(5, 50));

    // Closed as a user closes them: the live window deletes itself, the
    // generator window is discarded once closed.
    QElapsedTimer closing;
    closing.start();
    live->close();
    if (!QTest::qWaitFor([&] { return live.isNull(); }, 5000))
        std::fprintf(stderr, "the live window was not deleted within 5 s of closing\n");
    window->close();
    window.reset();
    const std::vector<Helper> left = settle(10, 80);
    result("closing", double(closing.nsecsElapsed()) / 1e6);
    memory("after", left);
    return 0;
}

// A blank view's first opening, beside the same generator window.
int measureFloor(QSize size)
{
    ui::QtServices services;
    ui::AppContext context(services);
    auto window = generatorWindow(context);

    memory("before", helpers());
    QElapsedTimer opening;
    opening.start();
    auto* library = new QLibrary(QStringLiteral(QUILLON_BLANK_VIEW_MODULE), QCoreApplication::instance());
    using Make = BlankPlayer* (*)(const std::function<void(bool)>*);
    auto make = reinterpret_cast<Make>(library->resolve("quillonBlankView"));
    if (!make) {
        std::fprintf(stderr, "%s\n", qPrintable(library->errorString()));
        return 1;
    }
    double loadedMs = -1;
    const std::function<void(bool)> loaded = [&](bool) {
        if (loadedMs < 0)
            loadedMs = double(opening.nsecsElapsed()) / 1e6;
    };
    BlankPlayer* blank = make(&loaded);
    QWidget* view = blank->widget();
    view->setAttribute(Qt::WA_ShowWithoutActivating);
    view->resize(size);
    view->show();
    blank->play(QString());
    reportOpening(opening, loadedMs,
                  [&] { return ask(*blank, QString::fromLatin1(kBlankPainted)) == QStringLiteral("painted"); });
    memory("open", settle(5, 50));
    delete view;
    return 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = size_t(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).split(u' ').mid(0, 3).join(u' ');
}

// What one child process measured.
struct Run {
    QMap<QString, std::vector<double>> values;
    QMap<QString, QStringList> processes;  // by moment
    double at(const char* name) const
    {
        const auto found = values.find(QString::fromLatin1(name));
        return found == values.end() || found->empty() ? -1 : found->front();
    }
};

bool runChild(const QStringList& args, Run& run)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(180000)) {
        child.kill();
        child.waitForFinished(10000);
        std::fprintf(stderr, "%s did not finish in 3 minutes\n", qPrintable(args.join(u' ')));
        return false;
    }
    const QByteArray out = child.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "result" && words.size() == 3)
            run.values[QString::fromLatin1(words[1])].push_back(words[2].toDouble());
        else if (words.value(0) == "process" && words.size() == 6)
            run.processes[QString::fromLatin1(words[1])]
                << QStringLiteral("pid %1 --type=%2%3, PSS %4 MB")
                       .arg(QString::fromLatin1(words[2]), QString::fromLatin1(words[3]),
                            words[4] == "-" ? QString() : QStringLiteral(" forked by pid %1").arg(QString::fromLatin1(words[4])))
                       .arg(double(words[5].toLongLong()) / 1024, 0, 'f', 1);
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || run.at("painted") < 0) {
        std::fprintf(stderr, "%s failed (exit %d):\n%s\n", qPrintable(args.join(u' ')), child.exitCode(),
                     child.readAllStandardError().right(4000).constData());
        return false;
    }
    return true;
}

std::vector<double> each(const std::vector<Run>& runs, const char* name)
{
    std::vector<double> out;
    for (const Run& r : runs)
        out.push_back(r.at(name));
    return out;
}

void memoryRow(const char* moment, const std::vector<Run>& runs, const QString& prefix)
{
    const auto name = [&](const char* what) { return QStringLiteral("%1_%2").arg(prefix, QLatin1String(what)); };
    std::vector<double> rss, pss, count, total;
    for (const Run& r : runs) {
        rss.push_back(r.at(qPrintable(name("rss"))) / 1024);
        pss.push_back(r.at(qPrintable(name("pss"))) / 1024);
        count.push_back(r.at(qPrintable(name("helpers"))));
        total.push_back(rss.back() + pss.back());
    }
    std::printf("  %-34s %9.0f MB %9.0f MB %9.0f %9.0f MB\n", moment, median(rss), median(pss), median(count),
                median(total));
}

int runRounds(int rounds, int keys)
{
    std::printf("Live view bench: %d rounds, each opening in a fresh process (live, then floor); %d keystrokes "
                "per live window\nload average at the start: %s\n",
                rounds, keys, qPrintable(loadAverage()));
    std::fflush(stdout);
    QElapsedTimer total;
    total.start();
    std::vector<Run> lives, floors;
    std::vector<double> ratioLoaded, ratioPainted;
    QSize size(640, 480);
    for (int round = 0; round < rounds; ++round) {
        Run live, floor;
        if (!runChild({QStringLiteral("--live"), QStringLiteral("--keys"), QString::number(keys)}, live))
            return 1;
        size = QSize(int(live.at("view_width")), int(live.at("view_height")));
        if (!runChild({QStringLiteral("--floor"), QStringLiteral("--size"),
                       QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
                      floor))
            return 1;
        std::printf("  round %d: live %.0f / %.0f ms, floor %.0f / %.0f ms (to loadFinished / to painted frame)\n",
                    round + 1, live.at("loaded"), live.at("painted"), floor.at("loaded"), floor.at("painted"));
        std::fflush(stdout);
        ratioLoaded.push_back(live.at("loaded") / floor.at("loaded"));
        ratioPainted.push_back(live.at("painted") / floor.at("painted"));
        lives.push_back(live);
        floors.push_back(floor);
    }

    std::printf("\nFirst opening, medians of %d rounds (from opening to the event; the engine's start included)\n",
                rounds);
    std::printf("  %-34s %12s %12s %11s %14s\n", "", "live window", "blank view", "live/floor", "round ratios");
    const auto openingRow = [&](const char* label, const char* name, const std::vector<double>& ratios) {
        const double l = median(each(lives, name)), f = median(each(floors, name));
        std::printf("  %-34s %9.0f ms %9.0f ms %10.2fx %13.2fx\n", label, l, f, l / f, median(ratios));
    };
    openingRow("to loadFinished", "loaded", ratioLoaded);
    openingRow("to the first painted frame", "painted", ratioPainted);
    std::printf("  (blank view: a QWebEngineView of %dx%d showing setHtml(\"\"), beside the same generator window;\n"
                "   \"round ratios\" is the median of each round's live/floor)\n",
                size.width(), size.height());

    std::vector<double> latencies;
    for (const Run& r : lives) {
        const auto& keysMs = r.values.value(QStringLiteral("key"));
        latencies.insert(latencies.end(), keysMs.begin(), keysMs.end());
    }
    const double med = median(latencies), p95 = percentile(latencies, 0.95);
    std::printf("\nKeystroke to painted frame, %zu keystrokes in %d live windows: median %.0f ms, p95 %.0f ms, "
                "max %.0f ms\n  goal: median <= %.0f ms and p95 <= %.0f ms: %s\n",
                latencies.size(), rounds, med, p95, percentile(latencies, 1), kGoalMedianMs, kGoalP95Ms,
                med <= kGoalMedianMs && p95 <= kGoalP95Ms ? "met" : "NOT met");

    std::printf("\nMemory, medians of %d rounds (program: this process's VmRSS; helpers: the engine's processes, "
                "PSS)\n",
                rounds);
    std::printf("  %-34s %12s %12s %9s %12s\n", "", "program", "helpers", "helpers", "together");
    memoryRow("before the first live window", lives, QStringLiteral("before"));
    memoryRow("live window open", lives, QStringLiteral("open"));
    memoryRow("after closing both windows", lives, QStringLiteral("after"));
    memoryRow("blank view open (floor)", floors, QStringLiteral("open"));
    std::printf("  (open: after the first page and %d keystrokes; after: once the helper processes stayed the same "
                "for 1 s, at most 8 s; closing took %.1f s, median)\n",
                keys, median(each(lives, "closing")) / 1000);
    const auto list = [&](const char* title, const QStringList& lines) {
        std::printf("%s%s\n", title, lines.isEmpty() ? " none" : "");
        for (const QString& line : lines)
            std::printf("  %s\n", qPrintable(line));
    };
    std::printf("\nThe engine's processes in the last live round, from /proc (command line's --type=):\n");
    list(" while the live window is open:", lives.back().processes.value(QStringLiteral("open")));
    list(" after closing both windows:", lives.back().processes.value(QStringLiteral("after")));
    std::printf("\nload average at the end: %s; the bench took %.0f s\n", qPrintable(loadAverage()),
                double(total.elapsed()) / 1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bool live = false, floor = false;
    int rounds = 5, keys = 20;
    QSize size(640, 480);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const QByteArray value = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (arg == "--live") {
            live = true;
        } else if (arg == "--floor") {
            floor = true;
        } else if (arg == "--rounds" && value.toInt() > 0) {
            rounds = value.toInt();
            ++i;
        } else if (arg == "--keys" && value.toInt() > 0) {
            keys = value.toInt();
            ++i;
        } else if (arg == "--size" && value.contains('x')) {
            size = QSize(value.split('x')[0].toInt(), value.split('x')[1].toInt());
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--keys N] | --live [--keys N] | --floor [--size WxH]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!live && !floor) {
        QCoreApplication app(argc, argv);
        return runRounds(rounds, keys);
    }
    QApplication app(argc, argv);
    // The windows are closed while the measuring goes on.
    app.setQuitOnLastWindowClosed(false);
    return live ? measureLive(keys) : measureFloor(size);
}

#endif
