// A monkey for the desktop program: the real main window and every window it
// opens, with the real message boxes, colour and font dialogs, help window
// and clipboard, fed a seeded stream of random clicks, keys and typed text.
// It passes when the program survives (a sanitizer build turns any memory
// fault into a failure). The seed is printed first, so a crash can be
// replayed with --seed.
//
//   quillon_monkey [--seed N] [--steps N] [--seconds S] [--verbose]
//
// File dialogs are answered at random from a sandbox folder of small files,
// good and bad, so the run can never write anywhere else; the browser is
// never started.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <climits>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "animator/ProjectFile.h"
#include "app/MainWindow.h"
#include "ui/AppContext.h"
#include "ui/QtServices.h"

using namespace quillon;

namespace {

// The sandbox: what the file dialogs may answer.
class Sandbox {
public:
    Sandbox()
    {
        write("anim.qla", formatProject(AnimationProject{
                              "120", "90", "0 - Infinite",
                              {FrameEntry{"sun1.gif", "", "", "", ""},
                               FrameEntry{"sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"}}}));
        write("placeholders.qla", "\"10\",\"20\",\"3\",\"a.gif|b.gif\",\"null|null\",\"null|null\",\"null|null\",\"null|null\"\r\n");
        write("empty.qla", "");
        write("binary.qla", std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01", 12) + std::string(300, '\0'));
        write("utf16.qla", std::string("\xff\xfe\"\x00" "1\x00\"\x00", 8));
        write("long.qla", "\"1\",\"1\",\"1\",\"" + std::string(1 << 20, 'n') + ".gif\"\r\n");
        write("sun1.gif", "GIF89a");
        write("chime.au", ".snd");
        write("readonly.qla", "\"1\",\"1\",\"1\",\"r.gif\"\r\n");
        QFile::setPermissions(path("readonly.qla"), QFile::ReadOwner);
        QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString root() const { return dir_.path(); }

private:
    void write(const char* name, const std::string& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            qFatal("cannot write the sandbox file %s", name);
    }

    QTemporaryDir dir_;
};

class MonkeyServices : public ui::QtServices {
public:
    MonkeyServices(const Sandbox& sandbox, QRandomGenerator& random)
        : QtServices(QStringLiteral(QUILLON_HELP_FILE)), sandbox_(sandbox), random_(random)
    {
    }

    std::optional<QString> openFile(QWidget*, const ui::FileRequest&) override
    {
        static const char* const names[] = {"anim.qla", "placeholders.qla", "empty.qla", "binary.qla", "utf16.qla",
                                            "long.qla", "sun1.gif", "chime.au", "folder", "missing.qla"};
        if (random_.bounded(4) == 0)
            return std::nullopt;
        return sandbox_.path(names[random_.bounded(int(std::size(names)))]);
    }

    std::optional<QString> saveFile(QWidget*, const ui::FileRequest&) override
    {
        static const char* const names[] = {"saved.qla", "saved", "page.html", "anim.qla",
                                            "readonly.qla", "folder", "folder/inner.qla"};
        if (random_.bounded(4) == 0)
            return std::nullopt;
        return sandbox_.path(names[random_.bounded(int(std::size(names)))]);
    }

    void openInBrowser(const QString&) override {}

private:
    const Sandbox& sandbox_;
    QRandomGenerator& random_;
};

class Monkey : public QObject {
public:
    Monkey(app::MainWindow& main, QRandomGenerator& random, qint64 steps, qint64 milliseconds, bool verbose)
        : main_(main), random_(random), steps_(steps), milliseconds_(milliseconds), verbose_(verbose)
    {
    }

    void start()
    {
        clock_.start();
        QTimer::singleShot(0, this, [this] { step(); });
    }

    qint64 done() const { return done_; }
    const QSet<QString>& windowsSeen() const { return seen_; }

private:
    void step()
    {
        if (done_ >= steps_ || (milliseconds_ > 0 && clock_.elapsed() >= milliseconds_)) {
            // Leaves every nested loop: each open dialog returns as cancelled.
            QApplication::exit(0);
            return;
        }
        ++done_;
        if (done_ % 5000 == 0) {
            // A crash then shows roughly how many steps replaying it takes.
            std::printf("step %lld\n", static_cast<long long>(done_));
            std::fflush(stdout);
        }
        // The next step is due before this one acts: an action that opens a
        // modal window only returns when it closes, and the steps go on in
        // that window's own event loop meanwhile.
        QTimer::singleShot(1, this, [this] { step(); });
        act();
    }

    QWidget* target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        // The help window stays usable beside every other window, though
        // without a window manager it is never the active one.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("HelpViewer") && w->isVisible() && random_.bounded(8) == 0)
                return w;
        }
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        if (!main_.isVisible())
            main_.show();
        return &main_;
    }

