// The live window in the real browser engine: every generator window's
// page plays beside it and follows its settings. The module is loaded from
// the build folder; the engine's flags come from the test's environment.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/types.h>
#include <unistd.h>

#include "ScriptedServices.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "animator/AnimWizardWindow.h"
#include "animator/BBWizardWindow.h"
#include "animator/WizardPages.h"
#include "effects/ImageEffectsWindow.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarWindow.h"
#include "preview/PreviewWindow.h"
#include "text/ClockWindow.h"
#include "text/DynaButWindow.h"
#include "text/SwirlyWindow.h"
#include "text/TyperWindow.h"
#include "ui/LivePreview.h"
#include "ui/QtServices.h"
#include "text/ButtonProperties.h"
#include "ui/PickColor.h"

using namespace quillon;
using test::child;

namespace {

// Generous: the engine starts once per run, on a loaded machine.
constexpr int kWaitMs = 90000;

// What the page shows now, as the page reports it: each canvas's pixels
// that differ from its corner, a hash of them, and the page's colour.
const char* const kProbe = R"js(
(function () {
  var out = { canvases: 0, ink: 0, hash: 0, background: "", html: document.documentElement.outerHTML };
  var cs = document.querySelectorAll("canvas");
  out.canvases = cs.length;
  for (var k = 0; k < cs.length; ++k) {
    var c = cs[k];
    if (!c.width || !c.height) continue;
    var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    for (var i = 0; i < d.length; i += 4) {
      if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2]) ++out.ink;
      out.hash = (out.hash * 31 + d[i] * 7 + d[i + 1] * 3 + d[i + 2]) | 0;
    }
  }
  // The page's colour: the body's, or where it has none the root's.
  var bg = document.body ? getComputedStyle(document.body).backgroundColor : "rgba(0, 0, 0, 0)";
  out.background = bg === "rgba(0, 0, 0, 0)" ? getComputedStyle(document.documentElement).backgroundColor : bg;
  return JSON.stringify(out);
})()
)js";

// This is the page's state as kProbe reports it. Equality leaves out html, so two probes of a page
// whose markup changed but whose drawing did not still compare equal.
struct Shown {
    int canvases = 0;
    qint64 ink = 0;
    qint64 hash = 0;
    QString background;
    QString html;
    bool operator==(const Shown& o) const
    {
        return canvases == o.canvases && ink == o.ink && hash == o.hash && background == o.background;
    }
};

// The probe runs through the player and the event loop turns until its callback comes. If it times
// out, only a warning is printed and an empty answer parses to a zero Shown. JSON numbers arrive
// as doubles, and the hash fits because the script keeps it a 32-bit integer with |0.
Shown probe(ui::LivePlayer& player)
{
    QString answer;
    bool done = false;
    player.runScript(QString::fromLatin1(kProbe), [&](const QVariant& v) {
        answer = v.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kWaitMs))
        qWarning("the page did not answer");
    const QJsonObject o = QJsonDocument::fromJson(answer.toUtf8()).object();
    return {o.value("canvases").toInt(), qint64(o.value("ink").toDouble()), qint64(o.value("hash").toDouble()),
            o.value("background").toString(), o.value("html").toString()};
}

// Like probe, but it returns the script's result as a string. The result is empty if the page does
// not answer within kWaitMs.
QString ask(ui::LivePlayer& player, const QString& script)
{
    QString answer;
    bool done = false;
    player.runScript(script, [&](const QVariant& v) {
        answer = v.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kWaitMs))
        qWarning("the page did not answer");
    return answer;
}

// Probes until `changed` holds against the first probe; a slow machine
// only makes it wait longer.
bool playsOn(ui::LivePlayer& player, const std::function<bool(const Shown& first, const Shown& now)>& changed)
{
    // The first probe is the baseline. Every 100 ms a new probe is tested against it with changed,
    // and the function returns false once kWaitMs has passed without a match.
    const Shown first = probe(player);
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < kWaitMs) {
        QTest::qWait(100);
        if (changed(first, probe(player)))
            return true;
    }
    return false;
}

// The LiveWindow overloads below just pass the window's player on.
Shown probe(ui::LiveWindow* live)
{
    return probe(live->player());
}

QString ask(ui::LiveWindow* live, const QString& script)
{
    return ask(live->player(), script);
}

bool playsOn(ui::LiveWindow* live, const std::function<bool(const Shown& first, const Shown& now)>& changed)
{
    return playsOn(live->player(), changed);
}

// How many pixels of the page's canvases are the red of the first picture
// drawPictures() draws: it shows only when the picture was found.
int redPixels(ui::LivePlayer& player)
{
    // A pixel counts when its red is above 200 and its green and blue are below 60. That matches
    // the Qt::red fill of the first drawn picture, but not the blue fill or the black square.
    return ask(player, QStringLiteral(R"js((function () {
  var n = 0, cs = document.querySelectorAll("canvas");
  for (var k = 0; k < cs.length; ++k) {
    var c = cs[k];
    if (!c.width || !c.height) continue;
    var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    for (var i = 0; i < d.length; i += 4)
      if (d[i] > 200 && d[i + 1] < 60 && d[i + 2] < 60) ++n;
  }
  return String(n);
})())js")).toInt();
}

