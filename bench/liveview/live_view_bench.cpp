// The live view's costs, on this machine: the first opening of a live window
// (the engine's start included), the time from a keystroke in a field to the
// changed page painted in the live window, and the memory of the live view's
// processes. Run under a display (xvfb-run, or QT_QPA_PLATFORM=offscreen);
// as root the engine needs QTWEBENGINE_DISABLE_SANDBOX=1.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "text/TyperWindow.h"
#include "ui/AppContext.h"
#include "ui/LivePreview.h"
#include "ui/QtServices.h"

using namespace quillon;

namespace {

// The page's answer to a script, waited for.
QString ask(ui::LiveWindow& live, const QString& script)
{
    QString answer;
    bool done = false;
    live.player().runScript(script, [&](const QVariant& v) {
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

// The proportional memory of this process's engine helpers, in kB.
qint64 helpersPss()
{
    qint64 total = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmd.open(QIODevice::ReadOnly) || !cmd.readAll().contains("QtWebEngineProcess"))
            continue;
        // Only the helpers started for this run.
        QString parent = pid;
        bool ours = false;
        for (int depth = 0; depth < 4 && !ours; ++depth) {
            parent = QString::number(kilobytes(QStringLiteral("/proc/%1/status").arg(parent), "PPid:"));
            ours = parent == self;
        }
        if (ours)
            total += kilobytes(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
    }
    return total;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto i = size_t(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::setLiveViewFolders({QStringLiteral(QUILLON_LIVEVIEW_DIR)});
    ui::QtServices services;
    ui::AppContext context(services);

    gui::TyperWindow window(context, nullptr);
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text16"));
    text->setPlainText(QStringLiteral("Welcome!"));
    window.findChild<QLineEdit*>(QStringLiteral("Text13"))->setText(QStringLiteral("300"));
    window.findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(QStringLiteral("50"));
    window.show();
    QTest::qWait(200);

    const qint64 before = kilobytes(QStringLiteral("/proc/self/status"), "VmRSS:");
    QElapsedTimer opening;
    opening.start();
    window.openLivePreview();
    ui::LiveWindow* live = window.liveWindow();
    if (!live) {
        std::fprintf(stderr, "the live view module did not load from %s\n", QUILLON_LIVEVIEW_DIR);
        return 1;
    }
    while (ask(*live, QString::fromLatin1(kPainted)) != QStringLiteral("Welcome!"))
        QTest::qWait(1);
    const double openMs = double(opening.nsecsElapsed()) / 1e6;

    std::vector<double> latencies;
    text->moveCursor(QTextCursor::End);
    QString expected = text->toPlainText();
    for (int i = 0; i < 50; ++i) {
        // Past the pause, so each keystroke stands alone as a user's does.
        QTest::qWait(ui::LiveWindow::kPauseMs + 100);
        const QChar key = QChar(u'a' + i % 26);
        expected += key;
        QElapsedTimer keystroke;
        keystroke.start();
        QTest::keyClick(text, key.toLatin1());
        while (ask(*live, QString::fromLatin1(kPainted)) != expected)
            QTest::qWait(1);
        latencies.push_back(double(keystroke.nsecsElapsed()) / 1e6);
    }
    QTest::qWait(500);
    const qint64 after = kilobytes(QStringLiteral("/proc/self/status"), "VmRSS:");

    std::printf("first opening (engine start to first painted frame): %.0f ms\n", openMs);
    std::printf("keystroke to painted frame over %zu keystrokes: median %.0f ms, p95 %.0f ms\n", latencies.size(),
                percentile(latencies, 0.5), percentile(latencies, 0.95));
    std::printf("memory: program grew by %lld MB; engine helper processes %lld MB (PSS)\n",
                (after - before) / 1024, helpersPss() / 1024);
    return 0;
}