    static bool interactive(const QWidget* w)
    {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
               qobject_cast<const QLabel*>(w) || qobject_cast<const QMenuBar*>(w) ||
               qobject_cast<const QMenu*>(w) || qobject_cast<const QSlider*>(w) ||
               (w->parentWidget() && qobject_cast<const QAbstractScrollArea*>(w->parentWidget()));
    }

    // A visible, enabled control of the window: buttons and lists six times
    // as likely as other controls that take input, and those three times as
    // likely as the rest.
    QWidget* pickWidget(QWidget* window)
    {
        QList<QWidget*> choices{window};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0 || w->window() != window)
                continue;
            for (int i = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ? 6
                         : interactive(w)                                                          ? 3
                                                                                                   : 1;
                 i > 0; --i)
                choices << w;
        }
        return choices[random_.bounded(int(choices.size()))];
    }

    // Anywhere in the control; in a list's viewport, mostly on one of its rows.
    QPoint pointIn(const QWidget* w)
    {
        const auto* view = w->parentWidget() ? qobject_cast<const QAbstractItemView*>(w->parentWidget()) : nullptr;
        if (view && view->viewport() == w && view->model() && view->model()->rowCount() > 0 && random_.bounded(2)) {
            const auto* model = view->model();
            const QRect cell = view->visualRect(model->index(random_.bounded(int(model->rowCount())),
                                                             random_.bounded(std::max(1, int(model->columnCount())))));
            const QRect shown = cell.intersected(w->rect());
            if (!shown.isEmpty())
                return shown.topLeft() + QPoint(random_.bounded(shown.width()), random_.bounded(shown.height()));
        }
        // A window may still be of no size while it opens.
        return QPoint(random_.bounded(std::max(1, w->width())), random_.bounded(std::max(1, w->height())));
    }

    QString randomText()
    {
        static const QString alphabet = QStringLiteral("abcXYZ0123456789-,.|\"'<>&() \u00e9\u20ac");
        QString text;
        for (int n = 1 + random_.bounded(10); n > 0; --n)
            text += alphabet.at(random_.bounded(int(alphabet.size())));
        return text;
    }

    void act()
    {
        QWidget* window = target();
        seen_ << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                 : window->objectName());
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            focus = window;
        const int roll = random_.bounded(100);
        // The main window has nothing to type into: open a window from it
        // most of the time, so that every window gets its turn.
        if (window == &main_ && roll < 60) {
            const auto buttons = main_.findChildren<QAbstractButton*>();
            if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons[random_.bounded(int(buttons.size()))];
                log("open", button);
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        if (roll < 45) {
            QWidget* w = pickWidget(window);
            const QPoint at = pointIn(w);
            const int kind = random_.bounded(20);
            log(kind < 14 ? "click" : kind < 17 ? "double-click" : kind < 19 ? "right-click" : "middle-click", w);
            QPointer<QWidget> guard(w);
            if (kind < 14) {
                QTest::mouseClick(w, Qt::LeftButton, {}, at);
            } else if (kind < 17) {
                QTest::mouseClick(w, Qt::LeftButton, {}, at);
                if (guard)
                    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
            } else if (kind < 19) {
                QTest::mouseClick(w, Qt::RightButton, {}, at);
            } else {
                QTest::mouseClick(w, Qt::MiddleButton, {}, at);
            }
        } else if (roll < 80) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Tab, {}},         {Qt::Key_Tab, {}},          {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Return, {}},      {Qt::Key_Escape, {}},       {Qt::Key_Space, {}},
                {Qt::Key_Up, {}},          {Qt::Key_Down, {}},         {Qt::Key_Left, {}},
                {Qt::Key_Right, {}},       {Qt::Key_Home, {}},         {Qt::Key_End, {}},
                {Qt::Key_PageDown, {}},    {Qt::Key_Delete, {}},       {Qt::Key_Backspace, {}},
                {Qt::Key_F1, {}},          {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_F, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier},
                {Qt::Key_N, Qt::AltModifier}, {Qt::Key_O, Qt::AltModifier}, {Qt::Key_S, Qt::AltModifier},
                {Qt::Key_A, Qt::AltModifier}, {Qt::Key_C, Qt::AltModifier}, {Qt::Key_P, Qt::AltModifier},
            };
            const auto& [key, modifiers] = keys[random_.bounded(int(std::size(keys)))];
            log(qPrintable(QStringLiteral("key %1").arg(QKeySequence(int(key) | int(modifiers)).toString())), focus);
            QTest::keyClick(focus, key, modifiers);
        } else {
            const QString text = randomText();
            log(qPrintable(QStringLiteral("type \"%1\"").arg(text)), focus);
            // Key events that carry the text, as a keyboard layout sends
            // them: QTest's own typing knows ASCII only.
            QPointer<QWidget> receiver(focus);
            for (const QChar c : text) {
                if (!receiver)
                    break;
                const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(receiver, &press);
                if (!receiver)
                    break;
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(receiver, &release);
            }
        }
    }

    void log(const char* what, const QWidget* w)
    {
        if (!verbose_)
            return;
        std::printf("%lld %s %s/%s\n", static_cast<long long>(done_), what,
                    qPrintable(w->window()->objectName()), qPrintable(w->objectName()));
        std::fflush(stdout);
    }

    app::MainWindow& main_;
    QRandomGenerator& random_;
    const qint64 steps_;
    const qint64 milliseconds_;
    const bool verbose_;
    qint64 done_ = 0;
    QElapsedTimer clock_;
    QSet<QString> seen_;
};