// Whether the first picture shows within the wait. It shows only for its
// frame's pause, so once is enough: asking twice may catch the next frame.
bool redShows(ui::LivePlayer& player)
{
    // redPixels is polled until some red shows or the wait ends.
    return QTest::qWaitFor([&] { return redPixels(player) > 0; }, kWaitMs);
}

// Pictures the examples name, drawn here: two colours a frame apart.
void drawPictures(const QString& folder, const QStringList& names)
{
    // The colours repeat every four names, so the first name, and every fourth after it, is drawn
    // red.
    const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    int i = 0;
    for (const QString& name : names) {
        // Each picture is 60x45 and gets a black 20x20 square at (10,10). Its pixels then differ
        // from its corner, so the page's ink is above zero once it is drawn.
        QImage image(60, 45, QImage::Format_RGB32);
        image.fill(colours[i++ % 4]);
        QPainter(&image).fillRect(10, 10, 20, 20, Qt::black);
        // The engine reads pictures by their content, whatever their name says.
        QVERIFY(image.save(QDir(folder).filePath(name), "PNG"));
    }
}

// This sets the text of the child with this object name.
void setEdit(QWidget* w, const char* name, const QString& text)
{
    child(w, name)->setText(text);
}

// What the user sees change.
enum class Plays {
    Canvas,      // the canvas changes
    Ink,         // more ink on the canvas
    Drawn,       // pictures drawn, still until the pointer comes
    Background,  // the page's colour becomes `shows`
    Status,      // the status line changes
    Asks,        // the page's question comes to the status line
};

// The pictures are drawn first. The wizard's picture page picker then enters the folder, and each
// name is chosen and added with Command1 in the order given.
void addPictures(gui::WizardWindow* w, const QString& folder, const QStringList& names)
{
    drawPictures(folder, names);
    auto* picker = w->findChild<gui::WizardImagePage*>(QStringLiteral("Picture1"))->picker();
    QVERIFY(picker->enterFolder(folder));
    for (const QString& name : names) {
        picker->chooseFile(name);
        child<QPushButton>(w, "Command1")->click();
    }
}

// This is one row of the worked examples: how to make the window, how to fill it, and what must be
// seen to play.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<ui::Window>(ui::AppContext&)> make;
    // Fills in the worked example; folder holds its pictures.
    std::function<void(ui::Window*, test::ScriptedServices&, const QString& folder)> fill;
    Plays plays;
    // Kinds with no width field are skipped by emptiedWidthShowsTheReason.
    const char* widthField;  // emptied: Done refuses
    // This is read only by Plays::Background (the expected computed colour) and Plays::Asks (the
    // expected status line).
    const char* shows = "";
};

// This makes a window of type W for the Kind table, with no parent.
template <typename W>
std::unique_ptr<ui::Window> make(ui::AppContext& c)
{
    return std::make_unique<W>(c, nullptr);
}