quint32 argument(const QStringList& args, const QString& name, quint32 fallback)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return fallback;
    bool ok = false;
    const quint32 value = args.value(at + 1).toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "%s needs a whole number\n", qPrintable(name));
        std::exit(2);
    }
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const quint32 seed = argument(args, QStringLiteral("--seed"), QRandomGenerator::system()->generate());
    const quint32 steps = argument(args, QStringLiteral("--steps"), 2000);
    const quint32 seconds = argument(args, QStringLiteral("--seconds"), 0);
    std::printf("monkey seed %u\n", seed);
    std::fflush(stdout);

    QRandomGenerator random(seed);
    Sandbox sandbox;
    QDir::setCurrent(sandbox.root());
    MonkeyServices services(sandbox, random);
    ui::AppContext context(services);
    app::MainWindow main(context);
    // Exit would only end the run early.
    if (auto* exit = main.findChild<QAction*>(QStringLiteral("mnuFileExit")))
        exit->setVisible(false);
    QApplication::setQuitOnLastWindowClosed(false);
    main.show();

    // With no steps to run (seconds alone), run until the time is up.
    Monkey monkey(main, random, seconds > 0 && !args.contains(QStringLiteral("--steps")) ? LLONG_MAX : steps,
                  qint64(seconds) * 1000, args.contains(QStringLiteral("--verbose")));
    monkey.start();
    QApplication::exec();

    QStringList seen(monkey.windowsSeen().begin(), monkey.windowsSeen().end());
    seen.sort();
    std::printf("monkey survived %lld steps (replay: --seed %u --steps %lld); windows: %s\n",
                static_cast<long long>(monkey.done()), seed, static_cast<long long>(monkey.done()),
                qPrintable(seen.join(QLatin1Char(' '))));
    return 0;
}