const std::vector<Kind>& kinds()
{
    // The table is built once per run. Other slots index it directly: 0 is the typewriter, 3 the
    // animator and 9 the password page, so new rows must go after them or those indexes must
    // change.
    static const std::vector<Kind> list = {
        {"typewriter", make<gui::TyperWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             child<QPlainTextEdit>(w, "Text16")->setPlainText(QStringLiteral("Welcome!"));
             setEdit(w, "Text13", QStringLiteral("300"));
             setEdit(w, "Text12", QStringLiteral("50"));
             child<QComboBox>(w, "Combo1")->setCurrentIndex(1);
             setEdit(w, "Text19", QStringLiteral("14"));
             child<QComboBox>(w, "Combo6")->setCurrentIndex(7);
             child<QComboBox>(w, "Combo4")->setCurrentIndex(1);
         },
         Plays::Ink, "Text13"},
        {"swirly text", make<gui::SwirlyWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             child<QPlainTextEdit>(w, "Text7")->setPlainText(QStringLiteral("Hello there"));
             setEdit(w, "Text10", QStringLiteral("300"));
             setEdit(w, "Text11", QStringLiteral("60"));
             child<QComboBox>(w, "Combo1")->setCurrentIndex(0);
             setEdit(w, "Text9", QStringLiteral("24"));
         },
         Plays::Canvas, "Text10"},
        {"clock", make<gui::ClockWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             setEdit(w, "Text1", QStringLiteral("200"));
             setEdit(w, "Text2", QStringLiteral("30"));
             child<QRadioButton>(w, "Option2")->click();
             child<QCheckBox>(w, "Check1")->click();
             child<QCheckBox>(w, "Check2")->click();
             child<QComboBox>(w, "Combo1")->setCurrentIndex(0);
             setEdit(w, "Text19", QStringLiteral("12"));
             child<QComboBox>(w, "Combo4")->setCurrentIndex(7);
         },
         Plays::Canvas, "Text1"},
        {"animator", make<gui::AnimWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString& folder) {
             // The pictures are drawn into folder and added through the animator's picker. Text20
             // set to 120 gives the WIDTH=120 that previewPlaysTheCode later edits to 150.
             drawPictures(folder, {QStringLiteral("sun1.gif"), QStringLiteral("sun2.gif")});
             auto* editor = static_cast<gui::AnimWindow*>(w);
             QVERIFY(editor->picker()->enterFolder(folder));
             for (const QString& name : {QStringLiteral("sun1.gif"), QStringLiteral("sun2.gif")}) {
                 editor->picker()->chooseFile(name);
                 child<QPushButton>(w, "Command1")->click();
             }
             setEdit(w, "Text20", QStringLiteral("120"));
             setEdit(w, "Text21", QStringLiteral("90"));
             setEdit(w, "Text1", QStringLiteral("255,255,255"));
         },
         Plays::Canvas, "Text20"},
        {"animation wizard", make<gui::AnimWizardWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString& folder) {
             // The wizard pictures are added through the Picture1 page, and the same width and
             // height fields are filled as for the animator.
             addPictures(static_cast<gui::WizardWindow*>(w), folder, {QStringLiteral("a1.gif"), QStringLiteral("a2.gif")});
             setEdit(w, "Text2", QStringLiteral("next.html"));
             setEdit(w, "Text20", QStringLiteral("120"));
             setEdit(w, "Text21", QStringLiteral("90"));
         },
         Plays::Canvas, "Text20"},
        {"billboard wizard", make<gui::BBWizardWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString& folder) {
             addPictures(static_cast<gui::WizardWindow*>(w), folder,
                         {QStringLiteral("sun.gif"), QStringLiteral("moon.gif"), QStringLiteral("star.jpg")});
             setEdit(w, "Text20", QStringLiteral("200"));
             setEdit(w, "Text21", QStringLiteral("100"));
             setEdit(w, "Text1", QStringLiteral("1"));
         },
         Plays::Canvas, "Text20"},
        {"image fade", make<gui::ImageEffectsWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString& folder) {
             drawPictures(folder, {QStringLiteral("first.gif"), QStringLiteral("second.gif")});
             auto* picker = child<QComboBox>(w, "Combo1");
             picker->setCurrentIndex(0);
             // setCurrentIndex alone does not emit activated, which Qt sends only for user
             // choices. It is emitted by hand so the window reacts as to a real choice.
             emit picker->activated(0);
             setEdit(w, "Text5", QStringLiteral("320"));
             setEdit(w, "Text6", QStringLiteral("240"));
             setEdit(w, "Text1", QStringLiteral("first.gif"));
             setEdit(w, "Text2", QStringLiteral("second.gif"));
             setEdit(w, "Text4", QStringLiteral("1"));
         },
         Plays::Canvas, "Text5"},
        {"dynamic button", make<gui::DynaButWindow>,
         [](ui::Window* w, test::ScriptedServices& services, const QString& folder) {
             drawPictures(folder, {QStringLiteral("home.gif"), QStringLiteral("home2.gif"), QStringLiteral("home3.gif")});
             // Command5 opens a file dialog, which this queued path answers.
             services.queueOpenFile(QDir(folder).filePath(QStringLiteral("Home.GIF")));
             child<QPushButton>(w, "Command5")->click();
             setEdit(w, "Text5", QStringLiteral("Home"));
             setEdit(w, "Text6", QStringLiteral("home2.gif"));
             setEdit(w, "Text22", QStringLiteral("Home"));
             setEdit(w, "Text23", QStringLiteral("home3.gif"));
             setEdit(w, "Text24", QStringLiteral("Home"));
             setEdit(w, "Text27", QStringLiteral("index.html"));
             // The button size goes into the shared context through confirmButtonProperties, not
             // through the window's fields.
             ButtonPropertiesSettings props;
             props.width = "120";
             props.height = "40";
             w->context().buttonProperties = confirmButtonProperties(props);
         },
         Plays::Drawn, nullptr},
        {"fade page", make<gui::FadeWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             // The fade goes from black to blue, so the page's computed colour must end up as the
             // "rgb(0, 0, 255)" in shows.
             setEdit(w, "Text1", QStringLiteral("0,0,0"));
             setEdit(w, "Text2", QStringLiteral("0,0,255"));
         },
         Plays::Background, nullptr, "rgb(0, 0, 255)"},
        {"password page", make<gui::PasswordWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             // The expected status line is the question in shows, which the password page puts
             // there.
             setEdit(w, "Text1", QStringLiteral("bluebird"));
             setEdit(w, "Text2", QStringLiteral("members.html"));
         },
         Plays::Asks, nullptr, "Please enter password"},
        {"status bar page", make<gui::StatusBarWindow>,
         [](ui::Window* w, test::ScriptedServices&, const QString&) {
             // The status bar page must change the status line after first writing to it.
             setEdit(w, "Text1", QStringLiteral("Welcome to my page"));
         },
         Plays::Status, nullptr},
    };
    return list;
}

// Takes variables out of the environment for one test, and puts them back.
class Without {
public:
    // Only variables that were set are kept. One that was absent stays absent after the
    // destructor, rather than coming back empty.
    explicit Without(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            if (qEnvironmentVariableIsSet(name))
                kept_.append({name, qgetenv(name)});
            qunsetenv(name);
        }
    }
    // The kept values are put back when the object goes, whatever the slot's outcome.
    ~Without()
    {
        for (const auto& [name, value] : kept_)
            qputenv(name, value);
    }

private:
    QList<std::pair<const char*, QByteArray>> kept_;
};

bool processGone(qint64 pid)
{
    // This reads the process's /proc stat file. If the file is missing, the process is gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // Ended, and only not yet reaped by its parent.
    const QByteArray line = stat.readAll();
    // The state letter comes two characters after the last ')'. The last one is used because the
    // command name in parentheses may itself hold ')' or spaces. A zombie, 'Z', counts as gone.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

}  // namespace

// folder_ is replaced for every slot, so pictures drawn in one slot never reach another.
class LiveViewTest : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;

    // said: every line the status line showed.
    ui::LiveWindow* openLive(ui::Window& w, QStringList* said = nullptr)
    {
        // The generator is shown before the preview opens. The result is null if no live window
        // opens or its first page does not load within kWaitMs.
        w.show();
        w.openLivePreview();
        ui::LiveWindow* live = w.liveWindow();
        if (!live)
            return nullptr;
        // The connection is made before the wait, so the status lines of the first page are caught
        // too. live is the context, so the connection ends with the window.
        if (said)
            connect(live->statusBar(), &QStatusBar::messageChanged, live, [said](const QString& text) { *said << text; });
        // Null when the first page never loads.
        return QTest::qWaitFor([live] { return live->pagesLoaded() >= 1; }, kWaitMs) ? live : nullptr;
    }

    // Console lines of level 2 and above are joined with newlines. The result is empty when the
    // page logged none.
    static QString errors(const ui::LiveWindow* live)
    {
        QStringList lines;
        for (const auto& line : live->console()) {
            if (line.level >= 2)
                lines << line.text;
        }
        return lines.join(u'\n');
    }

private slots:
    void initTestCase()
    {
        // The run fails at once if the module does not load, since every slot needs the engine.
        ui::setLiveViewFolders({QStringLiteral(QUILLON_LIVEVIEW_DIR)});
        QVERIFY2(ui::liveViewModule(), "the live view module did not load");
    }

    void init()
    {
        startTest();
        folder_ = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // Every top-level window is closed first, so live windows and previews left open by a
        // failed slot are gone before finishTest.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        finishTest();
        folder_.reset();
    }

    void eachKindPlays_data()
    {
        // There is one row per kind, named after it. Only the index is passed, so the row refers
        // to the table that is built once.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(kinds().size()); ++i)
            QTest::newRow(kinds()[size_t(i)].name) << i;
    }

    void eachKindPlays()
    {
        QFETCH(int, index);
        const Kind& kind = kinds()[size_t(index)];
        auto w = kind.make(*context);
        // The picture folder is noted before the fill, so the pictures drawn there are found by
        // the page.
        w->notePictureFolder(folder_->path());
        kind.fill(w.get(), services, folder_->path());
        // The worked example must be accepted by Done, or no page would play.
        QVERIFY(w->resultNow() && !w->resultNow()->refused());

        QStringList said;
        ui::LiveWindow* live = openLive(*w, &said);
        QVERIFY(live);
        QVERIFY(live->isVisible());
        // The live window must sit beside its generator and be wide enough for its whole title.
        QVERIFY2(!live->geometry().intersects(w->geometry()), "the live window covers its generator");
        QVERIFY2(live->frameGeometry().width() >= ui::titleBarWidth(live->windowTitle()),
                 "the title is cut");
        // To the window system its generator's dialog: kept in front of it.
        QCOMPARE(live->windowType(), Qt::Dialog);
        QCOMPARE(live->windowHandle()->transientParent(), w->windowHandle());
        // Ink means the typewriter's text gains ink, and Canvas means a canvas's hash changes.
        // Drawn needs only some ink, since the buttons stay still until the pointer comes.
        // Background waits for the computed colour. Asks searches every status line, because the
        // question may already be replaced. Status waits for a first text, then for a different
        // one.
        switch (kind.plays) {
        case Plays::Ink:
            QVERIFY2(playsOn(live, [](const Shown& a, const Shown& b) { return b.ink > a.ink; }),
                     "no more ink came");
            break;
        case Plays::Canvas:
            QVERIFY2(playsOn(live, [](const Shown& a, const Shown& b) { return b.canvases > 0 && b.hash != a.hash; }),
                     "the canvas never changed");
            break;
        case Plays::Drawn:
            QVERIFY2(playsOn(live, [](const Shown&, const Shown& b) { return b.canvases > 0 && b.ink > 0; }),
                     "nothing drawn");
            break;
        case Plays::Background:
            QTRY_COMPARE_WITH_TIMEOUT(probe(live).background, QString::fromLatin1(kind.shows), kWaitMs);
            break;
        case Plays::Asks:
            QTRY_VERIFY_WITH_TIMEOUT(said.contains(QString::fromLatin1(kind.shows)), kWaitMs);
            break;
        case Plays::Status: {
            QString first;
            // first is assigned inside the condition, so the first non-empty text is kept for the
            // next wait.
            QTRY_VERIFY_WITH_TIMEOUT(!(first = live->statusText()).isEmpty(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(live->statusText() != first, kWaitMs);
            break;
        }
        }
        // The whole applet in sight, without scrolling.
        if (ui::appletSize(w->resultNow()->generated().text)) {
            const QString fits = ask(live, QStringLiteral("var e = document.documentElement;"
                                                          " String(e.scrollWidth <= innerWidth &&"
                                                          " e.scrollHeight <= innerHeight)"));
            QCOMPARE(fits, QStringLiteral("true"));
        }
        // No page errors and no message boxes are allowed for any kind.
        QVERIFY2(errors(live).isEmpty(), qPrintable(errors(live)));
        QVERIFY(services.messages.isEmpty());
    }

    // One engine, one page: a change plays inside the page already loaded,
    // which keeps what was put on its window, and the old applet goes.
    void typingChangesWhatPlays()
    {
        // kinds()[0] is the typewriter, whose text field Text16 is typed into below.
        const Kind& kind = kinds()[0];
        auto w = kind.make(*context);
        kind.fill(w.get(), services, folder_->path());
        ui::LiveWindow* live = openLive(*w);
        QVERIFY(live);
        QWidget* view = live->player().widget();
        // A mark is set on the page's window object. It would be lost if a change loaded a new
        // page instead of playing inside this one.
        QCOMPARE(ask(live, QStringLiteral("window.quillonMark = 'kept'")), QStringLiteral("kept"));
        auto* text = child<QPlainTextEdit>(w.get(), "Text16");
        text->moveCursor(QTextCursor::End);
        // There are eight key presses: the space and the seven letters. Fewer than 8 changes
        // played means the burst was gathered into fewer updates.
        QTest::keyClicks(text, QStringLiteral(" Quillon"));
        QTRY_VERIFY_WITH_TIMEOUT(probe(live).html.contains(QStringLiteral("Welcome! Quillon")), kWaitMs);
        QCOMPARE(ask(live, QStringLiteral("String(window.quillonMark)")), QStringLiteral("kept"));
        QCOMPARE(live->pagesPlayed(), 1);
        QVERIFY(live->changesPlayed() >= 1);
        // Typed in a burst: fewer changes than keys.
        QVERIFY2(live->changesPlayed() < 8, qPrintable(QString::number(live->changesPlayed())));
        // The same view widget means the player was not rebuilt for the change.
        QCOMPARE(live->player().widget(), view);
        // The player has started the new applet, and only it.
        QTRY_COMPARE_WITH_TIMEOUT(ask(live, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('canvas'),"
                                                           " function (c) { return c.getAttribute('aria-label'); }).join('|')")),
                                  QStringLiteral("Welcome! Quillon"), kWaitMs);
        QCOMPARE(ask(live, QStringLiteral("String(document.querySelectorAll('applet').length)")), QStringLiteral("1"));
        QVERIFY(playsOn(live, [](const Shown& a, const Shown& b) { return b.ink > a.ink; }));
        QVERIFY2(errors(live).isEmpty(), qPrintable(errors(live)));

        // A wider applet typed in: the open window grows to hold it.
        const int narrow = live->width();
        setEdit(w.get(), "Text13", QStringLiteral("600"));
        QTRY_VERIFY_WITH_TIMEOUT(live->width() >= 600 + 16, kWaitMs);
        QVERIFY(narrow < 600 + 16);
    }

    // A refused setting: the last page stays, dimmed, under Done's message.
    void emptiedWidthShowsTheReason()
    {
        // Each kind with a width field has that field emptied, is checked, and gets its width
        // back.
        for (const Kind& kind : kinds()) {
            if (!kind.widthField)
                continue;
            auto w = kind.make(*context);
            kind.fill(w.get(), services, folder_->path());
            ui::LiveWindow* live = openLive(*w);
            QVERIFY(live);
            // The count from before the refusal must stay the same: a refused setting plays no new
            // page.
            const int played = live->pagesPlayed();
            child(w.get(), kind.widthField)->clear();
            const auto refusal = w->resultNow();
            QVERIFY(refusal && refusal->refused());
            // The reason shown equals Done's refusal message with its whitespace simplified.
            QTRY_COMPARE_WITH_TIMEOUT(live->reason(),
                                      QString::fromStdString(refusal->refusal().message).simplified(), kWaitMs);
            // The page HTML gaining "opacity: 0.35" is how the dimming shows up in the page.
            QTRY_COMPARE_WITH_TIMEOUT(probe(live).html.contains(QStringLiteral("opacity: 0.35")), true, kWaitMs);
            QCOMPARE(live->pagesPlayed(), played);
            QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(u'\n')));
            // With a valid width again, the reason must clear.
            child(w.get(), kind.widthField)->setText(QStringLiteral("200"));
            QTRY_VERIFY_WITH_TIMEOUT(live->reason().isEmpty(), kWaitMs);
        }
    }

    // Links stay in the status line; remote addresses are not fetched.
    void linksAndRemoteAddresses()
    {
        // A page that writes nothing to the status line itself.
        gui::FadeWindow w(*context, nullptr);
        setEdit(&w, "Text1", QStringLiteral("0,0,0"));
        setEdit(&w, "Text2", QStringLiteral("0,0,255"));
        QStringList said;
        ui::LiveWindow* live = openLive(w, &said);
        QVERIFY(live);
        bool ran = false;
        // The script marks window.remote as waiting and starts loading a picture from a local
        // address. It then tries to follow a link, and the final 1 gives runScript a result.
        live->player().runScript(QStringLiteral("window.remote = 'waiting'; var i = new Image();"
                                                "i.onload = function () { window.remote = 'loaded'; };"
                                                "i.onerror = function () { window.remote = 'refused'; };"
                                                "i.src = 'http://127.0.0.1:9/x.png'; location.href = 'next.html'; 1"),
                                 [&](const QVariant&) { ran = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ran, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(live->statusText().contains(QStringLiteral("next.html")), kWaitMs);
        QVERIFY(live->statusText().startsWith(QStringLiteral("Link not followed")));
        QString remote;
        // The macro evaluates the lambda again on each try. Each call asks for window.remote and
        // succeeds once it has left "waiting".
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool done = false;
                live->player().runScript(QStringLiteral("window.remote"), [&](const QVariant& v) {
                    remote = v.toString();
                    done = true;
                });
                return QTest::qWaitFor([&] { return done; }, kWaitMs) && remote != QStringLiteral("waiting");
            }(),
            kWaitMs);
        // "refused" means the picture's onerror ran, so the remote address was not fetched.
        QCOMPARE(remote, QStringLiteral("refused"));
        // The user is told why it stays away.
        QTRY_VERIFY_WITH_TIMEOUT(live->blockedAddresses().contains(QStringLiteral("http://127.0.0.1:9/x.png")), kWaitMs);
        QVERIFY2(said.contains(QStringLiteral("Not fetched: http://127.0.0.1:9/x.png")), qPrintable(said.join(u'|')));
        // Still the page it played.
        QVERIFY(probe(live).html.contains(QStringLiteral("fade(")));
    }

    // An opened project's pictures lie beside it: the page finds them there,
    // wherever the editor's picker stands.
    void openedProjectHoldsThePictures()
    {
        QTemporaryDir projectFolder;
        const QString project = QDir(projectFolder.path()).filePath(QStringLiteral("sun.qla"));
        {
            gui::AnimWindow maker(*context, nullptr);
            // kinds()[3] is the animator. Its fill draws the pictures into the project's folder.
            kinds()[3].fill(&maker, services, projectFolder.path());
            services.queueSaveFile(project);
            maker.fileSave();
            QVERIFY(QFileInfo::exists(project));
        }
        gui::AnimWindow w(*context, nullptr);
        // The picker stands in a folder without the pictures.
        QVERIFY(w.picker()->enterFolder(folder_->path()));
        QCOMPARE(w.pictureFolder(), folder_->path());
        services.queueOpenFile(project);
        w.fileOpen();
        // Canonical paths are compared so that links in the temporary paths do not matter. Opening
        // the project moves pictureFolder to the project's folder.
        QCOMPARE(QFileInfo(w.pictureFolder()).canonicalFilePath(), QFileInfo(projectFolder.path()).canonicalFilePath());
        ui::LiveWindow* live = openLive(w);
        QVERIFY(live);
        // The first picture, drawn red, shows only if it was found beside the project.
        QVERIFY(redShows(live->player()));
        QVERIFY2(errors(live).isEmpty(), qPrintable(errors(live)));
    }

    // As root, without the engine's sandbox switch, the engine would end the
    // program: it is never started. F5 says why and offers the page; the
    // code preview shows its code alone, and why.
    void asRootWithoutTheSwitchTheEngineStaysOff()
    {
        if (::getuid() != 0 && ::geteuid() != 0)
            QSKIP("only as root");
        // Both variables are unset for this slot and restored at its end, so the refusal path is
        // taken.
        const Without unset{"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"};
        const QString why = ui::liveViewRefusal();
        QVERIFY(why.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")));
        const Kind& kind = kinds()[0];
        auto w = kind.make(*context);
        kind.fill(w.get(), services, folder_->path());
        w->show();
        // The No answers the offer, so nothing is saved.
        services.queueAnswer(test::ScriptedServices::Answer::No);
        QApplication::setActiveWindow(w.get());
        QTest::keyClick(w.get(), Qt::Key_F5);
        // The question is the refusal text followed by the offer's own question.
        QCOMPARE(services.questions,
                 QStringList{why + QStringLiteral(" Do you want to save the page instead, to see it in your browser?")});
        QVERIFY(!w->liveWindow());
        w->close();

        // The preview takes the generated code from the context. processEvents lets it finish
        // setting up before its status is read.
        context->generatedCode = w->resultNow()->generated().text;
        ui::PreviewWindow preview(*context, nullptr);
        preview.show();
        QCoreApplication::processEvents();
        QCOMPARE(preview.pageStatus(), why);
        // There is no player and no page area. The code box shows the code with CRLF turned into
        // LF.
        QVERIFY(!preview.player());
        QVERIFY(!preview.findChild<QWidget*>(QStringLiteral("PageArea")));
        QCOMPARE(child<QPlainTextEdit>(&preview, "Text1")->toPlainText(),
                 QString::fromStdString(context->generatedCode).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // A page's process killed under it: the live window says so in a line,
    // nothing else is asked or lost, and F5 plays the page again.
    void killedPageIsToldAndPlaysAgain()
    {
        const Kind& kind = kinds()[0];
        auto w = kind.make(*context);
        kind.fill(w.get(), services, folder_->path());
        ui::LiveWindow* live = openLive(*w);
        QVERIFY(live);
        // The page runs in its own process, whose id must be known before it is killed.
        const qint64 pid = live->player().pageProcessId();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!live->stoppedBecause().isEmpty(), kWaitMs);
        QCOMPARE(live->stoppedBecause(), QStringLiteral("The page stopped: its process was killed. "
                                                        "Press Play again or F5 to play it again."));
        // pageStops counts one stop for one kill.
        QCOMPARE(live->pageStops(), 1);
        // A change meanwhile keeps the line until the user plays again.
        setEdit(w.get(), "Text13", QStringLiteral("320"));
        QTest::qWait(3 * ui::LiveWindow::kPauseMs);
        QVERIFY(!live->stoppedBecause().isEmpty());

        const int loaded = live->pagesLoaded();
        QApplication::setActiveWindow(w.get());
        // F5 loads a new page in a new process. The canvas width 320 shows that the change made
        // during the stop was applied.
        QTest::keyClick(w.get(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(live->pagesLoaded() > loaded, kWaitMs);
        QVERIFY(live->stoppedBecause().isEmpty());
        QVERIFY(live->player().pageProcessId() > 0);
        QVERIFY(live->player().pageProcessId() != pid);
        QTRY_COMPARE_WITH_TIMEOUT(ask(live, QStringLiteral("String(document.querySelector('canvas').width)")),
                                  QStringLiteral("320"), kWaitMs);
        QVERIFY(playsOn(live, [](const Shown& a, const Shown& b) { return b.ink > a.ink; }));
        QVERIFY(services.messages.isEmpty());
        // The generator window stays open through the kill and the replay.
        QVERIFY(w->isVisible());
    }

    // The password page goes back in its history when its question is
    // cancelled: that is the page's own, no link, and the question stays.
    void passwordPageKeepsItsQuestion()
    {
        // kinds()[9] is the password page, whose Text2 is the address it sends to.
        const Kind& kind = kinds()[9];
        auto w = kind.make(*context);
        kind.fill(w.get(), services, folder_->path());
        QStringList said;
        ui::LiveWindow* live = openLive(*w, &said);
        QVERIFY(live);
        const QString question = QString::fromLatin1(kind.shows);
        // Each new address loads the page again, and the status line comes back to the question.
        for (const QString& address : {QStringLiteral("one.html"), QStringLiteral("two.html")}) {
            const int loaded = live->pagesLoaded();
            setEdit(w.get(), "Text2", address);
            QTRY_VERIFY_WITH_TIMEOUT(live->pagesLoaded() > loaded, kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(live->statusText(), question, kWaitMs);
        }
        // Long enough for a refused way back to have been told.
        QTest::qWait(500);
        QCOMPARE(live->statusText(), question);
        // The page going back in its history is never reported as a link not followed.
        for (const QString& line : said)
            QVERIFY2(!line.startsWith(QStringLiteral("Link not followed")), qPrintable(line));
    }

    // Escape and Ctrl+W close the live window, F1 opens its help; once no
    // page plays, the page's process ends.
    void keysAndClosing()
    {
        // Both keys are tried on the same generator, with a new live window opened for each.
        const Kind& kind = kinds()[0];
        auto w = kind.make(*context);
        kind.fill(w.get(), services, folder_->path());
        const QKeySequence closers[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
        for (const QKeySequence& key : closers) {
            ui::LiveWindow* live = openLive(*w);
            QVERIFY(live);
            const qint64 pid = live->player().pageProcessId();
            QVERIFY(pid > 0);
            // The live window is made active so F1 and the closing key reach it.
            QApplication::setActiveWindow(live);
            services.helpTopics.clear();
            QTest::keyClick(live, Qt::Key_F1);
            QCOMPARE(services.helpTopics, QStringList{QStringLiteral("LiveWindow")});
            // The QPointer becomes null when the live window is deleted, so closing must destroy
            // it.
            const QPointer<ui::LiveWindow> open(live);
            QTest::keySequence(live, key);
            QTRY_VERIFY_WITH_TIMEOUT(!open, kWaitMs);
            // The page's process must end once its window is gone.
            QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), kWaitMs);
        }
        QVERIFY(w->isVisible());
    }

    // The code preview plays the code it shows below it, with the pictures
    // from where Done's window had them, and follows edits in the box.
    void previewPlaysTheCode()
    {
        // kinds()[3] is the animator. Command2 runs Done, and the queued No turns down saving a
        // project.
        const Kind& animator = kinds()[3];
        auto w = animator.make(*context);
        animator.fill(w.get(), services, folder_->path());
        services.queueAnswer(test::ScriptedServices::Answer::No);  // not saved as a project
        child<QPushButton>(w.get(), "Command2")->click();
        // Done records where the pictures were, which is what the preview plays from.
        QCOMPARE(context->generatedFolder, folder_->path());
        QVERIFY(!context->generatedCode.empty());

        ui::PreviewWindow preview(*context, nullptr);
        preview.show();
        QTRY_VERIFY_WITH_TIMEOUT(preview.player() && preview.pagesLoaded() >= 1, kWaitMs);
        QWidget* view = preview.player()->widget();
        auto* code = child<QPlainTextEdit>(&preview, "Text1");
        QVERIFY(view->isVisible());
        // The view's top must be at or below the bottom of the code box.
        QVERIFY2(view->mapTo(&preview, QPoint(0, 0)).y() >= code->mapTo(&preview, QPoint(0, code->height())).y(),
                 "the page is not below the code");
        QVERIFY(redShows(*preview.player()));
        // A changing hash means the preview moves between its pictures.
        QVERIFY(playsOn(*preview.player(), [](const Shown& a, const Shown& b) { return b.hash != a.hash; }));

        // An edit in the box plays once the typing pauses.
        QString edited = code->toPlainText();
        // WIDTH=120 comes from the animator's Text20 and is matched in any case. After the pause
        // the page must play with a canvas 150 wide.
        edited.replace(QStringLiteral("WIDTH=120"), QStringLiteral("WIDTH=150"), Qt::CaseInsensitive);
        QVERIFY(edited != code->toPlainText());
        code->setPlainText(edited);
        QTRY_COMPARE_WITH_TIMEOUT(
            ask(*preview.player(), QStringLiteral("String(document.querySelector('canvas').width)")),
            QStringLiteral("150"), kWaitMs);
        // Two pages played: the first one and the edited one.
        QCOMPARE(preview.pagesPlayed(), 2);
        QCOMPARE(services.messages.size(), 1);  // Done's advice, and nothing from the page

        // Named for a screen reader, and reached last with Tab.
        QCOMPARE(view->accessibleName(), QStringLiteral("The page playing: Animations/Billboards/Slideshows"));
        QApplication::setActiveWindow(&preview);
        code->setFocus();
        QStringList order;
        // At most 12 Tabs are pressed, each focused widget's name being recorded until focus
        // reaches the view or a child of it. The expected list ends at Command2, so the view comes
        // last.
        for (int i = 0; i < 12 && !view->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != view;
             ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"Text1", "SSCommand1", "SSCommand2", "SSCommand3", "Command1", "SavePage",
                                     "Command2"}));

        // Its process killed: a line and a way to play again.
        const qint64 pid = preview.player()->pageProcessId();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(preview.pageStatus().startsWith(QStringLiteral("The page stopped: its process was killed.")),
                                 kWaitMs);
        const int loaded = preview.pagesLoaded();
        auto* again = child<QPushButton>(&preview, "PlayAgain");
        QVERIFY(again->isVisible());
        again->click();
        QTRY_VERIFY_WITH_TIMEOUT(preview.pagesLoaded() > loaded, kWaitMs);
        QVERIFY(!again->isVisible());
        // The red picture showing again means the replay found the pictures in the same folder.
        QVERIFY(redShows(*preview.player()));
        QCOMPARE(services.messages.size(), 1);
    }
};

// As the program starts: nothing set for the engine before the application.
QTEST_MAIN(LiveViewTest)
#include "live_view_test.moc"
